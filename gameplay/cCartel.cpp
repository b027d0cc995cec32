#include "gameplay/cCartel.hpp"

#include <algorithm>
#include <cmath>

#include "core/Globals.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

using core::fNumeroTexto;

/// The characters of a text, each as its own string (a character of several UTF-8 bytes stays whole).
std::vector<std::string> fCaracteres(const std::string& texto) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < texto.size();) {
    const auto b = static_cast<unsigned char>(texto[i]);
    // The lead byte tells the length: "ñ" is C3 B1, and C3 >> 5 is 6, so two bytes are taken
    // together. A byte that fits no pattern counts as one character, which keeps the loop moving.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end of the text takes just the bytes that are left.
    n = std::min(n, texto.size() - i);
    r.push_back(texto.substr(i, n));
    i += n;
  }
  return r;
}

/// The anchors: where a sign of w x h stands (before its offset), and the debug line of each.
struct Ancla {
  double x, y;
  const char* linea;
};
std::optional<Ancla> fAncla(int centrado, double w, double h) {
  const double W = core::G().ancho, H = core::G().alto;
  // Every row is raised by 0.355 of the height. The middle and bottom rows subtract h / 4 and h /
  // 2, not h / 2 and h, because they count half the measured height as the sign's height.
  const double y0 = -0.355 * h;
  const double xs[] = {0, W / 2 - w / 2, W - w};
  const double ys[] = {y0, y0 + H / 2 - h / 4, y0 + H - h / 2};
  static const char* const kLineas[] = {
      "    - Cartel centrado: Izq/Arb", "    - Cartel centrado: Ctr/Arb", "    - Cartel centrado: Dch/Arb",
      "    - Cartel centrado: Izq/Ctr", "    - Cartel centrado: Centro",  "    - Cartel centrado: Dch/Ctr",
      "    - Cartel centrado: Izq/Abj", "    - Cartel centrado: Ctr/Abj", "    - Cartel centrado: Dch/Abj"};
  // Outside 1 to 9 there is no anchor: the builder then keeps x = 0 and y = -0.355 h, plus the
  // sign's offset.
  if (centrado < 1 || centrado > 9) return std::nullopt;
  // The nine anchors run row by row: 6 gives i = 5, so column 5 % 3 = 2 (right) and row 5 / 3 = 1
  // (middle).
  const int i = centrado - 1;
  return Ancla{xs[i % 3], ys[i / 3], kLineas[i]};
}

/// Where the word starts its fly-in, as a shift of every letter: (dx, dy) of the game's table.
platform::Point fSalida(int animacion, double w, double h) {
  const double W = core::G().ancho, H = core::G().alto;
  const double dxs[] = {-w / 2, W / 2 - w / 2, W - w / 2};
  const double dys[] = {-h / 2, H / 2 - h / 4, H};
  // From the left and right middle the word starts a full width beyond the screen's edge; the
  // table's side columns shift it by half a width.
  if (animacion == 4) return {-w, dys[1]};
  if (animacion == 6) return {W + w, dys[1]};
  const int i = std::clamp(animacion, 1, 9) - 1;
  return {dxs[i % 3], dys[i / 3]};
}

}  // namespace

std::shared_ptr<cCartel> cCartel::nuevo(bool debug) {
  auto c = std::make_shared<cCartel>();
  platform::Engine& e = core::plataforma();
  c->carteles = e.display().newGroup();
  c->debug = debug;
  e.log().line("[+] Instancia CGCVMC: Clase Generadora de Carteles Voladores Mega Cools v.01");
  // The raise runs every frame, paused world or not, signs or not.
  c->m_subir = c->m_vida.fCadaFrame([g = c.get()] { g->carteles->toFront(); });
  return c;
}

void cCartel::fLog(const std::string& linea) const {
  if (debug) core::plataforma().log().line(linea);
}

