// The recorded playthroughs of tests/scripts/, replayed by the headless runner in-process as the
// program runs them (--headless --seed 1 --input SCRIPT --screenshot F:FILE): the walk through every
// menu screen, cards 1 and 3 to the finish and to game over, card 2 past the goal and to game over.
// Each one checks the log lines it must write, in order, what it leaves in the documents folder, and
// a few golden pixels of its screenshots; and each is played twice, to show that the same seed and
// script give the same screenshots, pixel for pixel. The first replay's screenshots stay in the build
// tree to be looked at (menus-recorrido/, corredor-guiones/, cohete-recorrido/).
//
// The golden pixels sit on what the art does not redraw: the pop-up panels and their buttons, the
// interface's texts, the menus' buttons and the level cards' titles; none on the newspaper frame, the
// hero of the main menu, game-over and credits pictures, or the runner's and rocket's heroes. Each
// lies inside a patch of one colour (a letter's stroke at its middle, a button well inside its edge),
// and takes a few levels either way, so that a nudge of the art's shading or a letter's edge does not
// move it.
//
// To record the runner's games again (after a change to the game's timing): BRUVELO_GRABAR_GUIONES=1
// and run this test; it writes corredor_*.txt before it replays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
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
#include "tests/support/TestRig.hpp"

namespace {

namespace fs = std::filesystem;

struct Foto {
  int frame;
  std::string nombre;
};

/// A golden pixel: its screenshot, where, its colour (0xRRGGBB) and what it sits on.
struct Pixel {
  const char* foto;
  int x, y;
  unsigned rgb;
  const char* sobre;
};

/// What a replay left: its log and its documents folder.
struct Partida {
  std::vector<std::string> log;
  fs::path documentos;
  int cuantas(const std::string& linea) const {
    return static_cast<int>(std::count(log.begin(), log.end(), linea));
  }
};

/// A recorded game of the runner, written again with BRUVELO_GRABAR_GUIONES.
struct Grabacion {
  int carta;
  bool salta;  ///< the scripted player jumps; otherwise the hero runs untouched to the game over
};

struct Recorrido {
  const char* nombre;
  const char* guion;    ///< under tests/scripts/
  const char* carpeta;  ///< of the screenshots, under the build tree
  int frames;           ///< 0: 60 after the script's last touch
  std::vector<Foto> fotos;
  /// With `cada`, one more screenshot every `cada` frames from `desde`, named "frame-N".
  int desde = 0, cada = 0;
  std::vector<Pixel> pixeles;
  /// The log lines among these, in the order they come.
  std::vector<std::string> secuencia;
  std::function<void(const Partida&)> comprobar;
  std::optional<Grabacion> grabacion;
};

void PrintTo(const Recorrido& r, std::ostream* os) {
  *os << r.guion;
}

// The log lines the playthroughs look for.
const std::string kLogo = "[+] cLogo.new: OK [ Pantalla Logo Cargada ]";
const std::string kMenu = "[+] fCargarMenu: OK [ Menu Instanciado ]";
const std::string kOpciones = "[+] fCargarMenu: OK [ Menu Opciones Instanciado ]";
const std::string kCreditos = "[+] Pantalla creditos: OK";
const std::string kRecords = "[-] fCargarPuntuaciones: OK [ Menu Puntuaciones Instanciado]";
const std::string kCartas = "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]";
const std::string kPartida = "[+] fCargarMiniJuego: OK [ Minijuego Instanciado ]";
const std::string kCambio = "[-] fDestructorClase: OK [ Cambio Escena ]";
const std::string kVuelo = "[!] Comienza la partida !!!";
const std::string kFin = "[!] Fin de la partida !!!";
const std::string kMeta = "[+] Nivel superado: OK [ Alcazando CheckPoint Final ]";
const std::string kVuelta = "    - Return: .. [ Volviendo Check-Point ]";
const std::string kPalmo = "[+] Bruvelo palmo: OK [ Vidas Gastadas ]";
const std::string kMotor = "[-] Mala potencia: nula!";
const std::string kPlano = "[-] Mal Angulo: aprox 0º";
const std::string kEmpinado = "[-] Mal Angulo: aprox 90º";

/// The frame of the script's last touch.
int fUltimoFrame(const fs::path& guion) {
  int ultimo = 0;
  std::istringstream in(testing_rig::readText(guion));
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] != '#') ultimo = std::max(ultimo, std::stoi(l));
  return ultimo;
}

/// How many colours a screenshot holds, on a coarse grid (a screen under its cover holds one or two).
std::size_t fColores(const testing_rig::Screen& s) {
  std::set<unsigned> vistos;
  for (int y = 0; y < s.height; y += 4)
    for (int x = 0; x < s.width; x += 4) vistos.insert(s.at(x, y));
  return vistos.size();
}

