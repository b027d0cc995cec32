/*
 * Builds a minigame's score bar once, in fCargarInterfaz, from the flags given to nuevo and the
 * mode, and afterwards changes it in place. The layout methods fill links and the update methods
 * work on it, so updates belong after loading; an update whose part is absent stops at fSinParte.
 * Points, lives, coins, targets and the clock have no number stored beside their text: it is
 * parsed, changed and written back. A frame handler fades the titles out, and a press on the pause
 * button stops the game, runs a 20-tick pulse and then opens the menu. fDestructorClase takes all
 * of this down.
 */
#include "gameplay/cUI.hpp"

#include <charconv>

#include "core/Globals.hpp"
#include "core/cTexto.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/cPausa.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

constexpr double kVacio = -80;  ///< the gauge's mask offset with the tank empty; 0 is full

// The group fTexto put into ui. Positions are set on this group, while the links keep the text
// inside it.
platform::GroupPtr fGrupo(const platform::TextPtr& t) {
  return t->parent();
}

}  // namespace

// The whole text must be a number: "007" reads as 7, but "/12", "12m." and an empty text give
// nothing, because from_chars has to end exactly at the last character.
std::optional<double> fNumeroMostrado(const platform::TextPtr& texto) {
  if (!texto) return std::nullopt;
  const std::string& s = texto->text();
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Only stores the options and makes the empty group. The object has to be owned by a shared_ptr,
// as it is here, because fPulso later calls shared_from_this.
std::shared_ptr<cUI> cUI::nuevo(std::shared_ptr<core::TablaSprites> sprites, std::string titulo,
                                std::optional<int> vidas, bool monedas, bool gasolina, bool cohete) {
  auto u = std::make_shared<cUI>();
  u->sprites = std::move(sprites);
  u->titulo = std::move(titulo);
  u->vidas = vidas;
  u->monedas = monedas;
  u->gasolina = gasolina;
  u->cohete = cohete;
  u->ui = core::plataforma().display().newGroup();
  return u;
}

// Puts the text object's group into ui and returns the text inside it, child 1 (children count
// from 1). Callers rely on that nesting: fGrupo climbs back up to reach the group.
platform::TextPtr cUI::fTexto(const std::string& texto, double tamano, const char* color, double alfa,
                              double y, bool centrado) {
  core::cTexto::Opciones o;
  o.texto = texto;
  o.centrado = centrado;
  o.y = y;
  o.fuente = core::G().fuente;
  o.tamano = tamano;
  o.color = color;
  o.alfa = alfa;
  core::cTexto t(o);
  ui->insert(t.textos);
  return std::static_pointer_cast<platform::Text>(t.textos->child(1));
}

platform::SpritePtr cUI::fIcono(const char* set, const char* secuencia) {
  // A set no key has loaded gives a sprite that draws nothing and measures nothing.
  auto s = core::plataforma().display().newSprite(ui, sprites ? (*sprites)[set] : nullptr);
  s->prepare(secuencia);
  return s;
}

cUI::Disposicion cUI::fDisposicion(const std::string& modo) {
  if (modo == "helicoptero") return Disposicion::Helicoptero;
  if (modo == "disparos") return Disposicion::Disparos;
  if (modo == "notas") return Disposicion::Notas;
  if (modo == "paseo") return Disposicion::Paseo;
  return Disposicion::Ninguna;
}

// The order matters: the pause button and the counters share the cursor, and the fade comes last
// because it collects parts that must already exist. A second call does nothing, since it would
// build a second set of parts and overwrite the links to the first.
void cUI::fCargarInterfaz(const std::string& modo, std::optional<double> tiempo) {
  if (m_cargada || m_destruida) return;
  m_cargada = true;
  const Disposicion d = fDisposicion(modo);
  const bool objetivos = d == Disposicion::Disparos || d == Disposicion::Notas;
  double cursor = core::G().ancho;  // moves left as the top-right row is built
  fBotonPausa(cursor);
  // The fuel gauge and the flight texts hang on the lives too: without vidas they are not made,
  // even when gasolina or cohete is set.
  if (vidas) {
    fContadores(cursor, d == Disposicion::Paseo);
    if (gasolina) fIndicadorGasolina();
    if (cohete) fDistanciaYVelocidad();
  }
  fTitulos();
  if (tiempo) fReloj(*tiempo);
  if (objetivos) fObjetivos(d == Disposicion::Notas);
  ui->y = 2;
  fPrepararFundido(d, tiempo.has_value());
}

void cUI::fBotonPausa(double& cursor) {
  // Dim and inert until the minigame switches it on.
  LinksUI& l = links;
  l.pausa = fTexto("PAUSA", 42, "rojoBruvelo", 210, -19);
  m_pausaGrupo = fGrupo(l.pausa);
  // The cursor ends at the left edge of what was just placed. With ancho 960 and a button 130 wide
  // it becomes 960 - 146 = 814, and the counters continue from there.
  cursor -= m_pausaGrupo->width() + 16;
  m_pausaGrupo->x = cursor;
  m_pausaGrupo->setReferencePoint(platform::RefPoint::Center);  // the pulse scales it about its centre
  l.pausa->alpha = 0.15;
  l.pausaActiva = false;
  // Checking run makes a second press harmless: the first one clears it, so no other pulse can
  // start while the button shrinks or the menu is open.
  m_vida.fAlTocar(m_pausaGrupo, [this](const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Began || !core::G().run || !links.pausaActiva) return false;
    fPulsacionPausa();
    return true;
  });
}

