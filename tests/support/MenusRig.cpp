/*
 * Puts the game's globals and screen table in place over a headless rig, and undoes both at the
 * end. The constructor links the built assets into a temporary folder, starts the rig on it, then
 * fills the globals and registers the menus. Tests send touches through the rig and read results
 * from its log, audio channels and save files. The globals and table are shared, so one object
 * must end before the next begins.
 */
#include "tests/support/MenusRig.hpp"

#include "core/Ajustes.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "menus/Registro.hpp"

namespace menus_rig {

namespace fs = std::filesystem;

namespace {

/// A folder that shows every generated asset under its own name and has a documents folder of its own.
std::string activos(const testing_rig::TempFolder& carpeta) {
  // `documents` is left out so that the rig's default documents folder lies in the temporary
  // folder, not behind a link into the build tree.
  for (const auto& e : fs::directory_iterator(fs::path(BRUVELO_BINARY_DIR) / "assets"))
    if (e.path().filename() != "documents")
      fs::create_symlink(e.path(), carpeta.path() / e.path().filename());
  return carpeta.path().string();
}

}  // namespace

// The table is copied before the menus register into it, so the destructor can put it back.
Juego::Juego() : rig(activos(carpeta)), m_tabla(core::pantallas()) {
  core::fReiniciarGlobales();
  core::Globals& g = core::G();
  g.engine = &rig.engine();
  core::Ajustes::fDefinirAjustes();
  g._URL_FULL = core::Ajustes::fAjuste(core::Ajustes::kUrlFull);
  g.sprites = core::cGraficos::nuevo();
  g.sonidosRef = core::cSonidos::nuevo();
  menus::fRegistrarPantallas(core::pantallas());
  rig.engine().log().clear();
}

// This body runs before the members are destroyed, so the globals are reset while the engine still
// exists.
Juego::~Juego() {
  core::fReiniciarGlobales();
  core::G().engine = nullptr;
  core::pantallas() = m_tabla;
}

void Juego::guardar(const std::string& archivo, const std::string& texto) {
  testing_rig::writeText(documentos() / archivo, texto);
}

std::string Juego::leer(const std::string& archivo) {
  return testing_rig::readText(documentos() / archivo);
}

void Juego::pulsar(double x, double y, std::int64_t id) {
  rig.touch(platform::TouchPhase::Began, x, y, id);
  rig.step();
  rig.touch(platform::TouchPhase::Ended, x, y, id);
  rig.step();
}

int Juego::cuantas(const std::string& linea) const {
  int n = 0;
  for (const auto& l : rig.log()) n += l == linea ? 1 : 0;
  return n;
}

// A mark past the end gives an empty list: mark 5 on a log of 3 lines is cut to 3.
std::vector<std::string> Juego::lineasDesde(std::size_t marca) const {
  const auto& log = rig.log();
  return {log.begin() + static_cast<std::ptrdiff_t>(std::min(marca, log.size())), log.end()};
}

std::vector<std::string> Juego::efectos() {
  std::vector<std::string> v;
  for (int c = 1; c <= platform::Audio::kChannels; ++c) {
    const auto e = engine().audio().inspect(c);
    if (e.busy && e.sound.find("musica-principal") == std::string::npos) v.push_back(e.sound);
  }
  return v;
}

// The `cJuego` entry keeps a reference to `construidas`, so the counter must outlive that entry's
// use.
void fPartidasFalsas(int& construidas) {
  core::Pantallas& t = core::pantallas();
  t.cJuego = [&construidas](int nivel, const std::string& minijuego) {
    ++construidas;
    auto p = std::make_shared<PartidaFalsa>();
    p->nivel = nivel;
    p->minijuego = minijuego;
    return p;
  };
  t.cCorrer = [](int, int, int) { return std::make_shared<core::Objeto>(); };
  t.cCohete = [](int, int, int, bool) { return std::make_shared<core::Objeto>(); };
}

}  // namespace menus_rig
