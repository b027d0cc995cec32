// The level loader under libFuzzer: any bytes as the text of a level module, read by the runner's
// rules and by the flights'. Besides no crash and no sanitizer report: a course that loads is one the
// minigames can use (finite numbers, whole layers, a runner course with its start and finish posts),
// and ordering it and listing its checkpoints work on it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gameplay/DatosNivel.hpp"
#include "gameplay/Niveles.hpp"

namespace {

void comprobar(bool cierto, const char* que) {
  if (cierto) return;
  std::fprintf(stderr, "levels: %s\n", que);
  std::abort();
}

bool finito(const std::optional<double>& v) {
  return !v || std::isfinite(*v);
}

void leer(const std::string& clave, const std::string& texto) {
  auto datos = gameplay::fLeerNivel(clave, "fuzz.json", texto);
  if (!datos) return;
  int inicios = 0, finales = 0;
  for (const gameplay::ElementoNivel& e : *datos) {
    comprobar(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.ancho) && std::isfinite(e.alto),
              "an item with a number that is not finite");
    comprobar(e.ancho >= 0 && e.alto >= 0, "an item of a negative size");
    comprobar(finito(e.tamx) && finito(e.tamy) && finito(e.esperaSecuencia) && finito(e.esperaDisparo),
              "an optional number that is not finite");
    inicios += e.tipo == "inicio" ? 1 : 0;
    finales += e.tipo == "final" ? 1 : 0;
  }
  const bool corredor = gameplay::fEsNivelCorredor(clave);
  if (corredor) comprobar(inicios == 1 && finales == 1, "a runner course without one start and one finish");
  if (corredor)
    gameplay::fOrdenarPorZ(*datos);
  else
    gameplay::fOrdenarPorX(*datos);
  for (const int c : gameplay::fPuntosControl(*datos))
    comprobar(c >= 1 && c <= static_cast<int>(datos->size()), "a checkpoint outside the course");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  leer("correr_1", texto);
  leer("cohete_1", texto);
  return 0;
}