// Fills the row from right to left: lives icon, lives text, then the coin pair if wanted, and the
// points last. Each piece takes its width off the cursor before it is placed.
void cUI::fContadores(double& cursor, bool sinPuntos) {
  LinksUI& l = links;
  auto icono = [&](const char* secuencia) {
    auto s = fIcono("varios", secuencia);
    cursor -= s->width();
    s->x = cursor;
    s->y = 22;
    return s;
  };
  auto contador = [&](const std::string& texto) {
    auto t = fTexto(texto, 32, "negro", 220, -10);
    cursor -= fGrupo(t)->width() + 15;
    fGrupo(t)->x = cursor;
    return t;
  };
  l.vidas_icono = icono("cabecita");
  l.vidas_texto = contador(core::formatear(*vidas, 2));
  if (monedas) {
    l.monedas_icono = icono("moneda");
    l.monedas_texto = contador("00");
  }
  l.puntos = fTexto("0000", 42, "rojoBruvelo", 220, -19);
  cursor -= fGrupo(l.puntos)->width() + 15;
  fGrupo(l.puntos)->x = monedas ? cursor + 5 : cursor - 80;
  // Hidden, not left out: the points text still holds the score, so fActualizarPuntuacion goes on
  // working in this layout.
  if (sinPuntos) l.puntos->isVisible = false;
}

// Frame and fill share one position so that they overlap exactly. Both start at alpha 0, the state
// from which the title fade raises them.
void cUI::fIndicadorGasolina() {
  LinksUI& l = links;
  const char* set = cohete ? "cohete" : "motor";
  l.gasolina_marco = fIcono(set, set);
  l.gasolina_marco->play();
  l.gasolina_mascara = fIcono(set, "gasolina");
  l.gasolina_mascara->setMask(core::plataforma().display().newMask(cohete ? "interfaz/gasolina_2_mask.png"
                                                                          : "interfaz/gasolina_mask.png"));
  l.gasolina_mascara->maskX = 0;  // a full tank
  for (const auto& s : {l.gasolina_marco, l.gasolina_mascara}) {
    s->x = 116;
    s->y = 24;
    s->alpha = 0;
  }
}

void cUI::fDistanciaYVelocidad() {
  LinksUI& l = links;
  auto distancia = fTexto("0m.", 42, "rojoBruvelo", 110, 80, true);
  fGrupo(distancia)->x = core::G().ancho * 0.5 - 120;
  // The distance is hidden through its group but the speed through its text, matching what links
  // keeps for each. Whatever shows them must switch the same object back on.
  fGrupo(distancia)->isVisible = false;
  l.distancia = LinksUI::Distancia{fGrupo(distancia), 0};
  l.distanciaSinLetras = 0;
  l.velocidad = fTexto("0km/h", 42, "rojoBruvelo", 110, 80, true);
  fGrupo(l.velocidad)->x = core::G().ancho * 0.5 + 120;
  l.velocidad->isVisible = false;
}