/// Plays the script once, as the program does, with its screenshots into `fotos`.
Partida fReproducir(const Recorrido& r, const std::vector<Foto>& lista, int frames, const fs::path& fotos,
                    const testing_rig::TempFolder& datos) {
  testing_rig::ScopedEnv activos("BRUVELO_ASSETS", std::string(BRUVELO_BINARY_DIR) + "/assets");
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  const core::Pantallas tabla = core::pantallas();
  fs::remove_all(fotos);
  fs::create_directories(fotos);
  app::Options o;
  o.headless = true;
  o.frames = frames;
  o.seed = 1;
  o.dataDir = (datos.path() / "documentos").string();
  o.inputFile = (fs::path(BRUVELO_SOURCE_DIR) / "tests" / "scripts" / r.guion).string();
  o.logFile = (datos.path() / "partida.log").string();
  for (const Foto& f : lista)
    o.screenshots.push_back({static_cast<std::uint64_t>(f.frame), (fotos / (f.nombre + ".png")).string()});
  EXPECT_EQ(app::run(o), 0);
  core::pantallas() = tabla;

  Partida p;
  p.documentos = datos.path() / "documentos";
  std::ifstream in(o.logFile);
  for (std::string l; std::getline(in, l);) p.log.push_back(l);
  return p;
}

class AceptacionRecorridos : public ::testing::TestWithParam<Recorrido> {};

TEST_P(AceptacionRecorridos, TheRecordedGameReplaysTwiceWithItsLogLinesAndTheSameGoldenScreenshots) {
  const Recorrido& r = GetParam();
  const fs::path guion = fs::path(BRUVELO_SOURCE_DIR) / "tests" / "scripts" / r.guion;
  if (r.grabacion && std::getenv("BRUVELO_GRABAR_GUIONES")) {
    testing_rig::TempFolder carpeta;
    const auto p =
        jugador_corredor::fJugar(r.grabacion->carta, "medio", 1, carpeta.path(), r.grabacion->salta);
    ASSERT_EQ(p.meta, r.grabacion->salta);
    std::ofstream(guion) << jugador_corredor::fGuion(p, r.grabacion->carta, "medio", 1);
  }
  const int frames = r.frames ? r.frames : fUltimoFrame(guion) + 60;
  std::vector<Foto> lista = r.fotos;
  for (int f = r.desde; r.cada && f < frames; f += r.cada) lista.push_back({f, "frame-" + std::to_string(f)});

  const fs::path fotos = fs::path(BRUVELO_BINARY_DIR) / r.carpeta;
  testing_rig::TempFolder datos, otros, otrasFotos;
  const Partida p = fReproducir(r, lista, frames, fotos, datos);
  const Partida otra = fReproducir(r, lista, frames, otrasFotos.path(), otros);

  const std::set<std::string> vigiladas(r.secuencia.begin(), r.secuencia.end());
  std::vector<std::string> vistas;
  for (const auto& l : p.log)
    if (vigiladas.count(l)) vistas.push_back(l);
  EXPECT_EQ(vistas, r.secuencia);
  EXPECT_EQ(p.log, otra.log) << "the second replay logged another game";
  if (r.comprobar) r.comprobar(p);

  for (const Foto& f : lista) {
    SCOPED_TRACE(f.nombre);
    const testing_rig::Screen s = testing_rig::readScreen((fotos / (f.nombre + ".png")).string());
    ASSERT_EQ(s.width, 960);
    ASSERT_EQ(s.height, 640);
    EXPECT_GT(fColores(s), 8u) << "a screen shows, not a bare cover";
    const testing_rig::Screen t = testing_rig::readScreen((otrasFotos.path() / (f.nombre + ".png")).string());
    EXPECT_TRUE(s.pixels == t.pixels) << "the second replay drew another picture";
    for (const Pixel& g : r.pixeles) {
      if (f.nombre != g.foto) continue;
      SCOPED_TRACE(g.sobre);
      const unsigned v = s.at(g.x, g.y);
      EXPECT_NEAR(testing_rig::red(v), static_cast<int>((g.rgb >> 16) & 0xFF), 6) << g.x << "," << g.y;
      EXPECT_NEAR(testing_rig::green(v), static_cast<int>((g.rgb >> 8) & 0xFF), 6) << g.x << "," << g.y;
      EXPECT_NEAR(testing_rig::blue(v), static_cast<int>(g.rgb & 0xFF), 6) << g.x << "," << g.y;
    }
  }
  for (const Pixel& g : r.pixeles)
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(), [&](const Foto& f) { return f.nombre == g.foto; }))
        << "no screenshot " << g.foto;
}