void cCartel::fNuevoCartel(const ParametrosCartel& p) {
  if (m_destruido) return;
  fLog("------------------------------------------  ---   --   -");
  fLog("[+] Texto: " + p.texto + " | Size: " + fNumeroTexto(p.tamano) +
       " | Espaciado: " + fNumeroTexto(p.espaciado) + " | Opacidad: " + fNumeroTexto(p.opacidad));
  fLog("[+] Centrado ID: " + std::to_string(p.centrado) + " | x: " + fNumeroTexto(p.x) +
       "px | y: " + fNumeroTexto(p.y) + "px");
  fLog("[+] Tiempo de Vida: " + fNumeroTexto(p.tiempoVida) + " ms.");
  fLog(std::string("[+] Generacion aleatoria: ") + (p.aleatorio ? "ON" : "OFF"));
  fLog(std::string("[+] Tamaño aleatorio:     ") + (p.aleatorioTamano ? "ON" : "OFF"));
  fLog("[+] Animacion:            " +
       (p.animacionLetras ? std::to_string(p.animacionLetras->animacion) : "OFF"));
  fLog(std::string("[+] Desvanecimiento:      ") + (p.desvanecimiento ? "ON" : "OFF"));

  if (p.animacionLetras && p.animacionLetras->retardoAll) {
    // Every build still waiting is kept, so that the teardown can cancel them all.
    const platform::TimerId id =
        m_vida.fTemporizador(*p.animacionLetras->retardoAll, [this, p](const platform::TimerEvent& e) {
          std::erase(pendientes, e.id);
          fConstruirCartel(p);
        });
    pendientes.push_back(id);
    return;
  }
  fConstruirCartel(p);
}

void cCartel::fConstruirCartel(const ParametrosCartel& p) {
  platform::Engine& e = core::plataforma();
  auto c = std::make_shared<Cartel>();
  c->params = p;
  c->grupo = e.display().newGroup();
  double cursor = 0;
  // Each letter is placed where the one before it ended, plus the spacing. The sign can be
  // measured only after this loop, when every letter stands at its final place.
  for (const std::string& caracter : fCaracteres(p.texto)) {
    core::cTexto::Opciones o;
    o.texto = caracter;
    o.centrado = true;
    o.fuente = core::G().fuente_2;
    // The size is cut to a whole number before the range is applied: 40.6 with r = 5 draws between
    // 35 and 45. Each letter draws its own size, so the widths differ and the cursor must read
    // them back.
    o.tamano = p.aleatorioTamano ? e.system().random(static_cast<int>(p.tamano) - *p.aleatorioTamano,
                                                     static_cast<int>(p.tamano) + *p.aleatorioTamano)
                                 : p.tamano;
    o.sombra = true;
    o.desplazamientoSombra = 4;
    o.color = "rojoBruvelo";
    o.colorSombra = "gris";
    o.alfa = 255;
    core::cTexto t(o);
    auto l = std::make_shared<LetraCartel>();
    l->grupo = t.textos;
    l->grupo->alpha = p.opacidad;
    c->grupo->insert(l->grupo);
    l->grupo->x = cursor;  // in place of the text object's own lowering
    l->grupo->y = 0;
    cursor += l->grupo->width() + p.espaciado;  // the width counts the 4 px shadow
    c->letras.push_back(l);
  }
  const double w = c->grupo->width(), h = c->grupo->height();
  c->grupo->x = 0;
  c->grupo->y = -0.355 * h;
  if (const auto a = fAncla(p.centrado, w, h)) {
    c->grupo->x = a->x;
    c->grupo->y = a->y;
    fLog(a->linea);
  }
  c->grupo->x += p.x;
  c->grupo->y += p.y;
  c->ancho = w;
  // `alto` holds half the height, so fAnimarCartel doubles it before handing it to fSalida.
  c->alto = h / 2;
  c->arreglo = 0.355 * h;
  carteles->insert(c->grupo);
  // The sign is listed before its letters start: `lista` is what the pause and the teardown walk,
  // and it also keeps the sign alive, as the callbacks hold it weakly.
  lista.push_back(c);
  fAnimarCartel(c);
}