void cUI::fTitulos() {
  LinksUI& l = links;
  l.titulo_bruvelo = fTexto("BRUVELO", 32, "rojoBruvelo", 220, 0);
  fGrupo(l.titulo_bruvelo)->x = 13;
  l.titulo_nivel = fTexto(titulo, 32, "negro", 210, 0);
  fGrupo(l.titulo_nivel)->x = 228;
}

void cUI::fReloj(double tiempo) {
  LinksUI& l = links;
  l.tiempo_icono = fIcono("disparos", "reloj");
  l.tiempo_icono->x = 36;
  l.tiempo_icono->y = 22;
  l.tiempo_texto = fTexto(core::formatear(tiempo, 2), 32, "negro", 220, -10);
  fGrupo(l.tiempo_texto)->x = l.tiempo_icono->x + 35;
  l.tiempo_icono->alpha = l.tiempo_texto->alpha = 0;
}

// Each x hangs on the one before it: icon 135, count 180, limit 215, second icon 300, second count
// 345. Moving the first icon moves the whole row.
void cUI::fObjetivos(bool notas) {
  LinksUI& l = links;
  const char* set = notas ? "nivel_4_obstaculos_decorativos" : "disparos";
  l.terodactilos_icono = fIcono(set, notas ? "icono1" : "cabecita_terodactilo");
  l.terodactilos_icono->x = 135;
  l.terodactilos_icono->y = notas ? 23 : 24;
  if (notas) l.terodactilos_icono->xScale = l.terodactilos_icono->yScale = 0.9;
  l.terodactilos_texto = fTexto("00", 32, "negro", 220, -10);
  fGrupo(l.terodactilos_texto)->x = l.terodactilos_icono->x + 45;
  l.terodactilos_texto_2 = fTexto("/12", 32, "rojoBruvelo", 220, -10);
  fGrupo(l.terodactilos_texto_2)->x = fGrupo(l.terodactilos_texto)->x + 35;
  l.patos_icono = fIcono(set, notas ? "icono2" : "cabecita_pato");
  l.patos_icono->x = fGrupo(l.terodactilos_texto_2)->x + 85;
  l.patos_icono->y = notas ? 23 : 26;
  if (notas) l.patos_icono->xScale = l.patos_icono->yScale = 0.95;
  l.patos_texto = fTexto("00", 32, "negro", 220, -10);
  fGrupo(l.patos_texto)->x = l.patos_icono->x + 45;
  for (const platform::NodePtr& n : fObjetivosMostrados()) n->alpha = 0;
}

// One list for both hiding these items and fading them in, so the two steps cannot disagree about
// which parts belong together.
std::vector<platform::NodePtr> cUI::fObjetivosMostrados() const {
  const LinksUI& l = links;
  return {l.terodactilos_icono, l.terodactilos_texto, l.terodactilos_texto_2, l.patos_icono, l.patos_texto};
}

// Without a gauge, targets or a clock in the paseo layout, no handler is installed and the titles
// stay.
void cUI::fPrepararFundido(Disposicion d, bool conTiempo) {
  // The titles give way to the layout's own items at the top left.
  const LinksUI& l = links;
  const bool objetivos = d == Disposicion::Disparos || d == Disposicion::Notas;
  const bool hayGasolina = static_cast<bool>(l.gasolina_mascara);
  if (!hayGasolina && !(conTiempo && d == Disposicion::Paseo) && !objetivos) return;
  if (d == Disposicion::Helicoptero && hayGasolina) m_fundidosEntran = {l.gasolina_marco, l.gasolina_mascara};
  // This assignment cannot discard the gauge pair above, since d holds only one layout. The
  // targets are appended afterwards so that they join the clock.
  if ((objetivos || d == Disposicion::Paseo) && conTiempo)
    m_fundidosEntran = {l.tiempo_icono, l.tiempo_texto};
  if (objetivos) {
    const auto mostrados = fObjetivosMostrados();
    m_fundidosEntran.insert(m_fundidosEntran.end(), mostrados.begin(), mostrados.end());
  }
  m_fundido = m_vida.fCadaFrame([this] { fFundidoTitulos(); });
}

