#pragma once
// The pictures of the menu buttons: one frame of the buttons' sheet, with its Spanish text.

#include "sheets/DatosHoja.hpp"
#include "tools/Canvas.hpp"

namespace tools {

/// Draws the button that `frame` names over its whole kept content (the caller clips to it); a name
/// the table does not know still gets a plain button carrying that name.
void paintButton(Canvas& c, const sheets::CuadroHoja& frame);

}  // namespace tools
