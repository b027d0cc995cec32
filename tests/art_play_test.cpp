// The art in play: the game's own scenes, played headless from the recorded input scripts and from
// the minigames' rigs, each written as a screenshot into build/<preset>/art-play/ to be looked at:
// the prison and waterside runs, the hero knocked down and falling into a hole, the rocket's launch,
// take-off, flight, crashes and splash-down, the level cards, the helicopter at its ceiling and the
// hunter's aim. Where the art answers for what a player sees, the shot is checked too: every
// minigame's interface stands on paper, not on the stage's black; the helicopter's blade turns below
// the newspaper's masthead at its ceiling; the pilot shows only inside his helicopter.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runner.hpp"
#include "core/Ajustes.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/AccionesMiniJuego.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/CorredorRig.hpp"
#include "tests/support/DisparosRig.hpp"
#include "tests/support/HelicopteroRig.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/SheetPictures.hpp"
#include "tests/support/TestRig.hpp"

namespace {

namespace fs = std::filesystem;
using testing_rig::Screen;

fs::path fCarpeta() {
  const fs::path carpeta = fs::path(BRUVELO_BINARY_DIR) / "art-play";
  fs::create_directories(carpeta);
  return carpeta;
}

/// The share of the screen's top strip (above the first plane's top at y 32, inside the newspaper's
/// side bands) that is the stage's own black: the interface's counters stand there.
double fNegroArriba(const Screen& s) {
  int negro = 0, todos = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 10; x < 950; ++x, ++todos) negro += s.at(x, y) == 0xFF000000u;
  return double(negro) / todos;
}

/// Draws the stage now into art-play/<nombre>.png and reads it back.
Screen fFoto(platform::Engine& engine, const std::string& nombre) {
  const fs::path archivo = fCarpeta() / (nombre + ".png");
  fs::remove(archivo);
  engine.setDrawing(true);
  if (!engine.saveScreenshot(archivo.string())) return {};
  return testing_rig::readScreen(archivo.string());
}

void fInterfazSobrePapel(const Screen& s, const std::string& nombre) {
  ASSERT_EQ(s.width, 960) << nombre << ": no screenshot";
  EXPECT_LT(fNegroArriba(s), 0.01) << nombre << ": the interface stands on the stage's black";
}

// --- the recorded games -------------------------------------------------------------------------------

struct Foto {
  int frame;
  const char* nombre;
  bool minijuego;  ///< a minigame shows: its interface must stand on paper
};

struct Partida {
  const char* guion;  ///< in tests/scripts/
  std::vector<Foto> fotos;
};

const std::vector<Partida>& fPartidas() {
  static const std::vector<Partida> partidas = {
      {"corredor_carta1.txt",
       {{330, "tarjetas", false},
        {560, "carcel-salida", true},
        {620, "carcel-carteles", true},
        {800, "carcel-ventana-gato", true},
        {1350, "carcel-salto", true},
        {1500, "carcel-final-del-muro", true}}},
      {"corredor_carta3.txt",
       {{680, "pesca-latigazo", true},
        {1160, "pesca-pescador", true},
        {1400, "pesca-bolsa", true},
        {2200, "pesca-carrera", true}}},
      {"cohete_meta.txt",
       {{480, "tarjetas-arrastradas", false},
        {700, "cohete-lanzamiento", true},
        {720, "cohete-mecha", true},
        {780, "cohete-despegue", true},
        {816, "vuelo-salida", true},
        {1120, "vuelo-techo", true},
        {1780, "vuelo-pato-moneda", true},
        {2090, "vuelo-avion", true},
        {2158, "vuelo-amerizaje", true}}},
      {"cohete_gameover.txt",
       {{640, "cohete-explosion-motor", true},
        {676, "cohete-chamuscado", true},
        {912, "cohete-plano", true},
        {920, "cohete-plano-salpicadura", true},
        {1196, "cohete-empinado", true},
        {1202, "cohete-empinado-salpicadura", true}}},
  };
  return partidas;
}