void cUI::fFundidoTitulos() {
  if (!core::G().run) return;  // a paused frame does not count
  // The first 30 running frames only count; the fade takes its first step on the 31st.
  if (++m_fotogramasFundido <= 30) return;
  platform::Text &bruvelo = *links.titulo_bruvelo, &nivel = *links.titulo_nivel;
  // Tests the next value before stepping, so the titles' alpha never drops below 0. A remainder
  // smaller than one step, say 0.04, is cut to exactly 0 below and the handler then removes
  // itself.
  if (bruvelo.alpha - 0.05 >= 0) {
    bruvelo.alpha -= 0.05;
    nivel.alpha -= 0.05;
    for (const auto& n : m_fundidosEntran) n->alpha += 0.05;
    return;
  }
  bruvelo.alpha = nivel.alpha = 0;
  core::plataforma().removeFrameHandler(m_fundido);
}

// The game stops at once, not when the menu appears, so nothing that obeys run advances during the
// pulse.
void cUI::fPulsacionPausa() {
  fSonidoClick();
  core::G().run = false;
  m_pulso = m_vida.fTemporizador(
      1, [this](const platform::TimerEvent& e) { fPulso(e.count); }, 20);
}

// From scale 1, ticks 1 to 4 go down to 0.6 and ticks 5 to 8 climb back to 1. Tick 9 would reach
// 1.1 and is refused, ticks 10 to 19 wait, and tick 20 sets exactly 1 and opens the menu.
void cUI::fPulso(int tick) {
  platform::Group& g = *m_pausaGrupo;
  if (tick <= 4) {
    g.xScale = g.yScale = g.xScale - 0.1;
  } else if (tick <= 9) {
    // Back up to 1 by tick 8; the tolerance keeps the sums of tenths from stopping it at 0.9.
    if (g.xScale + 0.1 <= 1 + 1e-9) g.xScale = g.yScale = g.xScale + 0.1;
  } else if (tick == 20) {
    g.xScale = g.yScale = 1;
    menu = cPausa::nuevo(sprites, shared_from_this());
  }
}

// Returns the number as shown, without any increment; the caller adds its own. On nothing the
// caller leaves the text untouched, so an unreadable counter is logged and not overwritten.
std::optional<double> cUI::fLeer(const platform::TextPtr& texto, const char* metodo,
                                 const char* parte) const {
  if (!texto) {
    fSinParte(metodo, parte);
    return std::nullopt;
  }
  const auto v = fNumeroMostrado(texto);
  if (!v)
    core::plataforma().log().line(std::string("[-] ") + metodo + ": NO [ " + parte + " Ilegible: \"" +
                                  platform::Log::printable(texto->text()) + "\" ]");
  return v;
}

// The sum stops at 0: 30 shown with an increment of -50 gives 0.
void cUI::fActualizarPuntuacion(double incremento) {
  if (const auto v = fLeer(links.puntos, "fActualizarPuntuacion", "Puntos"))
    links.puntos->setText(core::formatear(std::max(0.0, *v + incremento), 4));
}

// Unlike points and coins, the sum is not held at 0 here.
void cUI::fActualizarVidas(double incremento) {
  if (const auto v = fLeer(links.vidas_texto, "fActualizarVidas", "Vidas"))
    links.vidas_texto->setText(core::formatear(*v + incremento, 2));
}

void cUI::fActualizarMonedas(double incremento) {
  if (const auto v = fLeer(links.monedas_texto, "fActualizarMonedas", "Monedas"))
    links.monedas_texto->setText(core::formatear(std::max(0.0, *v + incremento), 2));
}