void cCartel::fAnimarCartel(const std::shared_ptr<Cartel>& c) {
  if (const auto& a = c->params.animacionLetras) {
    const platform::Point d = fSalida(a->animacion, c->ancho, c->alto * 2);
    for (const auto& l : c->letras) {
      l->destinoX = l->grupo->x;
      l->destinoY = l->grupo->y;
      // With 0 the letter already stands at its destination, so the tween moves nothing and
      // changes the opacity alone.
      if (a->animacion == 0) continue;
      // The start is a screen point, whatever the sign's own place and offset.
      l->grupo->x = l->destinoX + d.x - c->grupo->x;
      // Subtracting the group's place cancels it on screen. With destinoY 0, arreglo 35, d.y 300
      // and the group at 200, the letter gets 65, which shows at 265, that is 300 - 35.
      l->grupo->y = l->destinoY - c->arreglo + d.y - c->grupo->y;
    }
  }
  // A letter may end its life at once and take its sign with it: walk a copy.
  const auto letras = c->letras;
  for (std::size_t i = 0; i < letras.size(); ++i) fAnimarLetra(c, letras[i], static_cast<int>(i) + 1);
}

void cCartel::fAnimarLetra(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l,
                           int inice) {
  l->inice = inice;
  l->transition = {};
  l->transitionId = 0;
  l->transitionActivo = false;
  l->temporizador = {};
  l->temporizadorActivo = false;
  if (const auto& a = c->params.animacionLetras) {
    l->transitionId = 1;
    l->transitionActivo = true;
    // The first letter starts at once and the others follow in text order: with a retardoAnim of
    // 50 the third waits 100 ms.
    fEntrada(c, l, a->retardoAnim * (inice - 1));
  } else {
    // Without a fly-in the letter goes straight to its life time and keeps the sign's starting
    // opacity.
    fLlegada(c, l);
  }
}

namespace {
/// A callback on one letter of one sign, dropped once the sign or the letter is gone (and, bound by
/// the generator's life, once the generator is).
template <class Fn>
auto fEnLetra(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l, Fn fn) {
  return [wc = std::weak_ptr<Cartel>(c), wl = std::weak_ptr<LetraCartel>(l), fn] {
    auto cartel = wc.lock();
    auto letra = wl.lock();
    if (cartel && letra) fn(cartel, letra);
  };
}
}  // namespace

void cCartel::fEntrada(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l,
                       double retardo) {
  const AnimacionLetras& a = *c->params.animacionLetras;
  platform::TweenTo t;
  t.delay = retardo;
  t.time = a.duracionAnim;
  t.alpha = 1;
  t.x = l->destinoX;
  t.y = l->destinoY;
  t.easing = platform::Easing::OutQuad;
  l->transition =
      m_vida.fTween(l->grupo, std::move(t), fEnLetra(c, l, [this](auto c, auto l) { fLlegada(c, l); }));
}

void cCartel::fLlegada(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l) {
  l->transition = {};
  // Clearing the flag sends a pause that comes during the life time to the timer branch instead of
  // the tween branch.
  l->transitionActivo = false;
  fVida(c, l);
}

void cCartel::fVida(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l) {
  l->temporizadorActivo = true;
  l->temporizador =
      m_vida.fTemporizador(c->params.tiempoVida, fEnLetra(c, l, [this](auto c, auto l) { fFinVida(c, l); }));
}

void cCartel::fFinVida(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l) {
  l->temporizador = {};
  l->temporizadorActivo = false;
  if (const auto& d = c->params.desvanecimiento) {
    l->transitionId = 2;
    l->transitionActivo = true;
    // This delay adds to the stagger from the arrivals: with retardoAnim 50 and retardoDesv 40,
    // the third letter starts to fade 100 + 80 = 180 ms after the first.
    fDesvanecer(c, l, d->retardoDesv * (l->inice - 1));
  } else {
    fEliminarLetra(c, l);
  }
}