void PrintTo(const Partida& p, std::ostream* os) {
  *os << p.guion;
}

class ArtPlay : public ::testing::TestWithParam<Partida> {};

TEST_P(ArtPlay, TheRecordedGameShowsItsInterfaceOnPaper) {
  const Partida& p = GetParam();
  testing_rig::ScopedEnv activos("BRUVELO_ASSETS", std::string(BRUVELO_BINARY_DIR) + "/assets");
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  testing_rig::TempFolder datos;
  app::Options o;
  o.headless = true;
  o.seed = 1;
  o.dataDir = (datos.path() / "documentos").string();
  o.inputFile = (fs::path(BRUVELO_SOURCE_DIR) / "tests" / "scripts" / p.guion).string();
  o.logFile = (datos.path() / "partida.log").string();
  for (const Foto& f : p.fotos) {
    const fs::path archivo = fCarpeta() / (std::string(f.nombre) + ".png");
    fs::remove(archivo);
    o.screenshots.push_back({static_cast<std::uint64_t>(f.frame), archivo.string()});
    o.frames = std::max<std::uint64_t>(o.frames.value_or(0), f.frame);
  }
  const core::Pantallas tabla = core::pantallas();
  EXPECT_EQ(app::run(o), 0);
  core::pantallas() = tabla;
  for (const Foto& f : p.fotos) {
    const Screen s = testing_rig::readScreen((fCarpeta() / (std::string(f.nombre) + ".png")).string());
    if (f.minijuego)
      fInterfazSobrePapel(s, f.nombre);
    else
      EXPECT_EQ(s.width, 960) << f.nombre << ": no screenshot";
  }
}

INSTANTIATE_TEST_SUITE_P(Guiones, ArtPlay, ::testing::ValuesIn(fPartidas()), [](const auto& i) {
  std::string n = fs::path(i.param.guion).stem().string();
  std::erase(n, '_');
  return n;
});

// --- the runner's mishaps -----------------------------------------------------------------------------

TEST(ArtPlayMishaps, TheHeroKnockedDownLiesDazedUnderHisStars) {
  corredor_rig::Carrera c("carcel");
  c.fCerrarIntro();
  minigames::cCorrer& r = *c.corredor;
  ASSERT_GT(c.fHasta([&] { return static_cast<bool>(r.flash); }, 1500), 0) << "he never runs into anything";
  const struct {
    int pasos;
    const char* nombre;
  } fotos[] = {{3, "carcel-golpe-explosion"}, {9, "carcel-golpe-caido"}, {37, "carcel-golpe-aturdido"}};
  for (const auto& f : fotos) {
    c.step(f.pasos);
    fInterfazSobrePapel(fFoto(c.juego.engine(), f.nombre), f.nombre);
  }
}

TEST(ArtPlayMishaps, TheFallIntoAHoleTakesHisCapOffByTheWater) {
  corredor_rig::Carrera c("correr");
  c.fCerrarIntro();
  ASSERT_TRUE(c.fCaerEnAgujero());
  const struct {
    int pasos;
    const char* nombre;
  } fotos[] = {{2, "pesca-agujero"},
               {3, "pesca-agujero-estirado"},
               {4, "pesca-agujero-salpicadura"},
               {25, "pesca-gorra"},
               {50, "pesca-gorra-humo"}};
  for (const auto& f : fotos) {
    c.step(f.pasos);
    fInterfazSobrePapel(fFoto(c.juego.engine(), f.nombre), f.nombre);
  }
}

// --- the dormant minigames ----------------------------------------------------------------------------

/// Whether a pixel is the dark metal of the rotor's blade, give or take the renderer's rounding.
bool fMetal(unsigned argb) {
  return std::abs(testing_rig::red(argb) - 110) < 14 && std::abs(testing_rig::green(argb) - 116) < 14 &&
         std::abs(testing_rig::blue(argb) - 124) < 14;
}

