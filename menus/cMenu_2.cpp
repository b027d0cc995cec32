/*
 * Shows the level cards as a slanted list, lets the player drag it, and turns a tap on a card into
 * a match or a visit to the store. fCargarMenu builds the cards one by one through fCrearVineta,
 * each with its own touch handler and frame step. Touches and steps change the shared state lista,
 * and fColocarLista copies its position to grupo. A valid tap passes through fTocarVineta and the
 * short pulse of fPulsoVineta to fDestructorClase, which also serves the back button.
 */
#include "menus/cMenu_2.hpp"

#include "core/Pantallas.hpp"
#include "core/cIO.hpp"
#include "core/cTexto.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr FilaPantalla kFila{FilaPantalla::Entrada::Frames, 0.075,
                             "[-] fDestructorClase: OK [ Instacia Menu Pantallas Eliminada ]"};

constexpr int kJugables = 3;  ///< the first three positions play; the others open the store

void fSinMinijuego(const std::string& clase) {
  core::plataforma().log().line("[+] cJuego.new: NO [ Minijuego " + clase + " no disponible ]");
}

}  // namespace

// Position p is index p - 1, while the title follows texto instead: position 1 is "carcel" with
// texto 5, titled "LA LEY", and position 3 is "correr" with texto 1, titled "PESCANDO".
// fTocarVineta decides by position, so the cards that play must stay in the first kJugables
// places.
const std::vector<DatosVineta>& listaVinetas() {
  static const std::vector<DatosVineta> lista = {
      {"carcel", "Vineta_05.jpg", 5, true}, {"cohete", "Vineta_06.jpg", 6, true},
      {"correr", "Vineta_01.jpg", 1, true}, {"vacaburro", "Vineta_03.jpg", 3, false},
      {"caza", "Vineta_02.jpg", 2, false},  {"notas", "Vineta_04.jpg", 4, false},
      {"playa", "Vineta_07.jpg", 7, false}, {"helicoptero", "Vineta_08.jpg", 8, false},
      {"locos", "Vineta_09.jpg", 9, false}, {"paseo", "Vineta_010.jpg", 10, false},
  };
  return lista;
}

// texto counts from 1; a number outside 1 to 10 gives an empty title instead of reading past the
// table.
const char* fTituloVineta(int texto) {
  static constexpr const char* kTitulos[] = {
      "PESCANDO", "VAMOS DE CAZA",     "AIRE PURO",    "SERENATA",           "LA LEY",
      "SPUTNIK",  "COMO PEGA LORENZO", "ALTOS VUELOS", "¡ESTO ES DE LOCOS!", "DE PASEO"};
  return texto >= 1 && texto <= 10 ? kTitulos[texto - 1] : "";
}

cMenu_2::cMenu_2(int vinetaInicial) : PantallaMenu(kFila), m_vinetaInicial(vinetaInicial) {}

std::shared_ptr<cMenu_2> cMenu_2::nuevo(int vinetaInicial) {
  auto m = std::make_shared<cMenu_2>(vinetaInicial);
  m->fCargarMenu();
  core::plataforma().log().line("[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]");
  return m;
}

// A match needs cJuego plus the constructor of its own kind: "carcel" and "correr" share cCorrer,
// "cohete" needs cCohete. Any other key answers false, even when the table is full.
bool cMenu_2::fMinijuegoDisponible(const std::string& clase) {
  const core::Pantallas& t = core::pantallas();
  if (!t.cJuego) return false;
  if (clase == "carcel" || clase == "correr") return static_cast<bool>(t.cCorrer);
  if (clase == "cohete") return static_cast<bool>(t.cCohete);
  return false;
}