void cCartel::fDesvanecer(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l,
                          double retardo) {
  platform::TweenTo t;
  t.delay = retardo;
  t.time = c->params.desvanecimiento->duracionDesv;
  t.alpha = 0;
  l->transition =
      m_vida.fTween(l->grupo, std::move(t), fEnLetra(c, l, [this](auto c, auto l) { fEliminarLetra(c, l); }));
}

void cCartel::fEliminarLetra(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l) {
  core::plataforma().tweens().cancel(l->transition);
  l->transition = {};
  l->grupo->removeSelf();
  std::erase(c->letras, l);
  // The last letter to go takes the sign out of `lista`, so a caller walking that list or the
  // sign's letters must work on a copy.
  if (c->letras.empty()) fDestructorCartel(c);
}

void cCartel::fPausarCarteles(bool pausar) {
  platform::Engine& e = core::plataforma();
  for (const auto& c : lista) {
    for (std::size_t i = 0; i < c->letras.size(); ++i) {
      const auto& l = c->letras[i];
      // The delay of a resumed stage counts from the letters that remain: if two of five have
      // gone, the old third letter has k = 1 and restarts without delay. `inice` keeps the
      // position in the whole text.
      const double k = static_cast<double>(i) + 1;  // among the letters its sign still holds
      if (pausar) {
        if (l->pausada) continue;
        if (l->transition && l->transitionActivo) {
          // The cancelled id stays in the letter on purpose: together with transitionActivo it
          // tells the resume to restart a tween and not a life timer.
          e.tweens().cancel(l->transition);  // the letter keeps its present place and opacity
          l->pausada = true;
        } else if (l->temporizador && l->temporizadorActivo) {
          e.timers().cancel(l->temporizador);
          l->pausada = true;
        }
        continue;
      }
      // A resume starts each stopped stage once, at its full length: a second resume starts nothing.
      if (!l->pausada) continue;
      l->pausada = false;
      if (l->transition && l->transitionActivo) {
        // transitionId picks the stage to restart, 1 the fly-in and 2 the fade. The matching
        // optional setting is there, since the letter can't have entered that stage without it.
        if (l->transitionId == 1)
          fEntrada(c, l, c->params.animacionLetras->retardoAnim * (k - 1));
        else
          fDesvanecer(c, l, c->params.desvanecimiento->retardoDesv * (k - 1));
      } else if (l->temporizadorActivo) {
        fVida(c, l);
      }
    }
  }
}

void cCartel::fEnviarAlante() {
  if (!lista.empty()) carteles->toFront();
}

void cCartel::fDestructorCartel(const std::shared_ptr<Cartel>& cartel) {
  platform::Engine& e = core::plataforma();
  for (auto it = cartel->letras.rbegin(); it != cartel->letras.rend(); ++it) {
    // Tweens and timers are cancelled before the group goes, so none is left working on a removed
    // letter.
    e.tweens().cancel((*it)->transition);
    e.timers().cancel((*it)->temporizador);
  }
  cartel->grupo->removeSelf();
  std::erase(lista, cartel);
}

void cCartel::fDestructorClase() {
  if (m_destruido) return;
  m_destruido = true;
  platform::Engine& e = core::plataforma();
  e.removeFrameHandler(m_subir);
  while (!lista.empty()) fDestructorCartel(lista.back());
  for (const platform::TimerId id : pendientes) e.timers().cancel(id);
  pendientes.clear();
  m_vida.fSoltar();
  carteles->removeSelf();
  e.log().line("[-] fDestructorClase: OK [ Instacia Cartel Eliminada ]");
}

}  // namespace gameplay
