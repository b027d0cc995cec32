// The headless runner plays the walk through the menus in tests/scripts/menus_recorrido.txt, with
// the mouse as the finger, from the logo to the main menu and through every screen back to it. The
// screenshots stay in the build tree (menus-recorrido/) to be looked at.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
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

namespace {

namespace fs = std::filesystem;

/// The screenshots of the walk: the frame and the name of each.
struct Foto {
  int frame;
  const char* nombre;
};
const Foto kFotos[] = {
    {60, "logo-vusquel"},       {170, "logo-bruvelo"}, {245, "menu-entrando"}, {285, "opciones"},
    {300, "opciones-saliendo"}, {330, "creditos"},     {375, "menu"},          {415, "puntuaciones"},
    {450, "menu-saliendo"},     {495, "vinetas"},      {540, "menu-final"},
};

/// How many colours the picture holds (a screen under its cover holds one or two).
std::size_t colores(const fs::path& png) {
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  std::set<Uint32> vistos;
  for (int y = 0; y < s->h; y += 4)
    for (int x = 0; x < s->w; x += 4)
      vistos.insert(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
  const bool tamano = s->w == 960 && s->h == 640;
  SDL_FreeSurface(s);
  return tamano ? vistos.size() : 0;
}

TEST(MenusRecorrido, TheMouseWalksFromTheLogoThroughEveryScreenBackToTheMainMenu) {
  testing_rig::TempFolder datos;
  const fs::path fotos = fs::path(BRUVELO_BINARY_DIR) / "menus-recorrido";
  fs::remove_all(fotos);
  fs::create_directories(fotos);
  testing_rig::ScopedEnv activos("BRUVELO_ASSETS", std::string(BRUVELO_BINARY_DIR) + "/assets");
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  const core::Pantallas tabla = core::pantallas();

  app::Options o;
  o.headless = true;
  o.frames = 545;
  o.seed = 1;
  o.dataDir = (datos.path() / "documentos").string();
  o.inputFile = std::string(BRUVELO_SOURCE_DIR) + "/tests/scripts/menus_recorrido.txt";
  o.logFile = (datos.path() / "recorrido.log").string();
  for (const Foto& f : kFotos)
    o.screenshots.push_back(
        {static_cast<std::uint64_t>(f.frame), (fotos / (std::string(f.nombre) + ".png")).string()});
  EXPECT_EQ(app::run(o), 0);
  core::pantallas() = tabla;

  // The screens come one after the other, each built once.
  std::vector<std::string> pantallas;
  std::ifstream log(o.logFile);
  for (std::string l; std::getline(log, l);) {
    static const std::set<std::string> kConstruidas = {
        "[+] cLogo.new: OK [ Pantalla Logo Cargada ]",
        "[+] fCargarMenu: OK [ Menu Instanciado ]",
        "[+] fCargarMenu: OK [ Menu Opciones Instanciado ]",
        "[+] Pantalla creditos: OK",
        "[-] fCargarPuntuaciones: OK [ Menu Puntuaciones Instanciado]",
        "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]",
    };
    if (kConstruidas.count(l)) pantallas.push_back(l);
  }
  const std::string menu = "[+] fCargarMenu: OK [ Menu Instanciado ]";
  EXPECT_EQ(pantallas, (std::vector<std::string>{
                           "[+] cLogo.new: OK [ Pantalla Logo Cargada ]", menu,
                           "[+] fCargarMenu: OK [ Menu Opciones Instanciado ]", "[+] Pantalla creditos: OK",
                           menu, "[-] fCargarPuntuaciones: OK [ Menu Puntuaciones Instanciado]", menu,
                           "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]", menu}));
  EXPECT_EQ(testing_rig::readText(datos.path() / "documentos" / "opciones.txt"), "medio/1/1/1/0/")
      << "the options were saved on the way out of the options screen";

  for (const Foto& f : kFotos) {
    SCOPED_TRACE(f.nombre);
    EXPECT_GT(colores(fotos / (std::string(f.nombre) + ".png")), 8u) << "a screen shows, not a bare cover";
  }
}

}  // namespace
