// The headless runner plays card 2 with the mouse from the logo: tests/scripts/cohete_meta.txt flies
// past the goal on "facil" to the results and back to the level cards; tests/scripts/cohete_gameover.txt
// spends every life of "dificil" on failed launches and reaches the game over and the main menu. The
// screenshots stay in the build tree (cohete-recorrido/) to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/Runner.hpp"
#include "core/Ajustes.hpp"
#include "core/Pantallas.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace {

namespace fs = std::filesystem;

struct Foto {
  int frame;
  const char* nombre;
};

/// How many colours a screenshot holds, on a coarse grid (a screen under its cover holds one or two).
std::size_t fColores(const fs::path& png) {
  const testing_rig::Screen s = testing_rig::readScreen(png.string());
  if (s.width != 960 || s.height != 640) return 0;
  std::set<unsigned> vistos;
  for (int y = 0; y < s.height; y += 4)
    for (int x = 0; x < s.width; x += 4) vistos.insert(s.at(x, y));
  return vistos.size();
}

/// One replay: the script, the frames to run and the screenshots; the log's lines, kept in order, that
/// are among `lineas`; and the documents folder it played in.
struct Recorrido {
  std::vector<std::string> vistas;
  fs::path documentos;
};

Recorrido fJugar(testing_rig::TempFolder& datos, const char* guion, int frames,
                 const std::vector<Foto>& fotos, const std::set<std::string>& lineas) {
  const fs::path carpeta = fs::path(BRUVELO_BINARY_DIR) / "cohete-recorrido";
  fs::create_directories(carpeta);
  testing_rig::ScopedEnv activos("BRUVELO_ASSETS", std::string(BRUVELO_BINARY_DIR) + "/assets");
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  const core::Pantallas tabla = core::pantallas();

  app::Options o;
  o.headless = true;
  o.frames = frames;
  o.seed = 1;
  o.dataDir = (datos.path() / "documentos").string();
  o.inputFile = std::string(BRUVELO_SOURCE_DIR) + "/tests/scripts/" + guion;
  o.logFile = (datos.path() / "recorrido.log").string();
  for (const Foto& f : fotos)
    o.screenshots.push_back(
        {static_cast<std::uint64_t>(f.frame), (carpeta / (std::string(f.nombre) + ".png")).string()});
  EXPECT_EQ(app::run(o), 0);
  core::pantallas() = tabla;

  Recorrido r;
  r.documentos = datos.path() / "documentos";
  std::ifstream log(o.logFile);
  for (std::string l; std::getline(log, l);)
    if (lineas.count(l)) r.vistas.push_back(l);
  for (const Foto& f : fotos) {
    SCOPED_TRACE(f.nombre);
    EXPECT_GT(fColores(carpeta / (std::string(f.nombre) + ".png")), 8u) << "a scene shows, not a bare cover";
  }
  return r;
}

const std::string kCartas = "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]";
const std::string kMenu = "[+] fCargarMenu: OK [ Menu Instanciado ]";
const std::string kPartida = "[+] fCargarMiniJuego: OK [ Minijuego Instanciado ]";
const std::string kCambio = "[-] fDestructorClase: OK [ Cambio Escena ]";
const std::string kVuelo = "[!] Comienza la partida !!!";
const std::string kFin = "[!] Fin de la partida !!!";

TEST(CoheteRecorrido, TheMouseFliesCardTwoPastTheGoalOnFacilToTheResultsAndBackToTheCards) {
  testing_rig::TempFolder datos;
  const Recorrido r = fJugar(datos, "cohete_meta.txt", 2420,
                             {{600, "meta-instrucciones"},
                              {640, "meta-indicadores"},
                              {700, "meta-mecha"},
                              {760, "meta-despegue"},
                              {850, "meta-vuelo-entrada"},
                              {1000, "meta-vuelo"},
                              {2110, "meta-avion"},
                              {2140, "meta-amerizaje"},
                              {2200, "meta-salpicadura"},
                              {2300, "meta-resultados"},
                              {2415, "meta-vinetas"}},
                             {kCartas, kMenu, kPartida, kCambio, kVuelo, kFin, "pasado", "nivel: 3"});
  EXPECT_EQ(r.vistas, (std::vector<std::string>{kMenu, kMenu, kCartas, kPartida, kCambio, kVuelo, "pasado",
                                                "nivel: 3", kFin, kCartas}));
  // The record of card 2 on "facil": more than the goal in metres alone.
  const std::string record = testing_rig::readText(r.documentos / "n2.txt");
  EXPECT_GT(std::stod(record.substr(0, record.find('/'))), 15000) << record;
  EXPECT_EQ(testing_rig::readText(r.documentos / "opciones.txt"), "facil/1/1/1/0/");
}

TEST(CoheteRecorrido, TheMouseSpendsEveryLifeOnFailedLaunchesAndReachesTheGameOver) {
  testing_rig::TempFolder datos;
  const std::string motor = "[-] Mala potencia: nula!", plano = "[-] Mal Angulo: aprox 0º",
                    empinado = "[-] Mal Angulo: aprox 90º";
  const Recorrido r = fJugar(datos, "cohete_gameover.txt", 1330,
                             {{640, "gameover-motor"},
                              {668, "gameover-motor-fundido"},
                              {904, "gameover-plano"},
                              {1096, "gameover-empinado"},
                              {1236, "gameover-panel"},
                              {1326, "gameover-menu"}},
                             {kCartas, kMenu, kPartida, kCambio, kVuelo, kFin, motor, plano, empinado});
  EXPECT_EQ(r.vistas, (std::vector<std::string>{kMenu, kMenu, kCartas, kPartida, motor, kCambio, plano,
                                                kCambio, empinado, kFin, kMenu}))
      << "two retries, no flight, and the main menu after the game over";
  EXPECT_FALSE(fs::exists(r.documentos / "n2.txt")) << "no results, no record";
}

}  // namespace
