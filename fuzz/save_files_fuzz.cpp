// The save files under libFuzzer: any bytes as the stored record of every file, read and written by
// each function the game calls. Besides no crash and no sanitizer report: the options always read as
// a difficulty the game knows, a stored number is never lowered (but by a clearing, in its own column
// only), a record's last number that lost its "/" counts as stored, a score of 0 (the screens' read)
// never changes a record file, the other columns of a record are kept as they were stored, and a
// prize once set survives a save of the options.
//
// The input: byte 1 picks the difficulty, bytes 2 to 4 the score, the rest is the record.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Globals.hpp"
#include "core/cIO.hpp"
#include "platform/runtime/Engine.hpp"

namespace {

namespace fs = std::filesystem;
namespace cIO = core::cIO;

platform::Engine* motor = nullptr;
fs::path carpeta;

void comprobar(bool cierto, const char* que) {
  if (cierto) return;
  std::fprintf(stderr, "save files: %s\n", que);
  std::abort();
}

void poner(const std::string& nombre, const std::string& texto) {
  std::ofstream(carpeta / nombre, std::ios::binary) << texto;
}

std::optional<std::string> archivo(const std::string& nombre) {
  std::ifstream in(carpeta / nombre, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// A field as a number the way a player would read it: the whole text, blanks around allowed.
std::optional<double> numero(const std::vector<std::string>& campos, std::size_t i) {
  if (i >= campos.size()) return std::nullopt;
  const char* b = campos[i].c_str();
  char* e = nullptr;
  const double v = std::strtod(b, &e);
  if (e == b) return std::nullopt;
  while (*e == ' ' || (*e >= '\t' && *e <= '\r')) ++e;
  if (*e || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::vector<std::string> campos(const std::string& nombre) {
  return cIO::split(archivo(nombre).value_or(""), '/');
}

/// A record file's fields as a player reads them: a last number whose "/" was lost (a line end after
/// it aside) is a field too.
std::vector<std::string> record(const std::string& nombre) {
  const std::string texto = archivo(nombre).value_or("");
  auto c = cIO::split(texto, '/');
  if (c.size() >= 3) return c;
  const std::size_t fin = texto.rfind('/');
  std::string resto = fin == std::string::npos ? texto : texto.substr(fin + 1);
  while (!resto.empty() && (resto.back() == ' ' || (resto.back() >= '\t' && resto.back() <= '\r')))
    resto.pop_back();
  c.push_back(resto);
  if (!numero(c, c.size() - 1)) c.pop_back();
  return c;
}

/// No stored number of the three columns of `antes` is lowered in `despues`.
void sinBajar(const std::vector<std::string>& antes, const std::vector<std::string>& despues,
              const char* que) {
  for (std::size_t i = 0; i < 3; ++i) {
    const auto a = numero(antes, i);
    if (!a) continue;
    const auto d = numero(despues, i);
    comprobar(d && *d >= *a, que);
  }
}

/// The columns other than `col` that `antes` holds keep their text in `despues`.
void otrasIguales(const std::vector<std::string>& antes, const std::vector<std::string>& despues,
                  std::size_t col, const char* que) {
  for (std::size_t i = 0; i < 3 && i < antes.size(); ++i)
    if (i != col) comprobar(i < despues.size() && despues[i] == antes[i], que);
}

void unaVez(const std::string& texto, const std::string& dificultad, double puntos) {
  core::G().dificultad = dificultad;
  const std::size_t col = dificultad == "facil" ? 0 : dificultad == "dificil" ? 2 : 1;
  for (const char* n : {"opciones.txt", "nivel.txt", "n3.txt", "total.txt", "nivelActual.txt"})
    poner(n, texto);
  const std::vector<std::string> antes = cIO::split(texto, '/');

  // The main menu, the options screen and the level cards.
  const cIO::Opciones o = cIO::fLeerOpciones();
  comprobar(o.dificultad == "facil" || o.dificultad == "medio" || o.dificultad == "dificil",
            "the options read as a difficulty the game does not know");
  comprobar(archivo("opciones.txt") == texto, "reading the options wrote them");
  const int cuenta = cIO::fDesbloquearNivel(0);
  comprobar(cuenta >= 0 && cuenta <= 10, "an unlocked count outside 0 to 10");
  sinBajar(antes, campos("nivel.txt"), "an unlock lowered a count");

  // The records screen's read, then the results' two calls.
  for (const double p : {0.0, puntos}) {
    const auto previoTexto = archivo("n3.txt");
    const auto previo = record("n3.txt");
    cIO::Puntos dados{0, 0, 0};
    (col == 0 ? dados.facil : col == 1 ? dados.medio : dados.dificil) = p;
    const cIO::Records r = cIO::fPuntuacion("n3", dados);
    comprobar(r.antes.has_value(), "a record that was there read as missing");
    comprobar(r.antes == previo, "the record read is not the one stored");
    const auto despues = record("n3.txt");
    sinBajar(previo, despues, "a record was lowered");
    otrasIguales(previo, despues, col, "a record changed another column");
    if (p == 0) comprobar(archivo("n3.txt") == previoTexto, "a score of 0 changed a record file");
    const auto guardado = numero(despues, col);
    if (p > 0) comprobar(guardado && *guardado >= p, "a greater score was not kept");
    comprobar(r.despues == despues, "the record answered is not the one stored");
  }

  // Saving the options keeps a prize that was set.
  const auto premio = numero(cIO::split(*archivo("opciones.txt"), '/'), 4);
  cIO::fGuardarOpciones(o.dificultad, o.musica, o.sonidos, o.vibracion, 0);
  const auto opciones = campos("opciones.txt");
  comprobar(opciones.size() == 5, "the options were not written whole");
  if (premio && *premio != 0) comprobar(numero(opciones, 4).value_or(0) != 0, "a prize was lost");

  // A confirmed clearing of one column: only that column becomes 0.
  const auto total = record("total.txt");
  static const char* const kColumnas[] = {"facil", "normal", "dificil"};
  cIO::fBorrarPuntuacion(kColumnas[col]);
  const auto borrado = record("total.txt");
  comprobar(numero(borrado, col) == 0.0, "a cleared column is not 0");
  otrasIguales(total, borrado, col, "a clearing changed another column");

  // The dormant screens' calls, for their crashes only.
  cIO::fPremio();
  cIO::fcanjearPremio();
  cIO::fGuardarNivelActual(puntos);
  cIO::fGuardarNivelActual(std::nullopt);
  motor->log().clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  carpeta = base / ("bruvelo-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  platform::EngineOptions o;
  o.assetRoot = carpeta.string();
  o.dataDir = carpeta.string();
  o.echoLog = false;
  o.seed = 1;
  static std::unique_ptr<platform::Engine> e =
      std::make_unique<platform::Engine>(platform::makeHeadlessBackend(), o);
  motor = e.get();
  core::G().engine = motor;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  static const char* const kDificultades[] = {"facil", "medio", "dificil", "experto"};
  const std::string dificultad = kDificultades[data[0] % 4];
  const double puntos = static_cast<double>(data[1] | (data[2] << 8) | (data[3] << 16)) / 16;
  unaVez(std::string(reinterpret_cast<const char*>(data) + 4, size - 4), dificultad, puntos);
  return 0;
}