/// The runner's whole game to the finish: no life lost, the results hand over the next card.
std::function<void(const Partida&)> fMeta(int siguiente) {
  return [siguiente](const Partida& p) {
    EXPECT_EQ(p.cuantas(kMeta), 1);
    EXPECT_EQ(p.cuantas(kVuelta), 0) << "no life lost";
    EXPECT_EQ(p.cuantas("nivel: " + std::to_string(siguiente)), 1) << "the results hand over the next card";
    EXPECT_EQ(p.cuantas(kFin), 1);
    ASSERT_FALSE(p.log.empty());
    EXPECT_EQ(p.log.back(), kCartas);
  };
}

/// The runner's hero who never jumps, on "medio": six lives, a rewind for each but the last.
void fSinSaltar(const Partida& p) {
  EXPECT_EQ(p.cuantas(kMeta), 0);
  EXPECT_EQ(p.cuantas(kPalmo), 1);
  EXPECT_EQ(p.cuantas(kVuelta), 5) << "one rewind for each life but the last";
  EXPECT_EQ(p.cuantas(kFin), 1);
  ASSERT_FALSE(p.log.empty());
  EXPECT_EQ(p.log.back(), kMenu);
  EXPECT_FALSE(fs::exists(p.documentos / "n1.txt")) << "no results, no record";
  EXPECT_FALSE(fs::exists(p.documentos / "n3.txt"));
}

/// The runner's intro and results panels, the same on both cards, and the card's own pixels.
std::vector<Pixel> fPanelesCorredor(std::vector<Pixel> mas) {
  std::vector<Pixel> v = {
      {"intro", 720, 600, 0xBD2534, "the intro panel's OK button"},
      {"intro", 92, 417, 0xF6F1E5, "the pop-up card"},
      {"resultados", 720, 600, 0xBD2534, "the results' OK button"},
      {"resultados", 636, 385, 0x3B3A38, "a figure of the total"},
      {"resultados", 467, 316, 0xC64852, "the x2500 bonus of a life on medio"},
      {"tarjetas", 780, 90, 0xBD2534, "the cards' back button"},
  };
  v.insert(v.end(), mas.begin(), mas.end());
  return v;
}

/// The game-over panel and the main menu after it.
std::vector<Pixel> fGameOver(const char* panel, const char* menu) {
  return {{panel, 560, 591, 0xBD2534, "the game-over panel's Continuar button"},
          {panel, 615, 558, 0xFFFFFF, "a letter of its CONTINUAR"},
          {panel, 92, 417, 0xF6F1E5, "the pop-up card"},
          {menu, 650, 150, 0xBD2534, "the main menu's play button"},
          {menu, 712, 110, 0xFFFFFF, "the J of its JUGAR"}};
}

/// The screens of a runner's game: its card's key, then the finish and the next card, or the game over.
std::vector<std::string> fSecuenciaCorredor(const std::string& clave, std::optional<int> siguiente) {
  if (siguiente)
    return {kLogo, kMenu,  kCartas, clave, kPartida, kMeta, "nivel: " + std::to_string(*siguiente),
            kFin,  kCartas};
  return {kLogo, kMenu, kCartas, clave, kPartida, kPalmo, kFin, kMenu};
}