// A climb ends once the helicopter's group rises to y 100 (it may overshoot a little): there, its
// blade must still turn below the masthead's torn edge (y 41).
TEST(ArtPlayDormant, TheHelicoptersBladeTurnsBelowTheMastheadAtItsCeiling) {
  helicoptero_rig::Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  platform::Group& heli = *v.heli->bruvelo.grupo;
  heli.x = 480;  // mid-screen, clear of the fuel gauge's grey
  heli.y = 100;
  const Screen s = fFoto(v.juego.engine(), "helicoptero-techo");
  fInterfazSobrePapel(s, "helicoptero-techo");
  const double rotorX = heli.x + v.heli->bruvelo.rotor->x;
  int metal = 0;
  for (int y = 41; y < 53; ++y)
    for (int x = static_cast<int>(rotorX) - 80; x < rotorX + 80; ++x) metal += fMetal(s.at(x, y));
  EXPECT_GT(metal, 150) << "the blade is hidden under the masthead";
}

TEST(ArtPlayDormant, ThePilotShowsOnlyInsideHisHelicopter) {
  helicoptero_rig::Vuelo v;
  const minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  const sheet_pictures::Sheet* sheet = sheet_pictures::builtSheet("sprites_helicoptero");
  ASSERT_TRUE(sheet);
  // The pilot's frames (1, 2) over the body's (9, 10), placed as the scene places their sprites.
  const double giro = b.piloto->rotation * M_PI / 180;
  for (int piloto : {1, 2}) {
    for (int cuerpo : {9, 10}) {
      SCOPED_TRACE("pilot frame " + std::to_string(piloto) + " over body frame " + std::to_string(cuerpo));
      const auto& pt = sheet->data.frames[piloto - 1].spriteSourceSize;
      const auto& ct = sheet->data.frames[cuerpo - 1].spriteSourceSize;
      const std::vector<std::uint32_t> p = sheet_pictures::frameBox(*sheet, piloto);
      const std::vector<std::uint32_t> k = sheet_pictures::frameBox(*sheet, cuerpo);
      int visto = 0, fuera = 0;
      for (int y = 0; y < pt.height; ++y)
        for (int x = 0; x < pt.width; ++x) {
          if ((p[static_cast<std::size_t>(y) * pt.width + x] >> 24) < 128) continue;
          ++visto;
          const double u = x + 0.5 - pt.width / 2.0, w = y + 0.5 - pt.height / 2.0;
          const double bx =
              b.piloto->x + u * std::cos(giro) - w * std::sin(giro) - b.cuerpo->x + ct.width / 2.0;
          const double by =
              b.piloto->y + u * std::sin(giro) + w * std::cos(giro) - b.cuerpo->y + ct.height / 2.0;
          const int cx = static_cast<int>(bx), cy = static_cast<int>(by);
          const bool dentro = cx >= 0 && cy >= 0 && cx < ct.width && cy < ct.height &&
                              (k[static_cast<std::size_t>(cy) * ct.width + cx] >> 24) > 0;
          fuera += dentro ? 0 : 1;
        }
      ASSERT_GT(visto, 200) << "no pilot drawn";
      EXPECT_LE(fuera, visto / 100) << "the pilot shows outside the helicopter: " << fuera << " of " << visto;
    }
  }
}

TEST(ArtPlayDormant, TheHunterAimsLeftAndHighAsTheHuntAims) {
  disparos_rig::Caza c;
  c.fCerrarIntro();
  minigames::cDisparos& d = *c.caza;
  const struct {
    double x, y;
    const char* nombre;
  } tiros[] = {{150, 420, "caza-apunta-bajo"}, {870, 120, "caza-apunta-alto"}};
  for (const auto& t : tiros) {
    ASSERT_GE(c.fHasta([&] { return d.disparo.ok == 0; }, 200), 0);
    c.fTocar(t.x, t.y);
    ASSERT_GE(c.fHasta([&] { return d.disparo.ok == 6; }, 200), 0) << "the shot never comes";
    fInterfazSobrePapel(fFoto(c.juego.engine(), t.nombre), t.nombre);
  }
}

}  // namespace
