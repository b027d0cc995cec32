// A damaged level as a player meets it: a playable card is tapped, the loading screen rises, the
// match object finds its course missing or damaged, and the match does not start: the level cards
// come back on that card and answer again, and the minigame is never built. The same card plays once
// its course is whole again.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Pantallas.hpp"
#include "gameplay/Niveles.hpp"
#include "tests/support/AceptacionRig.hpp"

namespace {

using aceptacion_rig::Partida;
using gameplay::ArchivoNivel;
using gameplay::fModulosNivel;
using menus::cMenu_2;

/// The level modules, put back as they were when the test ends.
class ModulosGuardados {
 public:
  ModulosGuardados() : m_antes(fModulosNivel()) {}
  ~ModulosGuardados() { fModulosNivel() = m_antes; }

 private:
  std::map<std::string, ArchivoNivel> m_antes;
};

/// The minigames' entries counting their builds; a stand-in scene where a minigame has not landed.
struct Escenas {
  Escenas() {
    core::Pantallas& t = core::pantallas();
    t.cCorrer = [this, real = t.cCorrer](int nivel, int nivelReal, int dificultad) -> core::PantallaPtr {
      ++construidas;
      return real ? real(nivel, nivelReal, dificultad) : std::make_shared<core::Objeto>();
    };
    t.cCohete = [this, real = t.cCohete](int nivel, int nivelReal, int dificultad,
                                         bool primeraVez) -> core::PantallaPtr {
      ++construidas;
      return real ? real(nivel, nivelReal, dificultad, primeraVez) : std::make_shared<core::Objeto>();
    };
  }
  int construidas = 0;
};

std::string fDanar(const std::string& texto, const std::string& que, const std::string& por) {
  const auto i = texto.find(que);
  EXPECT_NE(i, std::string::npos) << que;
  std::string r = texto;
  if (i != std::string::npos) r.replace(i, que.size(), por);
  return r;
}

struct Caso {
  const char* why;
  int tarjeta;
  const char* modulo;
  /// The damaged text from the whole one; nothing: the module is gone.
  std::optional<std::string> (*danar)(const std::string&);
  const char* linea;  ///< the loader's line, after "[+] fNuevoNivel: NO [ "
};

const Caso kCasos[] = {
    {"the course is missing", 1, "nivel_correr_3",
     [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
     "nivel_correr_3: no hay tal nivel ]"},
    {"the file is empty", 1, "nivel_correr_3",
     [](const std::string&) -> std::optional<std::string> { return ""; },
     "nivel_correr_3.json: JSON dañado cerca del byte 1 ]"},
    {"the file is cut short", 1, "nivel_correr_3",
     [](const std::string& t) -> std::optional<std::string> { return t.substr(0, t.size() / 2); }, nullptr},
    {"a number written the other way", 1, "nivel_correr_3",
     [](const std::string& t) -> std::optional<std::string> {
       return fDanar(t, "\"y\": 475.3", "\"y\": \"475,3\"");
     },
     "nivel_correr_3.json: elemento 1, campo \"y\": no es un número ]"},
    {"a field the course does not have", 1, "nivel_correr_3",
     [](const std::string& t) -> std::optional<std::string> {
       return fDanar(t, "\"capa\": 0}", "\"capa\": 0, \"peso\": 3}");
     },
     "nivel_correr_3.json: elemento 1, campo \"peso\": campo desconocido ]"},
    {"bytes that are no text", 1, "nivel_correr_3",
     [](const std::string& t) -> std::optional<std::string> {
       return fDanar(t, "alcantarilla_detras", "\xff\xfe\x00\x01");
     },
     nullptr},
    {"a number too large for any", 1, "nivel_correr_3",
     [](const std::string& t) -> std::optional<std::string> { return fDanar(t, "3616.5", "3616e999"); },
     "nivel_correr_3.json: JSON con un número fuera de rango ]"},
    {"the rocket's flight, cut short", 2, "nivel_cohete_1",
     [](const std::string& t) -> std::optional<std::string> { return t.substr(0, t.size() - 3); }, nullptr},
    {"the waterside course without its finish", 3, "nivel_correr_1",
     [](const std::string& t) -> std::optional<std::string> { return fDanar(t, "\"final\"", "\"check\""); },
     nullptr},
};

TEST(AceptacionNiveles, ADamagedCourseStartsNoMatchAndTheCardsComeBackOnItsCard) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    ModulosGuardados guardados;
    Partida p;
    Escenas escenas;
    const ArchivoNivel entero = fModulosNivel().at(c.modulo);
    const auto danado = c.danar(entero.texto);
    if (danado)
      fModulosNivel()[c.modulo].texto = *danado;
    else
      fModulosNivel().erase(c.modulo);

    core::G().menu = cMenu_2::nuevo(c.tarjeta);
    auto tarjetas = p.fPantalla<cMenu_2>();
    ASSERT_TRUE(tarjetas);
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      const std::size_t marca = p.juego.marca();
      p.fTocarTarjeta(*tarjetas, c.tarjeta);
      const auto vuelta = p.fHasta([&] {
        const auto m = p.juego.menu<cMenu_2>();
        return m && m != tarjetas;
      });
      ASSERT_TRUE(vuelta) << "the cards come back";
      std::vector<std::string> lineas;
      for (const auto& l : p.juego.lineasDesde(marca))
        if (l.rfind("[+] fNuevoNivel", 0) == 0) lineas.push_back(l);
      ASSERT_EQ(lineas.size(), 1u) << "one line names the file and what is wrong";
      if (c.linea) {
        EXPECT_EQ(lineas[0], std::string("[+] fNuevoNivel: NO [ ") + c.linea);
      }
      EXPECT_EQ(p.juego.cuantas("[+] Pantalla carga: OK"), vez) << "the loading screen rose";
      EXPECT_EQ(p.juego.cuantas("[-] fDestructorClase: OK [ Instacia Carga Eliminada ]"), vez) << "and went";
      EXPECT_EQ(escenas.construidas, 0) << "no minigame is built";
      EXPECT_TRUE(tarjetas->fondo->isRemoved()) << "the old cards are gone";
      tarjetas = p.fPantalla<cMenu_2>();
      ASSERT_TRUE(tarjetas) << "the new cards take presses";
      EXPECT_EQ(tarjetas->lista.idSeleccion, c.tarjeta) << "on the card that was tapped";
    }
    // Whole again, the same card plays.
    fModulosNivel()[c.modulo] = entero;
    p.fTocarTarjeta(*tarjetas, c.tarjeta);
    EXPECT_TRUE(p.fHasta([&] { return escenas.construidas == 1; }));
  }
}

}  // namespace
