#pragma once
// The constructors of the screens the lower layers build without knowing them: the application fills
// this table at start, so that, say, a minigame's teardown can build the main menu. An entry nobody
// filled is empty; a caller that finds it empty builds nothing and logs a line.

#include <functional>
#include <memory>
#include <string>

#include "core/Globals.hpp"

namespace core {

using PantallaPtr = std::shared_ptr<Objeto>;

struct Pantallas {
  // Menus and screens.
  std::function<PantallaPtr()> cLogo;
  std::function<PantallaPtr(bool conFundido)> cMenu;      ///< the main menu; true: with its fade-in
  std::function<PantallaPtr(int vinetaInicial)> cMenu_2;  ///< the level cards on that card
  std::function<PantallaPtr()> cMenu_opciones;
  std::function<PantallaPtr()> cPuntuaciones;
  std::function<PantallaPtr()> cCreditos;
  // The contest and the earlier game's screens, which nothing in this edition opens. `sprites` is
  // handed to the main menu they end in: it fades in unless it is empty.
  std::function<PantallaPtr()> cFinJuego;
  std::function<PantallaPtr(std::shared_ptr<cGraficos> sprites)> cFormulario;
  std::function<PantallaPtr(std::shared_ptr<cGraficos> sprites, const std::string& motivo)> cAyuda;
  std::function<PantallaPtr(std::shared_ptr<cGraficos> sprites, const std::string& motivo)> cFin;
  std::function<PantallaPtr(std::shared_ptr<cGraficos> sprites, const std::string& motivo)> cRecord;

  // The match object and the scenes it builds.
  std::function<PantallaPtr(int nivel, const std::string& minijuego)> cJuego;
  std::function<PantallaPtr(int nivel, int nivelReal, int dificultad)> cCorrer;
  std::function<PantallaPtr(int nivel, int nivelReal, int dificultad, bool primeraVez)> cCohete;
  std::function<PantallaPtr(int nivel, int nivelReal, int dificultad, double potencia, double desviacion)>
      cCohete_2;
  /// The helicopter flight, which no card of this edition starts.
  std::function<PantallaPtr(int nivel, int nivelReal, int dificultad)> cHelicoptero_2;
  /// The older shooting gallery, which nothing starts: a difficulty name and the round's seconds.
  std::function<PantallaPtr(const std::string& dificultad, double segundos)> cDisparo;
  /// The hunt, which no card starts: built as the match object builds a minigame.
  std::function<PantallaPtr(int nivel, int nivelReal, int dificultad)> cDisparos;
};

/// The one table, filled by the application before start-up runs.
Pantallas& pantallas();

}  // namespace core
