#pragma once
// The records screen: the best score of each of the ten cards in one difficulty column, with their
// sum; a sign turns the column, a delete button clears the column on screen in every record file
// after a confirmation pop-up, and the back button returns to the main menu.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/PantallaMenu.hpp"

namespace menus {

/// The column a difficulty option opens on: its index from 1 and its name on this screen (the middle
/// column is "normal", the name the clearing takes).
struct Columna {
  int indice;
  const char* nombre;
};
Columna fColumnaDeDificultad(const std::string& dificultad);
/// The column after `nombre` when the sign is touched: facil, normal, dificil, then facil again.
const char* fSiguienteColumna(const std::string& nombre);

/// Where a figure of `caracteres` characters lies: each character beyond the first moves it `paso` px
/// left and 2 px down.
struct LugarFigura {
  double x, y;
};
LugarFigura fLugarFigura(double x, double y, std::size_t caracteres, double paso);

/// A stored score as the screen shows it: a whole number, 0 for a field that holds no number.
double fValorRecord(const std::vector<std::string>& record, int columna);

/// Lives in the slot `menu`; built by the main menu's records button.
class cPuntuaciones : public PantallaMenu {
 public:
  cPuntuaciones();

  /// Builds the screen and logs "[-] fCargarPuntuaciones: OK [ Menu Puntuaciones Instanciado]".
  static std::shared_ptr<cPuntuaciones> nuevo();

  void fCargarPuntuaciones();
  /// Clears the column on screen in every record file and shows it as it reads back: "0" in every
  /// figure once cleared.
  void fBorrar();
  /// Leaves for the main menu.
  void fDestructor();

  platform::GroupPtr botones;  ///< the column sign and the delete button
  platform::SpritePtr volver;
  platform::SpritePtr dif;     ///< the column sign
  platform::SpritePtr borrar;  ///< the delete button
  std::string dificultad;      ///< the column on screen: "facil", "normal" or "dificil"
  platform::GroupPtr popup;    ///< the confirmation pop-up; empty while it is closed
  bool popupActivo = false;

  /// `r1` to `r10`: each card's record as stored (easy, middle, hard).
  std::array<std::vector<std::string>, 10> r;
  /// `puntuacionNivel1` to `puntuacionNivel10`, then `puntuacionTotal`: the figures' text groups.
  std::array<platform::GroupPtr, 11> figuras;

  /// The text a figure shows now (0 to 9 the cards, 10 the total).
  std::string fTextoFigura(std::size_t i) const;

 private:
  void fLeerRecords();
  void fCrearFigura(std::size_t i, const std::string& texto);
  void fMostrarColumna();
  /// The figures of the column on screen, read from the records (cards 1 to 10, then the total).
  std::array<std::string, 11> fTextosColumna() const;
  void fTocarSigno(const platform::TouchEvent& t);
  void fAbrirPopup();
  void fCerrarPopup(bool borrando, const platform::ImagePtr& boton);
  void fAtenuar(double gris);

  std::array<std::string, 11> m_textos;
  platform::HandlerId m_respiro;
  double m_angulo = 0;
  std::vector<platform::ImagePtr> m_popupImagenes;
};

}  // namespace menus
