/*
 * Keeps the one table of screen constructors, built empty on first use.
 */
#include "core/Pantallas.hpp"

namespace core {

Pantallas& pantallas() {
  static Pantallas tabla;
  return tabla;
}

}  // namespace core