const Recorrido kRecorridos[] = {
    {"Menus",
     "menus_recorrido.txt",
     "menus-recorrido",
     545,
     {{60, "logo-vusquel"},
      {170, "logo-bruvelo"},
      {245, "menu-entrando"},
      {285, "opciones"},
      {300, "opciones-saliendo"},
      {330, "creditos"},
      {375, "menu"},
      {415, "puntuaciones"},
      {450, "menu-saliendo"},
      {495, "vinetas"},
      {540, "menu-final"}},
     0,
     0,
     {{"logo-vusquel", 5, 5, 0xE6E6E6, "the logo screen's light-grey ground"},
      {"opciones", 800, 80, 0xBD2534, "the options' back button"},
      {"opciones", 259, 406, 0xBD2534, "the M of MEDIO, the difficulty the options show"},
      {"puntuaciones", 548, 572, 0xBD2534, "the records' delete button"},
      {"puntuaciones", 78, 255, 0xFFFFFF, "the column sign's MEDIO"},
      {"vinetas", 376, 150, 0x2B2B2B, "the title LA LEY of card 1"},
      {"vinetas", 140, 232, 0xC34854, "the BRUVELO of card 1's title"},
      {"vinetas", 780, 90, 0xBD2534, "the cards' back button"},
      {"menu-final", 650, 150, 0xBD2534, "the main menu's play button"},
      {"menu-final", 712, 110, 0xFFFFFF, "the J of its JUGAR"},
      {"menu-final", 544, 380, 0xBD2534, "the records button"}},
     {kLogo, kMenu, kOpciones, kCreditos, kMenu, kRecords, kMenu, kCartas, kMenu},
     [](const Partida& p) {
       EXPECT_EQ(testing_rig::readText(p.documentos / "opciones.txt"), "medio/1/1/1/0/")
           << "the options were saved on the way out of the options screen";
     },
     std::nullopt},
    {"Carta1Meta",
     "corredor_carta1.txt",
     "corredor-guiones/corredor_carta1",
     0,
     {{372, "intro"}, {2570, "resultados"}, {2629, "tarjetas"}},
     700,
     600,
     fPanelesCorredor({{"tarjetas", 372, 152, 0x2B2B2B, "the title SPUTNIK of card 2, the next one"}}),
     fSecuenciaCorredor("carcel", 2),
     fMeta(2),
     Grabacion{1, true}},
    {"Carta3Meta",
     "corredor_carta3.txt",
     "corredor-guiones/corredor_carta3",
     0,
     {{462, "intro"}, {2690, "resultados"}, {2749, "tarjetas"}},
     700,
     600,
     fPanelesCorredor({{"tarjetas", 97, 383, 0xF4C242, "the padlock of card 4, the next one"}}),
     fSecuenciaCorredor("correr", 4),
     fMeta(4),
     Grabacion{3, true}},
    {"Carta1GameOver",
     "corredor_gameover_carta1.txt",
     "corredor-guiones/corredor_gameover_carta1",
     0,
     {{2027, "gameover"}, {2086, "menu"}},
     700,
     600,
     fGameOver("gameover", "menu"),
     fSecuenciaCorredor("carcel", std::nullopt),
     fSinSaltar,
     Grabacion{1, false}},
    {"Carta3GameOver",
     "corredor_gameover_carta3.txt",
     "corredor-guiones/corredor_gameover_carta3",
     0,
     {{2161, "gameover"}, {2219, "menu"}},
     700,
     600,
     fGameOver("gameover", "menu"),
     fSecuenciaCorredor("correr", std::nullopt),
     fSinSaltar,
     Grabacion{3, false}},
    {"Carta2Meta",
     "cohete_meta.txt",
     "cohete-recorrido/meta",
     2420,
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
      {2335, "meta-resultados-ok"},
      {2415, "meta-vinetas"}},
     0,
     0,
     {{"meta-instrucciones", 160, 464, 0xF6F1E5, "the instructions' pop-up card"},
      {"meta-indicadores", 70, 520, 0xF6B042, "the lowest power cell, full"},
      {"meta-indicadores", 300, 250, 0x94BA78, "the good range of the angle gauge"},
      {"meta-resultados-ok", 720, 600, 0xBD2534, "the results' OK button"},
      {"meta-resultados-ok", 636, 386, 0x3B3A38, "a figure of the total"},
      {"meta-resultados-ok", 474, 317, 0xC64852, "the x1500 bonus of a life on facil"},
      {"meta-vinetas", 441, 125, 0x2B2B2B, "the title PESCANDO of card 3, the next one"},
      {"meta-vinetas", 780, 90, 0xBD2534, "the cards' back button"}},
     {kMenu, kMenu, kCartas, kPartida, kCambio, kVuelo, "pasado", "nivel: 3", kFin, kCartas},
     [](const Partida& p) {
       // The record of card 2 on "facil": more than the goal in metres alone.
       const std::string record = testing_rig::readText(p.documentos / "n2.txt");
       EXPECT_GT(std::stod(record.substr(0, record.find('/'))), 15000) << record;
       EXPECT_EQ(testing_rig::readText(p.documentos / "opciones.txt"), "facil/1/1/1/0/");
     },
     std::nullopt},
    {"Carta2GameOver",
     "cohete_gameover.txt",
     "cohete-recorrido/gameover",
     1330,
     {{640, "gameover-motor"},
      {668, "gameover-motor-fundido"},
      {904, "gameover-plano"},
      {1096, "gameover-empinado"},
      {1236, "gameover-panel"},
      {1247, "gameover-continuar"},
      {1326, "gameover-menu"}},
     0,
     0,
     fGameOver("gameover-continuar", "gameover-menu"),
     // Two retries, no flight, and the main menu after the game over.
     {kMenu, kMenu, kCartas, kPartida, kMotor, kCambio, kPlano, kCambio, kEmpinado, kFin, kMenu},
     [](const Partida& p) {
       EXPECT_EQ(p.cuantas(kVuelo), 0) << "no flight";
       EXPECT_FALSE(fs::exists(p.documentos / "n2.txt")) << "no results, no record";
     },
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Guiones, AceptacionRecorridos, ::testing::ValuesIn(kRecorridos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
