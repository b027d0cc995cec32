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

  // A desktop has no log console to clear and no status bar to hide.
  engine.system().hideStatusBar();
  // Every global takes its start value, in the order the game sets them: the store page, the
  // logical screen, the lives and the pause flag, the fonts; no screen, match or ground speed yet; the
  // options keep their defaults until the main menu reads the options file.
  g._URL_FULL = Ajustes::fAjuste(Ajustes::kUrlFull);
  g.ancho = platform::System::contentWidth;
  g.alto = platform::System::contentHeight;
  g.vidas = 3;
  g.run = false;
  g.fuente = "Arial Black";
  g.fuente_2 = "Brady Bunch Remastered";
  g.logo.reset();
  g.menu.reset();
  g.partida.reset();
  g.velocidadSuelo.reset();
  g.dificultad = "medio";
  g.musica = g.sonidos = g.vibracion = true;
  g.juegoPasado = false;
  // The start event goes out before the services are built; nothing waits for its answer.
  cAnalytics::fNuevoEventoGoogle("Iniciado");
  g.sprites = cGraficos::nuevo();
  g.sonidosRef = cSonidos::nuevo();
  g.ost = {};
  // The logo screen runs the game on from here, on events.
  if (pantallas().cLogo) g.logo = pantallas().cLogo();
}

}  // namespace core
