#include "core/Inicio.hpp"

#include "core/Ajustes.hpp"
#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/cAnalytics.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "platform/runtime/Engine.hpp"

namespace core {

void fInicio(platform::Engine& engine) {
  Globals& g = G();
  g.engine = &engine;
  Ajustes::fDefinirAjustes();

  // 1-2. A desktop has no console to clear and no status bar to hide.
  engine.system().hideStatusBar();
  // 3. The store page, then the logical screen.
  g._URL_FULL = Ajustes::fAjuste(Ajustes::kUrlFull);
  g.ancho = platform::System::contentWidth;
  g.alto = platform::System::contentHeight;
  // 4-5.
  g.vidas = 3;
  g.run = false;
  g.fuente = "Arial Black";
  g.fuente_2 = "Brady Bunch Remastered";
  // 6. No screen, no match, no ground speed yet.
  g.logo.reset();
  g.menu.reset();
  g.partida.reset();
  g.velocidadSuelo.reset();
  // 7. The options keep these until the main menu reads the options file.
  g.dificultad = "medio";
  g.musica = g.sonidos = g.vibracion = true;
  g.juegoPasado = false;
  // 8. Nothing waits for the answer.
  cAnalytics::fNuevoEventoGoogle("Iniciado");
  // 9-10.
  g.sprites = cGraficos::nuevo();
  g.sonidosRef = cSonidos::nuevo();
  // 11.
  g.ost = {};
  // 12. The logo screen runs the game on from here.
  if (pantallas().cLogo) g.logo = pantallas().cLogo();
}

}  // namespace core
