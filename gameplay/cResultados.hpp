#pragma once
// The results screen that closes a level: the score page in a pop-up panel, the points, the coins
// (x 50) and the lives (x a bonus set by the difficulty) counted up one after the other, the total,
// the card's record kept through the save files with its stamp when beaten, the level-passed event,
// and the panel's button, which runs the minigame's final teardown. That teardown asks the results,
// through `fDestructorClase`, for the card the level cards open on next.
//
// Owned by the minigame (its field `popup`). The count-up is a 1 ms timer re-armed every tick, one a
// frame; it and the fades are under the results' own token.

#include <functional>
#include <memory>
#include <string>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "gameplay/cPopUp.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

/// The bonus of one remaining life on a difficulty: "facil" 1500, "medio" 2500, any other 6000.
double fBonoVida(const std::string& dificultad);
/// The whole part of points + bonus x lives + 50 x coins.
double fTotalResultados(double puntos, double monedas, double vidas, double bono);
/// The card the level cards open on: the next one (at most the tenth) when passed, else the same.
int fSiguienteCarta(int nivel, bool pasado);

/// The count-up as a rule over plain numbers: each tick moves the shown points, coins and lives on.
class ConteoResultados {
 public:
  ConteoResultados(double puntos, double monedas, double vidas);
  /// What one tick changed, for the figures.
  struct Paso {
    bool puntos = false, monedas = false, vidas = false;  ///< the figure shows a new number
    bool x50 = false, bono = false;                       ///< the multiplier fades in
    bool monedasCero = false, vidasCero = false;          ///< a count of 0 shows its zero
    bool fin = false;                                     ///< the count-up is over
  };
  Paso fTick();

  double P, C, L;
  bool lideranMonedas;                        ///< the coins lead when there are more of them than points
  double paso;                                ///< a fortieth of the leading count
  double puntos = 0, monedas = 0, vidas = 0;  ///< shown
  int t = 0;
  int fase = 1;  ///< 1 points, 2 coins, 3 lives, 4 over
};

class cResultados : public core::Objeto, public std::enable_shared_from_this<cResultados> {
 public:
  /// `nivel` is the card (1 to 10), `pasado` whether the level was passed; `funcionSalida` runs on
  /// the button's press, with the panel left up.
  static std::shared_ptr<cResultados> nuevo(double puntos, double monedas, double vidas, int nivel,
                                            bool pasado, std::function<void()> funcionSalida);

  void fCargarResultados();
  /// Builds the figures, starts the count-up and sends the level-passed event; the panel calls it
  /// when its page has come in.
  void fCargarResultados_datos();
  /// Removes the panel and the figures; the card the level cards open on next.
  int fDestructorClase();

  /// The figures, total and stamp; raised over the panel by the panel.
  platform::GroupPtr grupo;
  double puntos = 0, vidas = 0, monedas = 0;
  std::shared_ptr<cPopUp> popup;
  std::function<void()> funcionSalida;
  int nivel = 1;
  bool pasado = false;

  /// The parts of `grupo`, as the game names them (each figure is a text object's group).
  struct Partes {
    platform::GroupPtr puntos, monedas, x50, vidas, x2500, total;
    double puntosX = 550, monedasX = 550, vidasX = 550;
    platform::ImagePtr sello;
  } partes;
  double total = 0;

 private:
  void fTick();
  void fFinal();
  void fRecord();
  platform::GroupPtr fTexto(const std::string& texto, double x, double y, const char* color);

  std::optional<ConteoResultados> m_conteo;
  core::Vida<cResultados> m_vida{*this};
  bool m_destruido = false;
};

}  // namespace gameplay