void cMenu_2::fCargarMenu() {
  core::Globals& g = core::G();
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();

  e.input().setMultitouch(true);
  if (g.musica && g.ost) e.audio().resume(g.ost);

  // Has to be known before the cards are built, since fCrearVineta locks those whose position is
  // greater: a value of 4 leaves 1 to 4 open and locks 5 to 10.
  vinetaDesbloqueada = core::cIO::fDesbloquearNivel(0);
  e.log().line("Desbloqueado hasta el nivel: " + std::to_string(vinetaDesbloqueada));

  fondo = d.newImage(nullptr, "vinetas/FondoNiveles.jpg", -95, -50);
  fondo->rotation = -5;
  fondo->yScale = 1.2;

  grupo = d.newGroup();
  // The height comes to 240 * 12 + 920 = 3800, from -150 down to 3650, which reaches beyond the
  // last card, placed at 300 * 9 = 2700.
  captura = d.newRect(grupo, -120, -150, g.ancho + 200, (40 + 200) * 12 + 920);
  captura->alpha = 0.01;
  for (int p = 1; p <= static_cast<int>(listaVinetas().size()); ++p) fCrearVineta(p);

  grupo->toFront();
  grupo->rotation = -20;
  grupo->x = -80;
  grupo->y = 150;
  captura->toFront();

  hoja.fCrear();
  grupoVolver = d.newGroup();
  volver = fCrearVolver(grupoVolver);
  grupoVolver->toFront();
  m_vida.fAlTocar(grupoVolver, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began)
      fPulsar(volver, sonidos->menus.volver, [this] { fDestructorClase("menu", ""); });
    return false;
  });

  // This cover has no parent group, so removing grupo does not remove it; the sucesor step of
  // fDestructorClase does so itself.
  negro = fCrearNegro(nullptr);
  fFundido();

  // The state in lista owns the position from here on: fColocarLista overwrites grupo's x and y
  // with it, now and after every touch or step.
  const lista::Lugar inicio = lista::fLugarInicial(m_vinetaInicial);
  lista.x = inicio.x;
  lista.y = inicio.y;
  fColocarLista();
}

void cMenu_2::fCrearVineta(int posicion) {
  const core::Globals& g = core::G();
  platform::Display& d = core::plataforma().display();
  const DatosVineta& datos = listaVinetas()[static_cast<std::size_t>(posicion - 1)];
  const bool bloqueada = posicion > vinetaDesbloqueada;

  Vineta v;
  v.posicion = posicion;
  v.grupo = d.newGroup();
  v.textos = d.newGroup(v.grupo);
  const auto texto = [&](const std::string& s, double x, double y, double tamano, const char* color) {
    core::cTexto::Opciones o;
    o.texto = s;
    o.centrado = false;
    o.x = x;
    o.y = y;
    o.fuente = g.fuente_2;
    o.tamano = tamano;
    o.color = color;
    o.alfa = 210;
    v.textos->insert(core::cTexto(o).textos);
  };
  texto("BRUVELO", 20, 120, 65, "rojoBruvelo");
  texto(fTituloVineta(datos.texto), 280, 130, 55, "negro");
  v.marco = d.newImage(v.grupo, "vinetas/FondoVinetas.png", 7, 220);
  v.marco->alpha = 0.7;
  v.panel = d.newImage(v.grupo, std::string("vinetas/") + datos.vineta, 5, 220);
  if (bloqueada) v.candado = d.newImage(v.grupo, "vinetas/candado.png", 0, 205);
  // The touch area is three transparent shapes, one of them turned by 24 degrees.
  auto toque = d.newGroup(v.grupo);
  d.newRect(toque, 10, 220, 785, 200)->setFillColor(0, 0, 0, 0);
  auto inclinado = d.newRect(toque, 745, 245, 170, 150);
  inclinado->setFillColor(0, 0, 0, 0);
  inclinado->rotation = 24;
  d.newRect(toque, 650, 320, 300, 100)->setFillColor(0, 0, 0, 0);
  if (bloqueada) {
    v.marco->isVisible = false;
    v.textos->alpha = 0.4;
    v.panel->alpha = 0.4;
  }

  // The handler keeps the position and looks the card up when touched. A reference to v would not
  // last: v is local and is moved into vinetas at the end, and that vector can move its elements
  // as it grows.
  m_vida.fAlTocar(v.grupo, [this, posicion](const platform::TouchEvent& t) {
    fTocarVineta(vinetas[static_cast<std::size_t>(posicion - 1)], t);
    return false;
  });
  v.grupo->y = 300 * (posicion - 1);
  m_vida.fAlTocar(grupo, [this](const platform::TouchEvent& t) {
    fTocarLista(t);
    return false;
  });
  // Every card adds a frame step that advances the same lista, so with ten cards the list moves
  // ten steps a frame; a different number of cards changes its speed. corrida is the index this
  // step will have in m_pasos, read before the push.
  const std::size_t corrida = m_pasos.size();
  m_pasos.push_back(m_vida.fCadaFrame([this, corrida] { fPaso(corrida); }));
  grupo->insert(v.grupo);
  vinetas.push_back(std::move(v));
}

