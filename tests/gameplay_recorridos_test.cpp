// The runner's two courses as a player meets them: their length, posts and mix, a difficulty that
// grows from post to post, clear ends, a search over every way of jumping that shows each course can
// be run from its start and from every post, a frame early or late, and each coin taken on a jump,
// and the window every hazard leaves a player to press in, with double jumps kept to the last stretch.
//
// The hero as the runner builds him: row 1 stands at x 390, row 3 at x 325; his 40 x 120 hitbox is
// centred 5 px right of and below the sprite's centre (y 452.5 or 447.5), so it spans x - 15 .. x + 25
// and y 397.5 .. 517.5 (row 1) or 392.5 .. 512.5 (row 3). A jump raises him 20k - 2k(k + 1)/3 px after
// k arc frames (140 at the top, back on the ground on the 30th); a second press up to the 14th frame
// starts a new arc from there. The world runs at 18 px a frame, from 0 by a fifteenth a frame after
// a rewind; the collision step sees the height of the frame before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/cGraficos.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cTipos.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::Partida;

struct Caja {
  double x, y, w, h;
};

bool fTocan(const Caja& a, const Caja& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

struct Heroe {
  double x;       ///< the sprite's centre on screen
  double arriba;  ///< the hitbox's top edge on the ground
};

/// The hitbox an item gets when it spawns: its catalogue row over its sprite's first frame, or the
/// whole rectangle of a hole; along the course (x before any scrolling).
std::optional<Caja> fCaja(const ElementoNivel& e, const Catalogo& tipos) {
  const TipoObstaculo* t = fBuscarTipo(tipos, e.tipo);
  if (!t) return std::nullopt;
  const double izquierda = e.x - e.ancho / 2, arriba = e.y + 55 - e.alto / 2;
  if (fEsAgujeroODisparador(e.tipo)) return Caja{izquierda, arriba, e.ancho, e.alto};
  if (t->mw == 0 || !t->clase) return std::nullopt;
  const platform::Sequence* s = t->clase->find(e.tipo);
  if (!s) return std::nullopt;
  const platform::SheetFrame* f = t->clase->sheet()->frame(t->clase->first() + s->first - 1);
  if (!f) return std::nullopt;
  return Caja{izquierda + t->mx, arriba + t->my, f->sourceW * t->mw / 100, f->sourceH * t->mh / 100};
}

/// A course as the search sees it.
struct Recorrido {
  DatosNivel datos;
  std::vector<Caja> peligros;  ///< by left edge
  std::vector<std::string> tiposPeligro;
  std::vector<Caja> monedas;
  std::vector<double> postes;  ///< "inicio" and "check" x, along the course
  double final = 0;
  Heroe heroe{};
};

Recorrido fRecorrido(const std::string& clave, int fila) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(fila));
  Recorrido r;
  r.datos = *fNuevoNivel(clave, p.sprites().get());
  r.heroe = fila == 1 ? Heroe{390, 397.5} : Heroe{325, 392.5};
  const Catalogo tipos = cTipos::nuevo(*p.sprites());
  std::vector<std::pair<Caja, std::string>> peligros;
  for (const ElementoNivel& e : r.datos) {
    if (e.tipo == "inicio" || e.tipo == "check") r.postes.push_back(e.x);
    if (e.tipo == "final") r.final = e.x;
    const auto caja = fCaja(e, tipos);
    if (!caja) continue;
    const std::string& jostia = fBuscarTipo(tipos, e.tipo)->jostia;
    if (jostia == "puntos") r.monedas.push_back(*caja);
    if (jostia == "colision" || jostia == "muerte" || jostia == "caida" || jostia == "caida_instantanea")
      peligros.push_back({*caja, e.tipo});
  }
  std::sort(peligros.begin(), peligros.end(),
            [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
  for (const auto& [c, t] : peligros) {
    r.peligros.push_back(c);
    r.tiposPeligro.push_back(t);
  }
  std::sort(r.postes.begin(), r.postes.end());
  std::sort(r.monedas.begin(), r.monedas.end(), [](const Caja& a, const Caja& b) { return a.x < b.x; });
  return r;
}

double fAltura(int k) {
  return 20.0 * k - 2.0 * k * (k + 1) / 3;
}

/// The hero's jump state at a collision step, as one number: 0 on the ground; k, 1 to 29, k frames
/// into a first jump; 64 j + k, k frames into a second arc pressed at the first one's frame j.
constexpr int kEstados = 64 * 15;
double fAlturaDe(int e) {
  return e < 64 ? fAltura(e) : fAltura(e / 64) + fAltura(e % 64);
}

struct Busqueda {
  bool pasa = false;
  double hasta = 0;               ///< how far the course had run when the search ended
  std::set<std::size_t> monedas;  ///< the coins some surviving way of jumping touched
};

/// Every way of pressing, frame by frame, from course distance `desde` with the speeds `v(frame)`,
/// until the finish starts; hazards count once the course has run `colisiones`. `margen` widens the
/// hero's hitbox, so that a way that passes passes a frame early or late too.
template <class Velocidad>
Busqueda fBuscar(const Recorrido& r, double desde, Velocidad v, double colisiones, double margenX,
                 double margenY) {
  Busqueda b;
  const double fin = r.final - 72 - 978;  // the finish post's left edge at 978: the finish starts
  std::vector<int> estados = {0}, vivos, siguientes;
  std::vector<char> visto(kEstados);
  double acum = desde;
  std::size_t primero = 0, primeraMoneda = 0;
  for (int frame = 1; acum < fin; ++frame) {
    acum += v(frame);
    const double izquierda = r.heroe.x - 15 + acum;
    while (primero < r.peligros.size() && r.peligros[primero].x + r.peligros[primero].w < izquierda - 200)
      ++primero;
    while (primeraMoneda < r.monedas.size() && r.monedas[primeraMoneda].x + 200 < izquierda) ++primeraMoneda;
    vivos.clear();
    for (int e : estados) {
      const double h = fAlturaDe(e);
      const Caja ancha{izquierda - margenX, r.heroe.arriba - h - margenY, 40 + 2 * margenX,
                       120 + 2 * margenY};
      bool choca = false;
      if (acum >= colisiones)
        for (std::size_t i = primero; !choca && i < r.peligros.size() && r.peligros[i].x <= ancha.x + ancha.w;
             ++i)
          choca = fTocan(ancha, r.peligros[i]);
      if (choca) continue;
      vivos.push_back(e);
      const Caja heroe{izquierda, r.heroe.arriba - h, 40, 120};
      for (std::size_t i = primeraMoneda; i < r.monedas.size() && r.monedas[i].x <= heroe.x + heroe.w; ++i)
        if (fTocan(heroe, r.monedas[i])) b.monedas.insert(i);
    }
    if (vivos.empty()) {
      b.hasta = acum;
      return b;
    }
    siguientes.clear();
    std::fill(visto.begin(), visto.end(), 0);
    auto anadir = [&](int e) {
      if (!visto[e]) siguientes.push_back(e);
      visto[e] = 1;
    };
    for (int e : vivos) {
      if (e == 0) {  // on the ground: stay, or press
        anadir(0);
        anadir(1);
        continue;
      }
      const int siguiente = e + 1;
      anadir(fAlturaDe(siguiente) <= -10 ? 0 : siguiente);  // one arc frame more, or landed
      if (e < 64 && e <= 14) anadir(64 * e + 1);            // a second press while the first arc rises
    }
    std::swap(estados, siguientes);
  }
  b.pasa = true;
  b.hasta = acum;
  return b;
}

const Recorrido& fCurso(int fila) {
  static const Recorrido c1 = fRecorrido("correr_1", 1);
  static const Recorrido c3 = fRecorrido("correr_3", 3);
  return fila == 1 ? c1 : c3;
}

TEST(GameplayRecorridos, EachCourseRunsAboutThirtyFiveThousandPixelsWithTwoOrThreeChecks) {
  for (int fila : {1, 3}) {
    SCOPED_TRACE(fila);
    const Recorrido& r = fCurso(fila);
    ASSERT_GE(r.postes.size(), 3u);
    EXPECT_LT(r.postes.front(), 960) << "the start post stands on the first screen";
    EXPECT_NEAR(r.final - r.postes.front(), 35000, 1500);
    EXPECT_TRUE(r.postes.size() - 1 == 2 || r.postes.size() - 1 == 3) << r.postes.size() - 1 << " checks";
    for (const ElementoNivel& e : r.datos) EXPECT_LE(e.x, r.final) << e.tipo << " after the finish post";
  }
}

TEST(GameplayRecorridos, NoHazardNearAPostTheHeroStartsFromOrOnTheLastScreen) {
  for (int fila : {1, 3}) {
    SCOPED_TRACE(fila);
    const Recorrido& r = fCurso(fila);
    for (const Caja& c : r.peligros) {
      // The hero waits a second at a post after a rewind and speeds up from 0: room for a full jump.
      for (double p : r.postes)
        EXPECT_FALSE(c.x > p - 300 && c.x < p + 700) << c.x << " by the post at " << p;
      // Nothing on the screen the finish post comes into, nor after it.
      EXPECT_LT(c.x + c.w, r.final - 72 - 960) << c.x;
    }
  }
}

TEST(GameplayRecorridos, TheTwoCoursesMixTheirOwnHazardsAndGetCloserFromPostToPost) {
  std::set<std::string> kinds[2];
  for (int n = 0; n < 2; ++n) {
    const int fila = n == 0 ? 1 : 3;
    SCOPED_TRACE(fila);
    const Recorrido& r = fCurso(fila);
    kinds[n] = std::set<std::string>(r.tiposPeligro.begin(), r.tiposPeligro.end());
    EXPECT_GE(kinds[n].size(), fila == 1 ? 2u : 6u);
    // Hazards per 10,000 px in each stretch from post to post (the last one to the finish).
    std::vector<double> tramos = r.postes;
    tramos.push_back(r.final);
    std::vector<double> densidad;
    for (std::size_t t = 0; t + 1 < tramos.size(); ++t) {
      const auto cuantos = std::count_if(r.peligros.begin(), r.peligros.end(), [&](const Caja& c) {
        return c.x >= tramos[t] && c.x < tramos[t + 1];
      });
      densidad.push_back(cuantos * 10000.0 / (tramos[t + 1] - tramos[t]));
    }
    for (std::size_t t = 1; t < densidad.size(); ++t) EXPECT_GT(densidad[t], densidad[t - 1]) << t;
  }
  // The waterside's fishermen and bees in three heights; the prison's ground obstacles and pipes.
  std::vector<std::string> comunes;
  std::set_intersection(kinds[0].begin(), kinds[0].end(), kinds[1].begin(), kinds[1].end(),
                        std::back_inserter(comunes));
  EXPECT_LE(comunes.size(), 1u);
}

TEST(GameplayRecorridos, EveryHazardCanBeJumpedAFrameEarlyOrLateFromTheStartAndFromEveryPost) {
  for (int fila : {1, 3}) {
    SCOPED_TRACE(fila);
    const Recorrido& r = fCurso(fila);
    const auto lleno = [](int) { return 18.0; };
    const auto rampa = [](int frame) { return 18.0 * std::min(frame, 15) / 15; };
    const Busqueda desdeInicio = fBuscar(r, 0, lleno, 0, 18, 6);
    EXPECT_TRUE(desdeInicio.pasa) << "stuck at " << desdeInicio.hasta;
    for (double p : r.postes) {
      // A rewind stops with the post's left edge 30 px right of the hero; collisions come back when
      // its right edge (200 px wide) is 200 px behind him.
      const double llegada = p - 72 - r.heroe.x - 30;
      const double colisiones = p - 72 + 200 - (r.heroe.x - 200);
      const Busqueda b = fBuscar(r, llegada, rampa, colisiones, 18, 6);
      EXPECT_TRUE(b.pasa) << "from the post at " << p << ", stuck at " << b.hasta;
    }
  }
}

TEST(GameplayRecorridos, EveryCoinLiesWhereSomeSafeRunOrJumpPasses) {
  for (int fila : {1, 3}) {
    SCOPED_TRACE(fila);
    const Recorrido& r = fCurso(fila);
    const Busqueda b = fBuscar(
        r, 0, [](int) { return 18.0; }, 0, 0, 0);
    ASSERT_TRUE(b.pasa);
    for (std::size_t i = 0; i < r.monedas.size(); ++i)
      EXPECT_TRUE(b.monedas.count(i)) << "coin at " << r.monedas[i].x;
    EXPECT_LE(r.monedas.size(), 99u) << "the coin counter has two digits";
  }
}

// --- the windows a player has to press in ------------------------------------------------------------------
//
// The hero runs on the ground at full speed from the course's start, 18 px a frame (frame n has run
// 18 n px), with his real hitbox. A hazard he would touch on the ground meets him in a run of frames;
// one he never touches there (bees up high) only bars some jumps. A press at frame p puts him k
// frames into an arc at frame p + k - 1; a single jump stands on the ground again at p + 29.
//
// A jump from p clears ground hazards i to m when every frame of it, the landing's included, touches
// nothing, it was pressed after the hazards before i had gone by (the frame before p touches nothing
// on the ground) and before i meets him, and it lands after m has gone by and before the next one
// meets him. The single-jump window of i to m is the longest run of consecutive press frames whose
// single jump clears them; the double-jump window, the longest run of first presses whose double
// jump, with the second press always at the same frame of the first arc, clears them.
//
// Taking the ground hazards in the order they meet him, the group from i is the one, i to m, with the
// widest single-jump window (the fewest hazards among equals). A group whose single-jump window is
// under kVentanaMinima needs a double jump: then it is the fewest hazards from i that a double jump
// clears with a window of at least kVentanaMinima (or, when none does, with the widest).

constexpr int kVentanaMinima = 8;
constexpr std::size_t kMaxGrupo = 4;  ///< hazards one jump is asked to clear at most

/// The hero's heights at the frames of a jump from its press, the landing (on the ground) last:
/// a single jump, or with `doble` the second press at the first arc's frame `doble`.
std::vector<double> fArco(int doble) {
  std::vector<double> alturas;
  for (int k = 1; doble == 0 ? fAltura(k) > -10 : k <= doble; ++k) alturas.push_back(fAltura(k));
  for (int k = 1; doble > 0 && fAltura(doble) + fAltura(k) > -10; ++k)
    alturas.push_back(fAltura(doble) + fAltura(k));
  alturas.push_back(0);
  return alturas;
}

struct Grupo {
  double x = 0;      ///< the first hazard's left edge along the course
  int cuantos = 1;   ///< hazards in it
  int sencillo = 0;  ///< its single-jump window
  int doble = 0;     ///< its double-jump window, when it needs one
  bool fDoble() const { return sencillo < kVentanaMinima; }
};

std::vector<Grupo> fGrupos(const Recorrido& r) {
  const int ultimo = static_cast<int>((r.final - 72 - 978) / 18);  // the last frame before the finish
  const auto heroe = [&](int n, double altura) {
    return Caja{r.heroe.x - 15 + 18.0 * n, r.heroe.arriba - altura, 40, 120};
  };
  const auto limpio = [&](int p, const std::vector<double>& arco) {
    for (std::size_t k = 0; k < arco.size(); ++k)
      for (const Caja& c : r.peligros)
        if (fTocan(heroe(p + static_cast<int>(k), arco[k]), c)) return false;
    return true;
  };
  struct Tramo {
    int a = 0, b = 0;  ///< the frames in which the hero on the ground touches it
    double x = 0;      ///< its left edge along the course
  };
  std::vector<Tramo> suelo;
  for (const Caja& c : r.peligros) {
    Tramo t{0, 0, c.x};
    for (int n = 1; n <= ultimo; ++n)
      if (fTocan(heroe(n, 0), c)) {
        if (!t.a) t.a = n;
        t.b = n;
      }
    if (t.a) suelo.push_back(t);
  }
  std::sort(suelo.begin(), suelo.end(), [](const Tramo& s, const Tramo& t) { return s.a < t.a; });
  const auto ventana = [&](std::size_t i, std::size_t m, int doble) {
    const std::vector<double> arco = fArco(doble);
    int antes = 0, cubre = 0;
    for (std::size_t k = 0; k < i; ++k) antes = std::max(antes, suelo[k].b);
    for (std::size_t k = i; k <= m; ++k) cubre = std::max(cubre, suelo[k].b);
    const int siguiente = m + 1 < suelo.size() ? suelo[m + 1].a : ultimo + 30;
    int mejor = 0, racha = 0;
    for (int p = antes + 2; p <= suelo[i].a; ++p) {
      const int aterriza = p + static_cast<int>(arco.size()) - 1;
      racha = aterriza > cubre && aterriza < siguiente && limpio(p, arco) ? racha + 1 : 0;
      mejor = std::max(mejor, racha);
    }
    return mejor;
  };
  std::vector<Grupo> grupos;
  for (std::size_t i = 0; i < suelo.size();) {
    Grupo g{suelo[i].x};
    const std::size_t hasta = std::min(suelo.size(), i + kMaxGrupo);
    for (std::size_t m = i; m < hasta; ++m)
      if (const int v = ventana(i, m, 0); v > g.sencillo) {
        g.sencillo = v;
        g.cuantos = static_cast<int>(m - i + 1);
      }
    if (g.fDoble()) {
      g.cuantos = 1;
      for (std::size_t m = i; m < hasta && g.doble < kVentanaMinima; ++m)
        for (int j = 1; j <= 14; ++j)
          if (const int v = ventana(i, m, j); v > g.doble) {
            g.doble = v;
            g.cuantos = static_cast<int>(m - i + 1);
          }
    }
    grupos.push_back(g);
    i += static_cast<std::size_t>(g.cuantos);
  }
  return grupos;
}

TEST(GameplayRecorridos, EveryHazardLeavesASingleJumpEightFramesToPressInButAFewDoubleJumpsAtTheEnd) {
  for (int fila : {1, 3}) {
    SCOPED_TRACE(fila);
    const Recorrido& r = fCurso(fila);
    const double ultimoTramo = r.postes.back();  // from the last check post to the finish
    const std::vector<Grupo> grupos = fGrupos(r);
    const Grupo* estrecho = nullptr;
    std::string dobles;
    int cuantosDobles = 0;
    for (const Grupo& g : grupos) {
      if (!g.fDoble()) {
        if (!estrecho || g.sencillo < estrecho->sencillo) estrecho = &g;
        continue;
      }
      ++cuantosDobles;
      dobles += " " + std::to_string(static_cast<int>(g.x)) + " (" + std::to_string(g.cuantos) +
                " hazards, single " + std::to_string(g.sencillo) + ", double " + std::to_string(g.doble) +
                ")";
      EXPECT_GE(g.x, ultimoTramo) << "a single jump leaves " << g.sencillo << " frames at " << g.x
                                  << ", before the last stretch";
      EXPECT_GE(g.doble, kVentanaMinima) << "a double jump leaves " << g.doble << " frames at " << g.x;
    }
    ASSERT_TRUE(estrecho);
    std::printf("row %d: narrowest single-jump window %d frames at x %d; double jumps at%s\n", fila,
                estrecho->sencillo, static_cast<int>(estrecho->x), dobles.empty() ? " none" : dobles.c_str());
    EXPECT_LE(cuantosDobles, 3) << "double jumps at" << dobles;
  }
}

}  // namespace
}  // namespace gameplay
