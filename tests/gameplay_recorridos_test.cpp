// The runner's two courses as a player meets them: their length, posts and mix, a difficulty that
// grows from post to post, clear ends, and a search over every way of jumping that shows each course
// can be run from its start and from every post, a frame early or late, and each coin taken on a jump.
//
// The hero as the runner builds him: row 1 stands at x 390, row 3 at x 325; his 40 x 120 hitbox is
// centred 5 px right of and below the sprite's centre (y 452.5 or 447.5), so it spans x - 15 .. x + 25
// and y 397.5 .. 517.5 (row 1) or 392.5 .. 512.5 (row 3). A jump raises him 20k - 2k(k + 1)/3 px after
// k arc frames (140 at the top, back on the ground on the 30th); a second press up to the 14th frame
// starts a new arc from there. The world runs at 18 px a frame, from 0 by a fifteenth a frame after
// a rewind; the collision step sees the height of the frame before.

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace gameplay