// A given valor wins over incremento and skips the reading, so it can also replace a text that
// does not parse as a number.
void cUI::fContador(const platform::TextPtr& texto, double incremento, std::optional<double> valor,
                    const char* metodo, const char* parte) {
  if (!texto) {
    fSinParte(metodo, parte);
    return;
  }
  if (!valor) {
    const auto v = fLeer(texto, metodo, parte);
    if (!v) return;
    valor = *v + incremento;
  }
  texto->setText(core::formatear(*valor, 2));
}

void cUI::fActualizarTerodactilos(double incremento, std::optional<double> valor) {
  fContador(links.terodactilos_texto, incremento, valor, "fActualizarTerodactilos", "Terodactilos");
}

void cUI::fActualizarTerodactilosLimite(double limite) {
  if (!links.terodactilos_texto_2) return fSinParte("fActualizarTerodactilosLimite", "Limite");
  links.terodactilos_texto_2->setText("/" + core::formatear(limite, 2));
}

void cUI::fActualizarPatos(double incremento, std::optional<double> valor) {
  fContador(links.patos_texto, incremento, valor, "fActualizarPatos", "Patos");
}

void cUI::fActualizarTiempo(double incremento, std::optional<double> valor) {
  fContador(links.tiempo_texto, incremento, valor, "fActualizarTiempo", "Tiempo");
}

// The level is the mask's own offset. From -75, an increment of -10 gives -85, is held at -80 and
// returns true. llenar is applied after the sum, so it overrides any increment and returns false.
// Without a gauge the answer is false as well.
bool cUI::fActualizarGasolina(double incremento, bool llenar) {
  if (!links.gasolina_mascara) {
    fSinParte("fActualizarGasolina", "Gasolina");
    return false;
  }
  double& nivel = links.gasolina_mascara->maskX;
  const double nuevo = nivel + incremento;
  nivel = nuevo < kVacio ? kVacio : nuevo > 0 ? 0 : nuevo;
  if (llenar) nivel = 0;
  return -nivel >= -kVacio;
}

// True when the layout has no gauge; the level itself plays no part in the answer.
bool cUI::fNivelGasolina() const {
  return !links.gasolina_mascara;
}

// The metres are kept as a number because the text ends in "m." and could not be read back. From
// 10 with an increment of 2, the text shows 12 and distanciaSinLetras holds 14.
void cUI::fActualizarDistancia(double incremento) {
  if (!links.distancia) return fSinParte("fActualizarDistancia", "Distancia");
  LinksUI::Distancia& d = *links.distancia;
  d.metros += incremento;
  links.distanciaSinLetras = d.metros + incremento;
  std::static_pointer_cast<platform::Text>(d.grupo->child(1))->setText(core::fNumeroTexto(d.metros) + "m.");
}

void cUI::fActualizarVelocidad(double valor) {
  if (!links.velocidad) return fSinParte("fActualizarVelocidad", "Velocidad");
  links.velocidad->setText(core::fNumeroTexto(valor) + "km/h");
}

// Sets the flag and the look together: the touch handler reads only the flag, the player sees only
// the alpha.
void cUI::fActivarPausa(bool activa) {
  if (!links.pausa) return fSinParte("fActivarPausa", "Pausa");
  links.pausaActiva = activa;
  links.pausa->alpha = activa ? 1 : 0.15;
}

// Runs once; the flag is set before anything is closed, so a call coming back in returns at the
// top. The menu is closed through a local copy of the pointer, which keeps it alive while it
// clears the member.
void cUI::fDestructorClase() {
  if (m_destruida) return;
  m_destruida = true;
  // An open menu goes with the interface, and a pulse still running builds none: its leave button
  // would end a finished match again.
  if (auto m = menu) m->fDestructorClase();
  menu.reset();
  platform::Engine& e = core::plataforma();
  e.timers().cancel(m_pulso);
  e.removeFrameHandler(m_fundido);
  m_vida.fSoltar();
  // Counts down because removing a child shifts the ones after it; going upwards would skip every
  // second part.
  for (int i = ui->numChildren(); i >= 1; --i) ui->child(i)->removeSelf();
  ui->removeSelf();
  e.log().line("[-] fDestructorClase: OK [ Instacia Interfaz Usuario Eliminada ]");
}

}  // namespace gameplay
