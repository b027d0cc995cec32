// The save files as a player meets them, from start-up through the main menu, the options, the level
// cards, a passed level's results and the records screen: every file missing, empty, truncated, with
// a field that is no number, with extra fields, unreadable, in a documents folder that cannot be
// made or written, and with writes that fail at each step. The game plays through every screen, shows
// the defaults for what is damaged and what is stored for what is intact, and never stores a smaller
// record over a larger one.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/cResultados.hpp"
#include "tests/support/AceptacionRig.hpp"
#include "tests/support/FileFaults.hpp"

namespace {

namespace fs = std::filesystem;
using aceptacion_rig::Partida;
using file_faults::FileFaults;
using file_faults::Step;
using Archivos = std::map<std::string, std::optional<std::string>>;

/// What the player saw on the way.
struct Visto {
  std::string opciones;  ///< the option pictures
  int desbloqueadas = 0, candados = 0;
  std::string partida;               ///< the runner as the match built it, and the lives
  bool sello = false;                ///< the results' record stamp
  int siguiente = 0;                 ///< the card the level cards came back on
  std::vector<std::string> records;  ///< the records screen after the results
};

/// Start-up, the options and back, the level cards, card 1's match (a stand-in runner), passed with
/// 1000 points: its results, and the level cards the runner's teardown builds; back to the main menu,
/// the records.
void fJugar(Partida& p, Visto& v) {
  core::pantallas().cCorrer = [&v](int nivel, int nivelReal, int dificultad) {
    v.partida = "cCorrer " + std::to_string(nivel) + " " + std::to_string(nivelReal) + " " +
                std::to_string(dificultad) + ", vidas " + std::to_string(core::G().vidas);
    return std::make_shared<core::Objeto>();
  };
  ASSERT_TRUE(p.fArrancar()) << "the main menu comes up";
  const auto opciones = p.fAOpciones();
  ASSERT_TRUE(opciones);
  v.opciones = Partida::fOpcionesVistas(*opciones);
  ASSERT_TRUE(p.fVolver());
  const auto tarjetas = p.fATarjetas();
  ASSERT_TRUE(tarjetas);
  v.desbloqueadas = tarjetas->vinetaDesbloqueada;
  v.candados = Partida::fCandados(*tarjetas);
  p.fTocarTarjeta(*tarjetas, 1);
  ASSERT_TRUE(p.fHasta([&] { return !v.partida.empty(); })) << "the match starts";

  // The runner's finish: its results, then its final teardown's level cards.
  const auto resultados = gameplay::cResultados::nuevo(1000, 0, 0, 1, true, [] {});
  ASSERT_TRUE(p.fHasta([&] { return resultados->popup->pulsacionOk; }, 400)) << "the button comes in";
  v.sello = resultados->partes.sello->alpha == 1;
  core::G().partida.reset();
  core::G().menu = core::pantallas().cMenu_2(resultados->fDestructorClase());
  const auto siguientes = p.fPantalla<menus::cMenu_2>();
  ASSERT_TRUE(siguientes);
  v.siguiente = siguientes->lista.idSeleccion;

  ASSERT_TRUE(p.fVolver());
  const auto records = p.fARecords();
  ASSERT_TRUE(records);
  v.records = Partida::fRecordsVistos(*records);
  ASSERT_TRUE(p.fVolver());
}

/// Cards 1 to 10 hold i x 100, i x 1000 and i x 10000; the unlocks 5, 4 and 3; the options facil,
/// music off, sounds on, vibration off and a prize earned.
Archivos fIntactos() {
  Archivos a;
  a["opciones.txt"] = "facil/0/1/0/1/";
  a["nivel.txt"] = "5/4/3/";
  for (int i = 1; i <= 10; ++i)
    a["n" + std::to_string(i) + ".txt"] =
        std::to_string(i * 100) + "/" + std::to_string(i * 1000) + "/" + std::to_string(i * 10000) + "/";
  a["total.txt"] = "7/7/7/";
  return a;
}

/// The files as they are, `cambios` put over them (nothing: the file is not there).
Archivos fCon(Archivos base, const Archivos& cambios) {
  for (const auto& [nombre, texto] : cambios) base[nombre] = texto;
  return base;
}

/// A column of figures for cards 1 to 10 and their total; `cartas` gives a card's figure in place of
/// i x `unidad`.
std::vector<std::string> fColumna(int unidad, const std::map<int, int>& cartas = {}) {
  std::vector<std::string> v;
  int total = 0;
  for (int i = 1; i <= 10; ++i) {
    const auto carta = cartas.find(i);
    const int valor = carta != cartas.end() ? carta->second : i * unidad;
    total += valor;
    v.push_back(std::to_string(valor));
  }
  v.push_back(std::to_string(total));
  return v;
}

void fPoner(Partida& p, const Archivos& archivos) {
  for (const auto& [nombre, texto] : archivos)
    if (texto) p.juego.guardar(nombre, *texto);
}

void fComprobarArchivos(Partida& p, const Archivos& esperados) {
  for (const auto& [nombre, texto] : esperados) EXPECT_EQ(p.fArchivo(nombre), texto) << nombre;
  if (!fs::is_directory(p.juego.documentos())) return;
  for (const auto& e : fs::directory_iterator(p.juego.documentos())) {
    const std::string nombre = e.path().filename().string();
    EXPECT_TRUE(esperados.count(nombre)) << "a file nobody asked for: " << nombre;
  }
}

const std::string kPorDefecto = "medio musicaOn sonidoOn vibracionOn";

struct Caso {
  const char* why;
  Archivos guardados;  ///< before start-up
  std::string opciones;
  int desbloqueadas;
  bool sello;
  std::vector<std::string> records;
  Archivos despues;
};

/// Plays the case; `preparar` runs once the files are laid out, `despues` once the records are seen.
void fProbar(const Caso& c, const std::function<void(Partida&)>& preparar = {},
             const std::function<void(Partida&)>& despues = {}) {
  SCOPED_TRACE(c.why);
  Partida p;
  fPoner(p, c.guardados);
  if (preparar) preparar(p);
  Visto v;
  fJugar(p, v);
  EXPECT_EQ(v.opciones, c.opciones);
  EXPECT_EQ(v.desbloqueadas, c.desbloqueadas);
  EXPECT_EQ(v.candados, 10 - c.desbloqueadas);
  // The match plays at the difficulty the options screen showed.
  const std::string dificultad = c.opciones.substr(0, c.opciones.find(' '));
  EXPECT_EQ(v.partida, dificultad == "facil"   ? "cCorrer 3 1 1, vidas 9"
                       : dificultad == "medio" ? "cCorrer 3 1 2, vidas 6"
                                               : "cCorrer 3 1 3, vidas 3");
  EXPECT_EQ(v.sello, c.sello);
  EXPECT_EQ(v.siguiente, 2) << "the level cards come back on the next card";
  EXPECT_EQ(v.records, c.records);
  fComprobarArchivos(p, c.despues);
  if (despues) despues(p);
}

TEST(AceptacionGuardados, IntactFilesShowWhatTheyHoldAndABeatenRecordIsKept) {
  fProbar({"every file intact", fIntactos(), "facil musicaOff sonidoOn vibracionOff", 5, true,
           fColumna(100, {{1, 1000}}), fCon(fIntactos(), {{"n1.txt", "1000/1000/10000/"}})});
}

TEST(AceptacionGuardados, AFirstStartMakesTheDefaults) {
  Archivos despues{{"opciones.txt", "medio/1/1/1/0/"}, {"nivel.txt", "3/3/3/"}};
  for (int i = 1; i <= 10; ++i) despues["n" + std::to_string(i) + ".txt"] = i == 1 ? "0/1000/0/" : "0/0/0/";
  fProbar({"nothing stored", {}, kPorDefecto, 3, true, fColumna(0, {{1, 1000}}), despues});
}

TEST(AceptacionGuardados, DamagedContentShowsDefaultsForWhatIsDamagedAndKeepsWhatIsIntact) {
  // Every card's record is all three columns of its card unless the case says otherwise.
  Archivos vacios;
  for (const auto& [nombre, texto] : fIntactos()) vacios[nombre] = "";
  // Only the results' real score is written; the screens' reads with 0 leave the empty records be.
  const Archivos vaciosDespues = fCon(vacios, {{"opciones.txt", "medio/1/1/1/0/"}, {"n1.txt", "0/1000/0/"}});
  const std::string kDificil = "dificil musicaOn sonidoOff vibracionOn";

  const Caso kCasos[] = {
      {"every file empty: the defaults, and a record only where the results keep one", vacios, kPorDefecto, 3,
       true, fColumna(0, {{1, 1000}}), vaciosDespues},
      {"truncated files keep the fields that end in their separator",
       fCon(fIntactos(), {{"opciones.txt", "facil/0/1"},
                          {"nivel.txt", "5/4"},
                          {"n2.txt", "200/2000/"},
                          {"n1.txt", "10"},
                          {"total.txt", "7/"}}),
       "facil musicaOff sonidoOn vibracionOn", 5, true, fColumna(100, {{1, 1000}}),
       fCon(fIntactos(), {{"opciones.txt", "facil/0/1/1/0/"},
                          {"nivel.txt", "5/4"},
                          {"n2.txt", "200/2000/"},
                          {"n1.txt", "1000/0/0/"},
                          {"total.txt", "7/"}})},
      {"a field that is no number reads as its default; the other fields as stored",
       fCon(fIntactos(), {{"opciones.txt", "rapido/si/no/0/premio/"},
                          {"nivel.txt", "3/abc/3/"},
                          {"n1.txt", "100/mil/10000/"},
                          {"n5.txt", "x/5000/y/"},
                          {"total.txt", "a/b/c/"}}),
       "medio musicaOn sonidoOn vibracionOff", 3, true, fColumna(1000, {{1, 1000}}),
       fCon(fIntactos(), {{"opciones.txt", "medio/1/1/0/0/"},
                          {"nivel.txt", "3/abc/3/"},
                          {"n1.txt", "100/1000/10000/"},
                          {"n5.txt", "x/5000/y/"},
                          {"total.txt", "a/b/c/"}})},
      {"a number with blanks around it is that number on the records screen as in the results",
       fCon(fIntactos(), {{"n1.txt", " 1500 /1000/10000/"}, {"n4.txt", "400\t/4000/40000/"}}),
       "facil musicaOff sonidoOn vibracionOff", 5, false, fColumna(100, {{1, 1500}}),
       fCon(fIntactos(), {{"n1.txt", " 1500 /1000/10000/"}, {"n4.txt", "400\t/4000/40000/"}})},
      {"a card's record that lost its last / is read as its number by the results, not beaten, kept",
       fCon(fIntactos(), {{"n1.txt", "5000"}}), "facil musicaOff sonidoOn vibracionOff", 5, false,
       fColumna(100, {{1, 5000}}), fCon(fIntactos(), {{"n1.txt", "5000"}})},
      {"the records screen shows a record that lost its last / and writes nothing over it",
       fCon(fIntactos(), {{"opciones.txt", "dificil/1/0/1/0/"}, {"n4.txt", "900/1000/1200"}}), kDificil, 3,
       false, fColumna(10000, {{4, 1200}}),
       fCon(fIntactos(), {{"opciones.txt", "dificil/1/0/1/0/"}, {"n4.txt", "900/1000/1200"}})},
      {"the records screen shows a figure with letters after it as 0 and writes nothing over it",
       fCon(fIntactos(), {{"opciones.txt", "medio/1/1/1/0/"}, {"n5.txt", "900/1000abc/1200/"}}), kPorDefecto,
       4, false, fColumna(1000, {{5, 0}}),
       fCon(fIntactos(), {{"opciones.txt", "medio/1/1/1/0/"}, {"n5.txt", "900/1000abc/1200/"}})},
      {"the records screen shows a figure with a thousands comma as 0 and writes nothing over it",
       fCon(fIntactos(), {{"opciones.txt", "medio/1/1/1/0/"}, {"n6.txt", "900/1,000/1200/"}}), kPorDefecto, 4,
       false, fColumna(1000, {{6, 0}}),
       fCon(fIntactos(), {{"opciones.txt", "medio/1/1/1/0/"}, {"n6.txt", "900/1,000/1200/"}})},
      {"extra fields are read past; a record not beaten is left as stored",
       fCon(fIntactos(), {{"opciones.txt", "dificil/1/0/1/0/extra/9/"},
                          {"nivel.txt", "5/4/6/9/9/"},
                          {"n1.txt", "100/1000/10000/4/5/"}}),
       kDificil, 6, false, fColumna(10000),
       fCon(fIntactos(), {{"opciones.txt", "dificil/1/0/1/0/"},
                          {"nivel.txt", "5/4/6/9/9/"},
                          {"n1.txt", "100/1000/10000/4/5/"}})},
  };
  for (const Caso& c : kCasos) fProbar(c);
}

/// One step of the documents folder's calls made to fail for every file, after `tras` bytes.
struct Fallo {
  const char* why;
  Step paso;
  std::size_t tras;
};

void fProbarConFallo(const Fallo& f, const Caso& c) {
  SCOPED_TRACE(f.why);
  FileFaults fallos;
  fallos.fail(f.paso, "", f.tras);
  fProbar(c, [&](Partida& p) { p.engine().files().setCalls(fallos.calls()); });
  EXPECT_GT(fallos.hits(f.paso), 0);
}

TEST(AceptacionGuardados, FilesThatCannotBeReadShowTheDefaultsAndAreNeverReplaced) {
  const Fallo kFallos[] = {{"no file can be opened", Step::OpenRead, 0},
                           {"every read fails part way", Step::Read, 3}};
  for (const Fallo& f : kFallos)
    fProbarConFallo(f,
                    {"every file unreadable", fIntactos(), kPorDefecto, 3, false, fColumna(0), fIntactos()});
}

TEST(AceptacionGuardados, ADocumentsFolderThatCannotBeMadeLeavesTheDefaultsEverywhere) {
  fProbar(
      {"the folder's place is taken by a file", {}, kPorDefecto, 3, false, fColumna(0), {}},
      [](Partida& p) {
        fs::remove_all(p.juego.documentos());
        testing_rig::writeText(p.juego.documentos(), "not a folder");
      },
      [](Partida& p) { EXPECT_EQ(testing_rig::readText(p.juego.documentos()), "not a folder"); });
}

TEST(AceptacionGuardados, WritesThatFailAtAnyStepKeepEveryStoredRecord) {
  const Fallo kFallos[] = {
      {"a read-only folder: no temporary file", Step::MakeTemp, 0},
      {"a full disk part way through a record", Step::Write, 4},
      {"the flush fails", Step::Flush, 0},
      {"the close reports a late error", Step::Close, 0},
      {"the rename fails", Step::Rename, 0},
  };
  // The options screen's save and the results' record fail: what is stored stays, the stamp does not
  // show a record that was not kept, and the records screen shows the stored one.
  for (const Fallo& f : kFallos)
    fProbarConFallo(f, {"every write fails", fIntactos(), "facil musicaOff sonidoOn vibracionOff", 5, false,
                        fColumna(100), fIntactos()});
}

/// A finger down and up on the middle of a node.
void fPulsarNodo(Partida& p, const platform::NodePtr& n) {
  const platform::Point c = testing_rig::fCentro(n);
  p.juego.pulsar(c.x, c.y);
}

TEST(AceptacionGuardados, AConfirmedClearingShowsTheColumnAsItReadsBackAndKeepsTheOtherColumns) {
  struct Caso {
    const char* why;
    Archivos guardados;
    std::optional<Fallo> fallo;
    std::string archivoFallido;  ///< the file the fault is for; empty: every file
    std::vector<std::string> records;
    Archivos despues;
  };
  // The easy column cleared in every record file, the total's included.
  Archivos borrados = fIntactos();
  for (auto& [nombre, texto] : borrados)
    if (nombre != "opciones.txt" && nombre != "nivel.txt") texto = "0" + texto->substr(texto->find('/'));
  const std::vector<std::string> ceros(11, "0");
  std::vector<std::string> salvoN3 = ceros;
  salvoN3[2] = salvoN3[10] = "300";
  const Caso kCasos[] = {
      {"every file is written", fIntactos(), std::nullopt, "", ceros, borrados},
      {"one record cannot be written: it still shows, and still counts in the total", fIntactos(),
       Fallo{"the rename fails", Step::Rename, 0}, "n3.txt", salvoN3,
       fCon(borrados, {{"n3.txt", "300/3000/30000/"}})},
      {"a read-only folder: nothing is cleared and every record still shows", fIntactos(),
       Fallo{"no temporary file", Step::MakeTemp, 0}, "", fColumna(100), fIntactos()},
      {"damaged records keep their other columns as stored",
       fCon(fIntactos(), {{"n5.txt", "x/5000/y/"}, {"n6.txt", ""}}), std::nullopt, "", ceros,
       fCon(borrados, {{"n5.txt", "0/5000/y/"}, {"n6.txt", "0/0/0/"}})},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Partida p;
    fPoner(p, c.guardados);
    FileFaults fallos;
    if (c.fallo) fallos.fail(c.fallo->paso, c.archivoFallido, c.fallo->tras);
    p.engine().files().setCalls(fallos.calls());
    ASSERT_TRUE(p.fArrancar());
    const auto records = p.fARecords();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->dificultad, "facil");
    fPulsarNodo(p, records->borrar);
    ASSERT_TRUE(records->popupActivo);
    fPulsarNodo(p, records->popup->child(3));  // OK
    EXPECT_EQ(Partida::fRecordsVistos(*records), c.records);
    if (c.fallo) {
      EXPECT_GT(fallos.hits(c.fallo->paso), 0);
    }
    ASSERT_TRUE(p.fVolver());
    fComprobarArchivos(p, c.despues);
  }
}

}  // namespace
