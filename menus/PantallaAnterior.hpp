#pragma once
// What the three screens of the earlier game share (help, end and record): the panel picture
// "fondo_fin.png", shadowed white texts in the language `idioma`, and a touch anywhere that fades the
// picture out over 20 ticks into the main menu.

#include <memory>
#include <string>
#include <vector>

#include "core/cGraficos.hpp"
#include "core/cTexto.hpp"
#include "menus/PantallaMenu.hpp"

namespace menus {

/// One text of a screen: its text, the point of its top-left corner and its size.
struct FilaTexto {
  std::string texto;
  double x, y, tamano;
};

/// Whether the screens speak English: `idioma` 1; any other value is Spanish.
bool fEnIngles();

/// Held in the slot `menu`; nothing in this edition builds one. Every frame handler and the touch
/// listener run under the screen's lifetime.
class PantallaAnterior : public PantallaMenu {
 public:
  /// `lineaSalida` is logged once the fade-out has started.
  PantallaAnterior(const char* lineaSalida, std::shared_ptr<core::cGraficos> sprites);

  std::shared_ptr<core::cGraficos> sprites;  ///< handed to the main menu: with one, it fades in
  std::vector<core::cTexto> textos;          ///< every text, in the order made

 protected:
  /// The picture at (ancho / 2 - 360, 0), the texts' group, and the whole-screen touch.
  void fMontar();
  /// Builds `filas` into `grupo`, hidden while they are made, then raised and shown. `centrados`: each
  /// at (ancho / 2 + x, y) with the centred flag.
  void fFilas(const std::vector<FilaTexto>& filas, bool centrados);
  /// One text in the screens' style, added to `grupo`.
  core::cTexto& fTexto(const FilaTexto& fila, bool centrado);
  /// The screen's own steps when it is left, before its texts go: its colour cycle and extra objects.
  virtual void fAlSalir() {}

 private:
  void fEliminarObjeto();

  const char* m_lineaSalida;
  platform::ListenerId m_toque;
  bool m_dejada = false;
};

}  // namespace menus
