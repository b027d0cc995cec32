#pragma once
// The level cards: ten comic panels on a slanted list that the player drags, throws and lets snap. A
// tap on the selected card starts the match of one of the first three, or opens the store page for
// the other seven; the back button returns to the main menu.

#include <memory>
#include <string>
#include <vector>

#include "gameplay/cCarga.hpp"
#include "menus/MovimientoLista.hpp"
#include "menus/PantallaMenu.hpp"

namespace menus {

/// One card of `listaVinetas`.
struct DatosVineta {
  const char* clase;   ///< the minigame's key
  const char* vineta;  ///< the panel picture under "vinetas/"
  int texto;           ///< the number of the card's art, which picks its title
  bool demo;           ///< true for the three cards that play
};

/// The ten cards, position 1 at the top of the list.
const std::vector<DatosVineta>& listaVinetas();
/// The shown title of the card art `texto` (1 to 10).
const char* fTituloVineta(int texto);

/// Lives in the slot `menu`; while a match it started plays, `menu` keeps it, inert.
class cMenu_2 : public PantallaMenu {
 public:
  explicit cMenu_2(int vinetaInicial);

  /// Builds the screen on the card `vinetaInicial` (2 to 10; anything else is card 1) and logs
  /// "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]".
  static std::shared_ptr<cMenu_2> nuevo(int vinetaInicial);

  void fCargarMenu();
  /// "menu" returns to the main menu; any other destination starts the match for the card key `clase`.
  void fDestructorClase(const std::string& destino, const std::string& clase);

  /// Whether the minigame a playable card names can be built now (its constructors are in the table).
  static bool fMinijuegoDisponible(const std::string& clase);

  struct Vineta {
    int posicion = 0;
    platform::GroupPtr grupo;
    platform::ImagePtr marco;    ///< the frame, hidden on a locked card
    platform::ImagePtr panel;    ///< the comic panel
    platform::ImagePtr candado;  ///< the padlock, only on a locked card
    platform::GroupPtr textos;   ///< both texts, the name then the title
  };

  platform::GroupPtr grupoVolver;  ///< the back button's group
  platform::SpritePtr volver;
  platform::RectPtr captura;  ///< the list's touch catcher
  std::vector<Vineta> vinetas;
  std::shared_ptr<gameplay::cCarga> carga;  ///< the loading screen while a match is being built
  bool fin = false;                         ///< the screen is leaving
  int vinetaDesbloqueada = 0;
  int touchId = 0;  ///< the card on which the current touch began
  lista::EstadoLista lista;

 private:
  void fCrearVineta(int posicion);
  void fTocarVineta(const Vineta& v, const platform::TouchEvent& t);
  void fPulsoVineta(const platform::GroupPtr& carta, const std::string& clase);
  void fTocarLista(const platform::TouchEvent& t);
  void fPaso(std::size_t corrida);
  void fColocarLista();

  int m_vinetaInicial;
  std::vector<platform::HandlerId> m_pasos;  ///< one step per card
  platform::TimerId m_pulsoVineta;
  int m_ticksVineta = 0;
};

}  // namespace menus
