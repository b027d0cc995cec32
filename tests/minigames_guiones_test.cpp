// The recorded games: the scripted player's touches for a whole game of card 1 and of card 3, from the
// logo through the menus to the results and back to the level cards, as headless-runner input scripts
// in tests/scripts/. The headless runner replays each one and reaches the finish without losing a
// life; its screenshots stay in the build tree (corredor-guiones/) to be looked at.
//
// To record them again (after a change to the game's timing): BRUVELO_GRABAR_GUIONES=1 and run
// this test; it writes the scripts before it replays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.hpp"
#include "core/Ajustes.hpp"
#include "core/Pantallas.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/JugadorCorredor.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace {

namespace fs = std::filesystem;

struct Guion {
  int carta;
  const char* archivo;
  int siguiente;  ///< the card the level cards come back on
};
constexpr Guion kGuiones[] = {{1, "corredor_carta1.txt", 2}, {3, "corredor_carta3.txt", 4}};

/// The frame of the script's last touch.
std::uint64_t fUltimoFrame(const std::string& texto) {
  std::uint64_t ultimo = 0;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] != '#') ultimo = std::max<std::uint64_t>(ultimo, std::stoull(l));
  return ultimo;
}

void PrintTo(const Guion& g, std::ostream* os) {
  *os << g.archivo;
}

class MinijuegosGuiones : public ::testing::TestWithParam<Guion> {};

TEST_P(MinijuegosGuiones, TheRecordedGameReplaysFromTheLogoToTheResultsAndBackToTheCards) {
  const Guion& g = GetParam();
  const bool grabar = std::getenv("BRUVELO_GRABAR_GUIONES") != nullptr;
  testing_rig::ScopedEnv activos("BRUVELO_ASSETS", std::string(BRUVELO_BINARY_DIR) + "/assets");
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  {
    const fs::path guion = fs::path(BRUVELO_SOURCE_DIR) / "tests" / "scripts" / g.archivo;
    if (grabar) {
      testing_rig::TempFolder carpeta;
      const auto p = jugador_corredor::fJugar(g.carta, "medio", 1, carpeta.path());
      ASSERT_TRUE(p.meta);
      std::ofstream(guion) << jugador_corredor::fGuion(p, g.carta, "medio", 1);
    }
    const std::string texto = testing_rig::readText(guion);
    ASSERT_FALSE(texto.empty());
    const std::uint64_t fin = fUltimoFrame(texto) + 60;

    testing_rig::TempFolder datos;
    const fs::path fotos = fs::path(BRUVELO_BINARY_DIR) / "corredor-guiones" / fs::path(g.archivo).stem();
    fs::remove_all(fotos);
    fs::create_directories(fotos);
    const core::Pantallas tabla = core::pantallas();
    app::Options o;
    o.headless = true;
    o.frames = fin;
    o.seed = 1;
    o.dataDir = (datos.path() / "documentos").string();
    o.inputFile = guion.string();
    o.logFile = (datos.path() / "partida.log").string();
    for (std::uint64_t f = 700; f < fin; f += 600)
      o.screenshots.push_back({f, (fotos / ("frame-" + std::to_string(f) + ".png")).string()});
    EXPECT_EQ(app::run(o), 0);
    core::pantallas() = tabla;

    std::vector<std::string> log;
    std::ifstream in(o.logFile);
    for (std::string l; std::getline(in, l);) log.push_back(l);
    const auto cuenta = [&](const std::string& l) { return std::count(log.begin(), log.end(), l); };
    EXPECT_EQ(cuenta("[+] Nivel superado: OK [ Alcazando CheckPoint Final ]"), 1);
    EXPECT_EQ(cuenta("    - Return: .. [ Volviendo Check-Point ]"), 0) << "no life lost";
    EXPECT_EQ(cuenta("nivel: " + std::to_string(g.siguiente)), 1) << "the results hand over the next card";
    EXPECT_EQ(cuenta("[!] Fin de la partida !!!"), 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]");
  }
}

INSTANTIATE_TEST_SUITE_P(Cartas, MinijuegosGuiones, ::testing::ValuesIn(kGuiones),
                         [](const auto& i) { return "Carta" + std::to_string(i.param.carta); });

}  // namespace