// A tap counts only if it began and ended on the same card, that card is the selected one and the
// list is at rest, so the end of a drag starts nothing. With card 5 selected, a tap opens the
// store; with card 2, it goes on to the cCohete check.
void cMenu_2::fTocarVineta(const Vineta& v, const platform::TouchEvent& t) {
  if (!pulsar) return;
  if (t.phase == platform::TouchPhase::Began) {
    touchId = v.posicion;
    return;
  }
  if (t.phase != platform::TouchPhase::Ended) return;
  if (lista.movido || lista.subir || lista.bajar || lista.ajustar) return;
  if (lista.idSeleccion != v.posicion || touchId != v.posicion) return;

  const DatosVineta& datos = listaVinetas()[static_cast<std::size_t>(v.posicion - 1)];
  if (v.posicion > kJugables) {
    core::cAudio::fReproducirEfecto(sonidos->general.fin_fase);
    fAbrirTienda();
    return;
  }
  // A minigame that is not in this build cannot start: the card says so and keeps answering.
  if (!fMinijuegoDisponible(datos.clase)) {
    fSinMinijuego(datos.clase);
    return;
  }
  // Shuts out further taps and drags while the pulse runs, as both touch handlers test pulsar
  // first.
  pulsar = false;
  core::cAudio::fReproducirEfecto(sonidos->menus.click);
  fPulsoVineta(v.grupo, datos.clase);
}

// From scale 1 the card goes to 1.01, 1.02, 1.01 and back to about 1 on tick 4, when the exit
// starts; if rounding leaves it a hair above 1, one more tick follows. Returning true keeps the
// tick going, false ends it.
void cMenu_2::fPulsoVineta(const platform::GroupPtr& carta, const std::string& clase) {
  m_ticksVineta = 0;
  m_vida.fCadaTick(m_pulsoVineta, [this, carta, clase] {
    const int tick = ++m_ticksVineta;
    const double d = tick <= 2 ? 0.01 : -0.01;
    carta->xScale += d;
    carta->yScale += d;
    if (tick < 3 || carta->xScale > 1) return true;
    core::plataforma().input().setMultitouch(false);
    core::plataforma().log().line(clase);
    fDestructorClase("", clase);
    return false;
  });
}

void cMenu_2::fTocarLista(const platform::TouchEvent& t) {
  if (!pulsar) return;
  lista::fTocarLista(lista, lista::ToqueLista{t.phase, t.id, t.y, t.yStart},
                     core::plataforma().system().getTimer());
  fColocarLista();
}

// Once fin is set, each step runs one last time and then removes its own handler. The emptied
// entry in m_pasos marks it as gone, so it is not removed twice.
void cMenu_2::fPaso(std::size_t corrida) {
  lista::fPasoLista(lista);
  fColocarLista();
  if (fin && m_pasos[corrida]) {
    core::plataforma().removeFrameHandler(m_pasos[corrida]);
    m_pasos[corrida] = {};
  }
}

void cMenu_2::fColocarLista() {
  grupo->x = lista.x;
  grupo->y = lista.y;
}

// Any destination but "menu" means a match, and only then is the loading screen created; alSubir
// and sucesor test carga for that reason. A match goes into the slot partida and leaves `menu`
// alone, while the way back puts a new cMenu there. In both cases the cover is removed after the
// successor has been built, so it hides the construction.
void cMenu_2::fDestructorClase(const std::string& destino, const std::string& clase) {
  if (fSaliendo()) return;
  fin = true;
  const bool juego = destino != "menu";
  if (juego) carga = gameplay::cCarga::nuevo();
  m_vida.fCallar(grupoVolver);

  Salida s;
  s.alSubir = [this] {
    if (carga) carga->grupo->alpha += kPasoEntrada;
  };
  s.alOpaco = [this] {
    grupo->isVisible = false;
    grupo->alpha = 0;
    // Runs from the last child to the first because a removal shifts the indices of those after
    // it; counting up would skip children.
    for (int i = grupo->numChildren(); i >= 1; --i) {
      auto hijo = grupo->child(i);
      m_vida.fCallar(hijo);
      hijo->removeSelf();
    }
    m_vida.fCallar(grupo);
    grupoVolver->removeSelf();
  };
  s.sucesor = [this, juego, clase] {
    if (juego) {
      const auto& cJuego = core::pantallas().cJuego;
      if (cJuego)
        core::G().partida = cJuego(1, clase);
      else
        fSinMinijuego(clase);
      negro->removeSelf();
      if (carga) carga->fDestructorClase();
      carga.reset();
    } else {
      fPonerEnMenu(cMenu::nuevo(true));
      negro->removeSelf();
    }
  };
  s.retirar = [this] {
    fondo->removeSelf();
    grupo->removeSelf();
  };
  fSalida(std::move(s));
}

}  // namespace menus
