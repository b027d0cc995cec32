// The save files: what a first start writes, which column a score may replace, clearing a column,
// unlocking cards without ever taking one away, the prize flag, what a failed write reports, and that
// every record is replaced whole through a rename.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cIO.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FileFaults.hpp"
#include "tests/support/FrameworkRig.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace core {
namespace {

namespace fs = std::filesystem;

/// A fresh documents folder with the globals at their start values; the game's "[+]" lines are kept
/// apart from the platform's own.
class Documentos : public framework_rig::Marco {
 public:
  Documentos() : Marco(Recursos::Propios) {}

  // An empty name gives the documents folder itself, which is how the tests list everything a call
  // left there.
  fs::path ruta(const std::string& nombre) { return fs::path(rig.engine().files().folder()) / nombre; }
  // Puts a file in place before the call under test. It adds no "[+]" line, so the logs compared
  // later hold what cIO said and nothing from the setup.
  void poner(const std::string& nombre, const std::string& texto) {
    testing_rig::writeText(ruta(nombre), texto);
  }
  /// The file's content; nothing when there is no such file.
  std::optional<std::string> archivo(const std::string& nombre) {
    // A folder standing under that name also counts as no file. Because the answer is an optional,
    // a missing file never compares equal to an empty one, and both states occur in these tests.
    if (!fs::is_regular_file(ruta(nombre))) return std::nullopt;
    return testing_rig::readText(ruta(nombre));
  }
  // rfind with position 0 tests the prefix alone, so a "[+]" further inside a platform line does
  // not count. The order of the log is kept, and the tests compare it as well as the texts.
  std::vector<std::string> lineas() const {
    std::vector<std::string> r;
    for (const auto& l : rig.log())
      if (l.rfind("[+]", 0) == 0) r.push_back(l);
    return r;
  }
};

// Flattens the options into one line that a case can spell out, such as "medio 1 1 1 0". An absent
// prize prints as "-", which keeps it apart from a stored 0. The cast drops any fraction of the
// prize.
std::string texto(const cIO::Opciones& o) {
  return o.dificultad + " " + (o.musica ? "1" : "0") + " " + (o.sonidos ? "1" : "0") + " " +
         (o.vibracion ? "1" : "0") + " " + (o.premio ? std::to_string(static_cast<int>(*o.premio)) : "-");
}

// Keeps "absent" (no record) apart from "[]" (a record with no fields). Blanks inside a field stay
// visible: x, 1500 and " 1200 " print as "[x 1500  1200 ]", and an empty last field leaves a space
// before the bracket, as in "[10 20 ]". An empty first field leaves no trace, since the separator
// is added once there is text before it.
std::string texto(const std::optional<std::vector<std::string>>& campos) {
  if (!campos) return "absent";
  std::string s;
  for (const auto& c : *campos) s += (s.empty() ? "" : " ") + c;
  return "[" + s + "]";
}

// These lines are compared whole, so the spelling and the spaces inside the brackets must match
// what cIO logs to the letter. The fPuntuacion prefix also stands on lines about options, unlocks
// and prizes, so it does not tell which function spoke.
constexpr const char* kLeidas = "[+] fPuntuacion: OK [ Opciones leidas ]";
constexpr const char* kOpcionesCreado = "[+] fPuntuacion: OK [ Archivo Opciones Creado ]";
constexpr const char* kNivelCreado = "[+] fPuntuacion: OK [ Archivo Nivele Desb Creado ]";
constexpr const char* kRecordCreado = "[+] fPuntuacion: OK [ Archivo Record Creado ]";
constexpr const char* kNoDesbloqueado = "[+] fPuntuacion: NO [ No ha se ha desbloqueado un nivel]";
constexpr const char* kDesbloqueado = "[+] fPuntuacion: OK [ Nuevo nivel desbloqueado ]";
constexpr const char* kEliminada = "[+] fPuntuacion: [ Puntuacion eliminada ]";

// The order counts: the test that clears past a blocked file builds its expected log by walking
// this array, so it must match the order in which fBorrarPuntuacion visits the files, the ten
// cards first and the total last.
const std::string kArchivosRecord[] = {"n1.txt", "n2.txt", "n3.txt", "n4.txt",  "n5.txt",   "n6.txt",
                                       "n7.txt", "n8.txt", "n9.txt", "n10.txt", "total.txt"};

/// One step of the documents folder's calls made to fail, after `tras` bytes.
struct Fallo {
  const char* why;
  file_faults::Step paso;
  // Matters to the steps that move bytes: a Write with 2 fails once two bytes have gone through.
  // The steps that open, flush, close or rename are given 0.
  std::size_t tras;
};

// ---- split ---------------------------------------------------------------------------------------

TEST(cIO, SplitKeepsTheSegmentsThatEndAtTheSeparatorAndAtMostFive) {
  struct Caso {
    const char* why;
    std::string texto;
    std::vector<std::string> segmentos;
  };
  // A segment counts once its separator has been seen, so "3/3/3" gives two threes and "medio"
  // gives nothing. Record files are read more leniently than this: there a last number without its
  // separator still counts, as the record cases further down show.
  const Caso kCasos[] = {
      {"a record gives its fields", "medio/1/0/1/2/", {"medio", "1", "0", "1", "2"}},
      {"the text after the last separator is no segment", "3/3/3", {"3", "3"}},
      {"a line end after the record is dropped", "0/900/0/\n", {"0", "900", "0"}},
      {"no separator gives no segment", "medio", {}},
      {"an empty text gives no segment", "", {}},
      {"empty segments are kept", "//", {"", ""}},
      {"more than five segments are cut to five", "1/2/3/4/5/6/7/", {"1", "2", "3", "4", "5"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(cIO::split(c.texto, '/'), c.segmentos);
  }
}

// ---- first start -----------------------------------------------------------------------------------

TEST(cIO, EachFunctionCreatesTheMissingFileWithItsFirstRecord) {
  struct Caso {
    const char* why;
    std::function<std::string()> llamada;  // what the call returns, as text
    // The files expected after the call, by name and content. The length of this list is checked
    // too, so a case with an empty list asserts that the call makes no file.
    std::vector<std::pair<std::string, std::string>> archivos;
    std::vector<std::string> lineas;
    // Calls that return nothing answer "-" here, which lets one comparison serve all the cases.
    std::string resultado;
    std::string dificultad = "medio";
  };
  // The call that creates a file does not always apply its argument. fDesbloquearNivel(5) leaves
  // 3/3/3 and answers 3, and fGuardarNivelActual(4) stores 1 and answers 1 - 1 = 0. Scores and
  // saved options, in contrast, go into the new file as given.
  const Caso kCasos[] = {
      {"the main menu's first read makes the default options",
       [] { return texto(cIO::fLeerOpciones()); },
       {{"opciones.txt", "medio/1/1/1/0/"}},
       {kOpcionesCreado},
       "medio 1 1 1 0"},
      {"the level cards' first read makes the options and the unlocks; nivel is not applied",
       [] { return std::to_string(cIO::fDesbloquearNivel(5)); },
       {{"opciones.txt", "medio/1/1/1/0/"}, {"nivel.txt", "3/3/3/"}},
       {kOpcionesCreado, kNivelCreado},
       "3"},
      {"a record read without scores is made as zeros",
       [] {
         auto r = cIO::fPuntuacion("n3", std::nullopt);
         return texto(r.despues) + " " + texto(r.antes);
       },
       {{"n3.txt", "0/0/0/"}},
       {kRecordCreado},
       "[0 0 0] absent"},
      {"a record is made holding the three scores given, nothing compared",
       [] {
         // The difficulty is facil here, yet the 900 in the middle column is stored. Creating a
         // record takes all three scores, while updating an existing one looks at the current
         // difficulty's column alone. An absent antes tells the caller that there was no earlier
         // record.
         auto r = cIO::fPuntuacion("n3", cIO::Puntos{0, 900, 0});
         return texto(r.despues) + " " + texto(r.antes);
       },
       {{"n3.txt", "0/900/0/"}},
       {kRecordCreado},
       "[0 900 0] absent",
       "facil"},
      {"the total has a file of its own",
       [] {
         return texto(cIO::fPuntuacion("total", cIO::Puntos{1, 2, 3}).despues);
       },
       {{"total.txt", "1/2/3/"}},
       {kRecordCreado},
       "[1 2 3]"},
      {"redeeming a prize with no options makes them redeemed",
       [] {
         cIO::fcanjearPremio();
         return std::string("-");
       },
       {{"opciones.txt", "medio/1/1/1/2/"}},
       {kOpcionesCreado},
       "-"},
      {"a prize with no options on medio makes them without the prize",
       [] {
         // The default options are written with the flag at 0, so this first call does not grant
         // the prize even though medio may earn it.
         cIO::fPremio();
         return std::string("-");
       },
       {{"opciones.txt", "medio/1/1/1/0/"}},
       {kOpcionesCreado},
       "-"},
      {"a prize on facil makes nothing at all",
       [] {
         // On facil the call ends without creating the options, unlike the same call on medio in
         // the case above.
         cIO::fPremio();
         return std::string("-");
       },
       {},
       {},
       "-",
       "facil"},
      {"saving options over no file keeps the player's choices, not the defaults",
       [] {
         cIO::fGuardarOpciones("dificil", true, false, true, 0);
         return std::string("-");
       },
       {{"opciones.txt", "dificil/1/0/1/0/"}},
       {kOpcionesCreado},
       "-"},
      {"the current level is made as 1 and reads as 0, silently",
       [] { return std::to_string(static_cast<int>(cIO::fGuardarNivelActual(4))); },
       {{"nivelActual.txt", "1"}},
       {},
       "0"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    // Set after the fixture is built, because building it puts the globals back to their start
    // values and would undo this.
    G().dificultad = c.dificultad;
    EXPECT_EQ(c.llamada(), c.resultado);
    for (const auto& [nombre, contenido] : c.archivos) EXPECT_EQ(d.archivo(nombre), contenido) << nombre;
    // Counting what is in the folder catches an extra file that the comparison by name above would
    // miss, such as a temporary one left behind.
    std::size_t hechos = 0;
    for (const auto& e : fs::directory_iterator(d.ruta(""))) hechos += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(hechos, c.archivos.size()) << "no other file is made";
    EXPECT_EQ(d.lineas(), c.lineas);
  }
}

// ---- options -------------------------------------------------------------------------------------

TEST(cIO, OptionsReadAsStoredWithOnlyAZeroMeaningOff) {
  struct Caso {
    const char* why;
    std::string guardado;
    std::string leido;
  };
  // A flag is off when its text is a number equal to zero, so "00" and "0.0" are off while "si",
  // "x" and a missing field are on. The prize has no such default: if it is missing or not a
  // number it stays absent. Thus "dificil/0/" gives music off, the other two flags on and "-" for
  // the prize.
  const Caso kCasos[] = {
      {"a line end after the record is ignored", "medio/0/1/1/0/\n", "medio 0 1 1 0"},
      {"each flag is its own field", "facil/1/0/0/2/", "facil 1 0 0 2"},
      {"a flag that is not a number is on", "dificil/si/x/1/1/", "dificil 1 1 1 1"},
      {"a zero written another way is off", "dificil/00/0.0/1/1/", "dificil 0 0 1 1"},
      {"missing fields are on and the prize absent", "dificil/0/", "dificil 0 1 1 -"},
      {"a prize that is not a number is absent", "medio/1/1/1/premio/", "medio 1 1 1 -"},
      {"an unknown difficulty reads as medio", "experto/1/1/1/0/", "medio 1 1 1 0"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    d.poner("opciones.txt", c.guardado);
    EXPECT_EQ(texto(cIO::fLeerOpciones()), c.leido);
    EXPECT_EQ(d.archivo("opciones.txt"), c.guardado) << "reading writes nothing";
    // A damaged record is logged just like a good one, with a single line that the options were
    // read; nothing in the log tells that defaults were filled in.
    EXPECT_EQ(d.lineas(), std::vector<std::string>{kLeidas});
  }
}

// The prize flag follows a different rule from the other fields. A stored value other than 0 wins
// over the argument: stored 1 with 0 given stays 1, and stored 2 with 1 given stays 2. Over a
// stored 0 the argument is written, so 2 gives 2. This way a settings screen holding an old flag
// cannot take a prize away or make a redeemed one available again.
TEST(cIO, SavingOptionsWritesTheChoicesAndKeepsAPrizeOnceSet) {
  struct Caso {
    const char* why;
    // Each argument is optional, and one that is absent refuses the whole save. No field is stored
    // on its own, so the file never mixes new choices with old ones.
    std::optional<std::string> dificultad;
    std::optional<bool> musica, sonidos, vibracion;
    std::optional<double> premio;
    std::string guardado, escrito;
    // Whether the success line is expected. A refused save logs nothing at all, not even a failure
    // line.
    bool guardadas;
  };
  const Caso kCasos[] = {
      {"a stored prize survives a save with 0", "dificil", true, false, true, 0, "medio/1/1/1/1/",
       "dificil/1/0/1/1/", true},
      {"a redeemed prize survives a save with 1", "facil", false, false, false, 1, "medio/1/1/1/2/",
       "facil/0/0/0/2/", true},
      {"with no prize stored the given one is written", "medio", true, true, false, 2, "facil/0/0/0/0/",
       "medio/1/1/0/2/", true},
      {"a missing difficulty stores nothing", std::nullopt, true, true, true, 0, "facil/0/0/0/0/",
       "facil/0/0/0/0/", false},
      {"a missing music flag stores nothing", "medio", std::nullopt, true, true, 0, "facil/0/0/0/0/",
       "facil/0/0/0/0/", false},
      {"a missing sound flag stores nothing", "medio", true, std::nullopt, true, 0, "facil/0/0/0/0/",
       "facil/0/0/0/0/", false},
      {"a missing vibration flag stores nothing", "medio", true, true, std::nullopt, 0, "facil/0/0/0/0/",
       "facil/0/0/0/0/", false},
      {"a missing prize stores nothing", "medio", true, true, true, std::nullopt, "facil/0/0/0/0/",
       "facil/0/0/0/0/", false},
      {"an unknown difficulty leaves the options intact", "experto", true, true, true, 0, "facil/0/0/0/1/",
       "facil/0/0/0/1/", false},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    d.poner("opciones.txt", c.guardado);
    cIO::fGuardarOpciones(c.dificultad, c.musica, c.sonidos, c.vibracion, c.premio);
    EXPECT_EQ(d.archivo("opciones.txt"), c.escrito);
    EXPECT_EQ(d.lineas(), c.guardadas ? std::vector<std::string>{"[+] fPuntuacion: OK [ Opciones guardadas ]"}
                                      : std::vector<std::string>{});
  }
}

// ---- records ---------------------------------------------------------------------------------------

TEST(cIO, AScoreReplacesOnlyTheCurrentDifficultysColumnAndOnlyWhenGreater) {
  struct Caso {
    const char* why;
    std::string dificultad;
    std::string guardado;
    // The scores stand in the same order as the file's columns: facil, medio, dificil. Without a
    // value the call is a plain read.
    std::optional<cIO::Puntos> puntos;
    // After the file's content come the record after the call, the record before it and the log
    // line. The log calls the middle column Normal although the difficulty is named medio.
    std::string escrito, despues, antes, linea;
  };
  // Two rules meet in these cases. A field that is no number counts as no record, so 1500 replaces
  // "1000abc"; but a score of 0 never writes, not even over "-5", because screens pass zeros just
  // to read. The columns that are not beaten keep their exact text, blanks included. A last field
  // without its separator counts if it is a number: "900/1000/1200" resists 1100 and yields to
  // 1500, while "12x" in that place is dropped. When a record is rewritten, a missing column
  // becomes 0, so "900/1000" with 950 on facil gives "950/1000/0/".
  const Caso kCasos[] = {
      {"medio beats its column", "medio", "0/0/0/", cIO::Puntos{0, 900, 0}, "0/900/0/", "[0 900 0]",
       "[0 0 0]", "[+] fPuntuacion: OK [ Record Normal Actualizado ]"},
      {"an equal score does not replace the record", "medio", "0/900/0/", cIO::Puntos{0, 900, 0}, "0/900/0/",
       "[0 900 0]", "[0 900 0]", "[+] fPuntuacion: NO [ Record Normal No Superado ]"},
      {"on facil only the facil argument is compared", "facil", "0/0/0/", cIO::Puntos{0, 900, 0}, "0/0/0/",
       "[0 0 0]", "[0 0 0]", "[+] fPuntuacion: NO [ Record Facil No Superado ]"},
      {"facil beats its column, the others kept as stored", "facil", "10/20/30/", cIO::Puntos{11, 0, 0},
       "11/20/30/", "[11 20 30]", "[10 20 30]", "[+] fPuntuacion: OK [ Record Facil Actualizado ]"},
      {"dificil beats the third column", "dificil", "10/20/30/", cIO::Puntos{0, 0, 31}, "10/20/31/",
       "[10 20 31]", "[10 20 30]", "[+] fPuntuacion: OK [ Record Dificil Actualizado ]"},
      {"a smaller dificil score is not kept, whatever the other arguments", "dificil", "10/20/30/",
       cIO::Puntos{99, 99, 29}, "10/20/30/", "[10 20 30]", "[10 20 30]",
       "[+] fPuntuacion: NO [ Record Dificil No Superado ]"},
      {"scores compare as numbers, not as texts", "medio", "9/9/9/", cIO::Puntos{0, 10, 0}, "9/10/9/",
       "[9 10 9]", "[9 9 9]", "[+] fPuntuacion: OK [ Record Normal Actualizado ]"},
      {"a line end after the record is no part of it", "medio", "10/20/30/\n", cIO::Puntos{0, 21, 0},
       "10/21/30/", "[10 21 30]", "[10 20 30]", "[+] fPuntuacion: OK [ Record Normal Actualizado ]"},
      {"a field that is not a number holds no record: a real score beats it", "medio", "10/abc/30/",
       cIO::Puntos{0, 1, 0}, "10/1/30/", "[10 1 30]", "[10 abc 30]",
       "[+] fPuntuacion: OK [ Record Normal Actualizado ]"},
      {"a 0 is how the screens read: it never writes over a damaged field", "medio", "900/1000abc/1200/",
       cIO::Puntos{0, 0, 0}, "900/1000abc/1200/", "[900 1000abc 1200]", "[900 1000abc 1200]",
       "[+] fPuntuacion: NO [ Record Normal No Superado ]"},
      {"nor over a figure written with a thousands comma", "medio", "900/1,000/1200/", cIO::Puntos{0, 0, 0},
       "900/1,000/1200/", "[900 1,000 1200]", "[900 1,000 1200]",
       "[+] fPuntuacion: NO [ Record Normal No Superado ]"},
      {"nor over a negative record", "medio", "10/-5/30/", cIO::Puntos{0, 0, 0}, "10/-5/30/", "[10 -5 30]",
       "[10 -5 30]", "[+] fPuntuacion: NO [ Record Normal No Superado ]"},
      {"nor over an empty file", "facil", "", cIO::Puntos{0, 0, 0}, "", "[]", "[]",
       "[+] fPuntuacion: NO [ Record Facil No Superado ]"},
      {"a real score replaces a damaged field and the other columns keep their text", "medio",
       "x/1000abc/ 1200 /", cIO::Puntos{0, 1500, 0}, "x/1500/ 1200 /", "[x 1500  1200 ]",
       "[x 1000abc  1200 ]", "[+] fPuntuacion: OK [ Record Normal Actualizado ]"},
      {"a last field that lost its / still holds its number", "dificil", "900/1000/1200",
       cIO::Puntos{0, 0, 0}, "900/1000/1200", "[900 1000 1200]", "[900 1000 1200]",
       "[+] fPuntuacion: NO [ Record Dificil No Superado ]"},
      {"so a smaller score does not beat it", "dificil", "900/1000/1200", cIO::Puntos{0, 0, 1100},
       "900/1000/1200", "[900 1000 1200]", "[900 1000 1200]",
       "[+] fPuntuacion: NO [ Record Dificil No Superado ]"},
      {"and a greater one does, written whole", "dificil", "900/1000/1200", cIO::Puntos{0, 0, 1500},
       "900/1000/1500/", "[900 1000 1500]", "[900 1000 1200]",
       "[+] fPuntuacion: OK [ Record Dificil Actualizado ]"},
      {"a line end after such a field is no part of it", "facil", "900/1000/1200\n", cIO::Puntos{950, 0, 0},
       "950/1000/1200/", "[950 1000 1200]", "[900 1000 1200]",
       "[+] fPuntuacion: OK [ Record Facil Actualizado ]"},
      {"a middle field that lost its / is kept when another column is beaten", "facil", "900/1000",
       cIO::Puntos{950, 0, 0}, "950/1000/0/", "[950 1000 0]", "[900 1000]",
       "[+] fPuntuacion: OK [ Record Facil Actualizado ]"},
      {"a last field without its / that is no number holds no record", "dificil", "900/1000/12x",
       cIO::Puntos{0, 0, 0}, "900/1000/12x", "[900 1000]", "[900 1000]",
       "[+] fPuntuacion: NO [ Record Dificil No Superado ]"},
      {"nan is no number: a real score beats it", "medio", "10/nan/30/", cIO::Puntos{0, 900, 0}, "10/900/30/",
       "[10 900 30]", "[10 nan 30]", "[+] fPuntuacion: OK [ Record Normal Actualizado ]"},
      {"an empty field holds no record either", "dificil", "10/20//", cIO::Puntos{0, 0, 5}, "10/20/5/",
       "[10 20 5]", "[10 20 ]", "[+] fPuntuacion: OK [ Record Dificil Actualizado ]"},
      {"without scores the record is only read", "medio", "1/2/3/", std::nullopt, "1/2/3/", "[1 2 3]",
       "[1 2 3]", "[+] fPuntuacion: NO [ Record Normal No Superado ]"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    // A card and the total go through the same cases, so both kinds of key must follow the same
    // rules for comparing and writing.
    for (const std::string clave : {"n3", "total"}) {
      SCOPED_TRACE(clave);
      Documentos d;
      G().dificultad = c.dificultad;
      d.poner(clave + ".txt", c.guardado);
      const auto r = cIO::fPuntuacion(clave, c.puntos);
      EXPECT_EQ(d.archivo(clave + ".txt"), c.escrito);
      EXPECT_EQ(texto(r.despues), c.despues);
      // The old record is given back as it was stored, damaged text included, so a caller can show
      // or compare what was there before.
      EXPECT_EQ(texto(r.antes), c.antes);
      EXPECT_EQ(d.lineas(), std::vector<std::string>{c.linea});
    }
  }
}

// Plays the calls in the order the screen makes them. The first creates the file with zeros, so
// the second finds a record to compare with and can hand back the old value.
TEST(cIO, TheResultsScreensTwoCallsKeepABeatenRecord) {
  Documentos d;
  G().dificultad = "medio";
  cIO::fPuntuacion("n3", cIO::Puntos{0, 0, 0});  // makes the card's file
  const auto r = cIO::fPuntuacion("n3", cIO::Puntos{0, 900, 0});
  // An ASSERT, not an EXPECT: the next line dereferences the optional, which is undefined when it
  // is empty, so the test has to stop here.
  ASSERT_TRUE(r.antes);
  EXPECT_EQ((*r.antes)[1], "0") << "the old record tells the screen it was beaten";
  EXPECT_EQ(d.archivo("n3.txt"), "0/900/0/");
  // The same score again is not greater than the stored 900, so the file stays as it is and the
  // log says the record was not beaten.
  cIO::fPuntuacion("n3", cIO::Puntos{0, 900, 0});
  EXPECT_EQ(d.lineas(),
            (std::vector<std::string>{kRecordCreado, "[+] fPuntuacion: OK [ Record Normal Actualizado ]",
                                      "[+] fPuntuacion: NO [ Record Normal No Superado ]"}));
}

// Clearing takes its own column names: the middle one is "normal" here, while the difficulty in
// the globals is "medio". The other two columns must come through unchanged, also when the last
// one had lost its separator: "100/200/300" cleared on facil becomes "0/200/300/".
TEST(cIO, ClearingAColumnZeroesItInEveryRecordFileAndMakesTheMissingOnes) {
  struct Caso {
    const char* why;
    std::string columna;
    std::string escrito;
    std::string guardado = "100/200/300/";
  };
  const Caso kCasos[] = {
      {"facil is the first column", "facil", "0/200/300/"},
      {"the middle column is called normal", "normal", "100/0/300/"},
      {"dificil is the third column", "dificil", "100/200/0/"},
      {"a last field that lost its / keeps its number", "facil", "0/200/300/", "100/200/300"},
      {"and is cleared like any other", "dificil", "100/200/0/", "100/200/300"},
  };
  // Four files exist beforehand, among them the last card and the total, so both ends of the list
  // are covered both for clearing and for keeping the other columns.
  const std::vector<std::string> kGuardados = {"n1.txt", "n4.txt", "n10.txt", "total.txt"};
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    for (const auto& a : kGuardados) d.poner(a, c.guardado);
    cIO::fBorrarPuntuacion(c.columna);
    for (const auto& a : kArchivosRecord) {
      const bool guardado = std::find(kGuardados.begin(), kGuardados.end(), a) != kGuardados.end();
      EXPECT_EQ(d.archivo(a), guardado ? c.escrito : "0/0/0/") << a;
    }
    // With 11 record files and 4 already there, 7 creation lines are expected. Clearing a file
    // that exists logs nothing of its own; the line about the removal comes once, after all the
    // files.
    std::vector<std::string> lineas(std::size(kArchivosRecord) - kGuardados.size(), kRecordCreado);
    lineas.push_back(kEliminada);
    EXPECT_EQ(d.lineas(), lineas);
  }
}

// The accepted keys and column names are a closed list compared exactly, case included. Since a
// key becomes part of a file name, anything outside the list has to be refused before a path is
// built from it, or "n11" would make a file that no screen reads.
TEST(cIO, KeysAndColumnsOutsideTheInterfaceLeaveEveryRecordIntact) {
  struct Caso {
    const char* why;
    std::function<void()> llamada;
  };
  const Caso kCasos[] = {
      {"no card 11",
       [] {
         cIO::fPuntuacion("n11", cIO::Puntos{9, 9, 9});
       }},
      {"no card 0",
       [] {
         cIO::fPuntuacion("n0", cIO::Puntos{9, 9, 9});
       }},
      {"keys are compared exactly",
       [] {
         cIO::fPuntuacion("N3", cIO::Puntos{9, 9, 9});
       }},
      {"a file name is no key",
       [] {
         cIO::fPuntuacion("n3.txt", cIO::Puntos{9, 9, 9});
       }},
      {"a key is no path",
       [] {
         cIO::fPuntuacion("../n3", cIO::Puntos{9, 9, 9});
       }},
      {"an empty key", [] { cIO::fPuntuacion("", std::nullopt); }},
      {"the middle column is not called medio here", [] { cIO::fBorrarPuntuacion("medio"); }},
      {"columns are compared exactly", [] { cIO::fBorrarPuntuacion("Normal"); }},
      {"an empty column", [] { cIO::fBorrarPuntuacion(""); }},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    d.poner("n3.txt", "1/2/3/");
    d.poner("total.txt", "4/5/6/");
    c.llamada();
    EXPECT_EQ(d.archivo("n3.txt"), "1/2/3/");
    EXPECT_EQ(d.archivo("total.txt"), "4/5/6/");
    // The two files written above must be the only ones. A refused key that still created its
    // record would leave both contents intact and show up only in this count.
    std::size_t archivos = 0;
    for (const auto& e : fs::directory_iterator(d.ruta(""))) archivos += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(archivos, 2u) << "no file is made";
  }
}

// ---- unlocks ---------------------------------------------------------------------------------------

TEST(cIO, UnlockingRaisesTheStoredDifficultysCountAndNeverLowersAnother) {
  struct Caso {
    const char* why;
    std::string opciones;
    std::string guardado;
    // The level given to the call. It unlocks something when it is equal to or above the stored
    // count, and the new count is then the level plus one.
    int nivel;
    std::string escrito;
    // The answer is the count in the stored difficulty's column after the call, not the highest of
    // the three.
    int cuenta;
    const char* linea;
  };
  // On dificil, level 5 over 3/3/3 gives 6/6/6: the new count also goes to the easier columns,
  // never to the harder ones. Each easier column keeps its own value if that is higher, so level 3
  // over 9/7/3 changes the last column alone and gives 9/7/4. For the answer, 1e300 is held down
  // to ten and inf falls back to three, but neither is corrected in the file when nothing is
  // unlocked.
  const Caso kCasos[] = {
      {"the level cards' call only reads", "medio/1/1/1/0/", "3/3/3/", 0, "3/3/3/", 3, kNoDesbloqueado},
      {"a level below the count unlocks nothing", "medio/1/1/1/0/", "3/3/3/", 2, "3/3/3/", 3,
       kNoDesbloqueado},
      {"reaching the count unlocks the next card on medio and on facil", "medio/1/1/1/0/", "3/3/3/", 3,
       "4/4/3/", 4, kDesbloqueado},
      {"an easier column already higher keeps its count", "medio/1/1/1/0/", "5/3/3/", 3, "5/4/3/", 4,
       kDesbloqueado},
      {"facil raises only its own column", "facil/1/1/1/0/", "3/3/3/", 3, "4/3/3/", 4, kDesbloqueado},
      {"dificil raises every column", "dificil/1/1/1/0/", "3/3/3/", 5, "6/6/6/", 6, kDesbloqueado},
      {"dificil keeps the easier columns that are higher", "dificil/1/1/1/0/", "9/7/3/", 3, "9/7/4/", 4,
       kDesbloqueado},
      {"the count is the stored difficulty's, not the global's", "dificil/1/1/1/0/", "9/9/3/", 0, "9/9/3/", 3,
       kNoDesbloqueado},
      {"an unknown stored difficulty reads as medio", "experto/1/1/1/0/", "5/3/3/", 3, "5/4/3/", 4,
       kDesbloqueado},
      {"counts compare as numbers", "medio/1/1/1/0/", "3/10/3/", 9, "3/10/3/", 10, kNoDesbloqueado},
      {"a count too large reads as ten, the most there are: nothing is rewritten", "medio/1/1/1/0/",
       "3/1e300/3/", 0, "3/1e300/3/", 10, kNoDesbloqueado},
      {"inf is no count either", "medio/1/1/1/0/", "3/inf/3/", 2, "3/inf/3/", 3, kNoDesbloqueado},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    // The global differs from the stored difficulty in nearly all the cases, so using it by
    // mistake would show. With dificil stored over 9/9/3 the right answer is 3; the global's facil
    // column would give 9.
    G().dificultad = "facil";
    d.poner("opciones.txt", c.opciones);
    d.poner("nivel.txt", c.guardado);
    EXPECT_EQ(cIO::fDesbloquearNivel(c.nivel), c.cuenta);
    EXPECT_EQ(d.archivo("nivel.txt"), c.escrito);
    EXPECT_EQ(d.archivo("opciones.txt"), c.opciones);
    EXPECT_EQ(d.lineas(), (std::vector<std::string>{kLeidas, c.linea}));
  }
}

// Ten is the highest count, so a level of ten or more has nothing left to unlock. The answer comes
// before the options or the unlocks are looked at; otherwise a call like this would create both
// files on a first start.
TEST(cIO, UnlockingFromTenOnReadsNothingAndAnswersTen) {
  for (int nivel : {10, 12}) {
    SCOPED_TRACE(nivel);
    Documentos d;
    EXPECT_EQ(cIO::fDesbloquearNivel(nivel), 10);
    EXPECT_EQ(d.archivo("opciones.txt"), std::nullopt);
    EXPECT_EQ(d.archivo("nivel.txt"), std::nullopt);
    EXPECT_TRUE(d.lineas().empty());
  }
}

// The answer must agree with what is on disk. For medio at 3/3/3, level 3 would have written 4/4/3
// and answered 4; when the write fails the call answers 3, so the caller does not show a card that
// would be locked again at the next start.
TEST(cIO, AnUnlockThatCannotBeWrittenIsReportedAndAnswersTheStoredCount) {
  struct Caso {
    const char* why;
    std::string opciones, guardado;
    int nivel, cuenta;
  };
  const Caso kCasos[] = {
      {"medio would have raised two columns", "medio/1/1/1/0/", "3/3/3/", 3, 3},
      {"dificil would have raised all three", "dificil/1/1/1/0/", "9/7/5/", 6, 5},
  };
  // The steps a whole write passes through, in order, from making the temporary file to renaming
  // it over the old one. The Write failure lets two bytes through first, so a half-written text
  // exists at that moment and must not reach nivel.txt.
  const Fallo kFallos[] = {{"no temporary file", file_faults::Step::MakeTemp, 0},
                           {"the disk fills part way", file_faults::Step::Write, 2},
                           {"the flush fails", file_faults::Step::Flush, 0},
                           {"the close reports a late error", file_faults::Step::Close, 0},
                           {"the rename fails", file_faults::Step::Rename, 0}};
  for (const auto& f : kFallos) {
    SCOPED_TRACE(f.why);
    for (const auto& c : kCasos) {
      SCOPED_TRACE(c.why);
      Documentos d;
      d.poner("opciones.txt", c.opciones);
      d.poner("nivel.txt", c.guardado);
      file_faults::FileFaults fallos;
      // The fault is tied to nivel.txt, so the options are still read normally and their line
      // comes first in the log.
      fallos.fail(f.paso, "nivel.txt", f.tras);
      d.rig.engine().files().setCalls(fallos.calls());
      EXPECT_EQ(cIO::fDesbloquearNivel(c.nivel), c.cuenta);
      // Proves that the call really reached the failing step; without this a case could pass
      // because the step was never tried.
      EXPECT_GE(fallos.hits(f.paso), 1);
      EXPECT_EQ(d.archivo("nivel.txt"), c.guardado);
      EXPECT_EQ(d.lineas(),
                (std::vector<std::string>{kLeidas, "[+] fPuntuacion: NO [ Nuevo nivel desbloqueado ]"}));
    }
  }
}

// ---- the prize and the current level ----------------------------------------------------------------

TEST(cIO, APrizeIsEarnedOnceOnMedioOrDificilAndRedeemedOverAnyFlag) {
  struct Caso {
    const char* why;
    std::function<void()> llamada;
    std::string dificultad, guardado, escrito;
    std::vector<std::string> lineas;
  };
  // Whether a prize can be earned depends on the global difficulty, not the stored one: the first
  // case has facil in the file and medio in the globals, and the prize is earned. The flag goes
  // from 0 to 1 when earned and to 2 when redeemed. Earning moves it from 0 only, while redeeming
  // writes 2 over 0 as well as 1. The other fields are copied as they were.
  const Caso kCasos[] = {
      {"a prize is earned on medio, the other fields kept",
       cIO::fPremio,
       "medio",
       "facil/0/1/0/0/",
       "facil/0/1/0/1/",
       {"[+] fPuntuacion: OK [ Premio conseguido ]"}},
      {"a prize is earned on dificil",
       cIO::fPremio,
       "dificil",
       "dificil/1/1/1/0/",
       "dificil/1/1/1/1/",
       {"[+] fPuntuacion: OK [ Premio conseguido ]"}},
      {"a prize already earned is not earned again",
       cIO::fPremio,
       "dificil",
       "medio/1/1/1/1/",
       "medio/1/1/1/1/",
       {"[+] fPuntuacion: OK [ Premio no conseguido ]"}},
      {"a redeemed prize is not earned back",
       cIO::fPremio,
       "medio",
       "medio/1/1/1/2/",
       "medio/1/1/1/2/",
       {"[+] fPuntuacion: OK [ Premio no conseguido ]"}},
      {"facil earns nothing and says nothing", cIO::fPremio, "facil", "medio/1/1/1/0/", "medio/1/1/1/0/", {}},
      {"redeeming sets the flag 2 over 1",
       cIO::fcanjearPremio,
       "facil",
       "dificil/0/0/0/1/",
       "dificil/0/0/0/2/",
       {"[+] fPuntuacion: OK [ Premio canjeado ]"}},
      {"redeeming sets the flag 2 over 0",
       cIO::fcanjearPremio,
       "medio",
       "facil/1/0/1/0/",
       "facil/1/0/1/2/",
       {"[+] fPuntuacion: OK [ Premio canjeado ]"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    G().dificultad = c.dificultad;
    d.poner("opciones.txt", c.guardado);
    c.llamada();
    EXPECT_EQ(d.archivo("opciones.txt"), c.escrito);
    EXPECT_EQ(d.lineas(), c.lineas);
  }
}

// The file holds one bare number without separators. Storing 7 writes "8" and answers 7, and a
// stored "4" reads back as 3. Zero, negative and absent levels leave the file alone, so a caller
// can pass any of them to ask for the current value.
TEST(cIO, TheCurrentLevelIsStoredPlusOneAndReadBackMinusOne) {
  struct Caso {
    const char* why;
    std::optional<double> nivel;
    double resultado;
    std::string escrito;
  };
  const Caso kCasos[] = {
      {"a level is stored as the next one", 7, 7, "8"},
      {"level 0 only reads", 0, 3, "4"},
      {"a negative level only reads", -2, 3, "4"},
      {"no level only reads", std::nullopt, 3, "4"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    d.poner("nivelActual.txt", "4");
    EXPECT_EQ(cIO::fGuardarNivelActual(c.nivel), c.resultado);
    EXPECT_EQ(d.archivo("nivelActual.txt"), c.escrito);
    // Unlike the other save files, this one is read and written without a line in the log.
    EXPECT_TRUE(d.lineas().empty());
  }
}

// ---- failures and whole writes -----------------------------------------------------------------------

TEST(cIO, AFileThatCannotBeCreatedIsReportedAndTheDefaultAnswered) {
  struct Caso {
    const char* why;
    std::string bloqueado;  // a folder stands where this file belongs
    std::function<std::string()> llamada;
    std::string resultado;
    std::vector<std::string> lineas;
  };
  // The caller still gets a usable answer: the default options, three unlocked cards, or the
  // scores it passed in. The failure is told by the NO line alone. For the unlocks the options
  // come first and are created normally, so their OK line precedes the failure.
  const Caso kCasos[] = {
      {"options",
       "opciones.txt",
       [] { return texto(cIO::fLeerOpciones()); },
       "medio 1 1 1 0",
       {"[+] fPuntuacion: NO [ Archivo Opciones Creado ]"}},
      {"unlocks",
       "nivel.txt",
       [] { return std::to_string(cIO::fDesbloquearNivel(0)); },
       "3",
       {kOpcionesCreado, "[+] fPuntuacion: NO [ Archivo Nivele Desb Creado ]"}},
      {"a record answers the record it meant to write",
       "n3.txt",
       [] {
         auto r = cIO::fPuntuacion("n3", cIO::Puntos{1, 2, 3});
         return texto(r.despues) + " " + texto(r.antes);
       },
       "[1 2 3] absent",
       {"[+] fPuntuacion: NO [ Archivo Record Creado ]"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    // With a folder under that name there is no file to read, and the new file cannot take its
    // place, so creation fails without any fault injected.
    fs::create_directories(d.ruta(c.bloqueado));
    EXPECT_EQ(c.llamada(), c.resultado);
    EXPECT_TRUE(fs::is_directory(d.ruta(c.bloqueado)));
    EXPECT_EQ(d.lineas(), c.lineas);
  }
}

// A file that exists but cannot be read must not be treated as missing: the path for a missing
// file writes defaults, which would wipe out the player's data. The calls answer with defaults or
// with the scores they were given, write nothing, and log no line for the unreadable file.
TEST(cIO, AFileThatIsThereButCannotBeReadIsNeverReplaced) {
  struct Caso {
    const char* why;
    std::string archivo, guardado;
    std::function<std::string()> llamada;
    std::string resultado;
    std::vector<std::string> lineas;
  };
  const Caso kCasos[] = {
      {"the options read as their defaults",
       "opciones.txt",
       "facil/0/0/0/1/",
       [] { return texto(cIO::fLeerOpciones()); },
       "medio 1 1 1 0",
       {}},
      {"saving the options keeps the stored prize flag it cannot read",
       "opciones.txt",
       "facil/0/0/0/1/",
       [] {
         cIO::fGuardarOpciones("dificil", true, true, true, 0);
         return std::string("-");
       },
       "-",
       {}},
      {"a record is not compared and not written",
       "n3.txt",
       "0/900/0/",
       [] {
         // The answer holds the 500 that was passed in although the file keeps its 900. The absent
         // antes is what tells the caller that no comparison took place.
         auto r = cIO::fPuntuacion("n3", cIO::Puntos{0, 500, 0});
         return texto(r.despues) + " " + texto(r.antes);
       },
       "[0 500 0] absent",
       {}},
      {"the records screen's read shows zeros and keeps the file",
       "n3.txt",
       "0/900/0/",
       [] {
         return texto(cIO::fPuntuacion("n3", cIO::Puntos{0, 0, 0}).despues);
       },
       "[0 0 0]",
       {}},
      {"a clearing keeps the other two columns of a record it cannot read", "n3.txt", "100/900/300/",
       [] {
         cIO::fBorrarPuntuacion("normal");
         return std::string("-");
       },
       "-",
       [] {
         std::vector<std::string> l(10, kRecordCreado);  // the other nine cards and the total
         l.push_back(kEliminada);
         return l;
       }()},
      {"the unlocks read as three",
       "nivel.txt",
       "9/9/9/",
       [] { return std::to_string(cIO::fDesbloquearNivel(0)); },
       "3",
       {kLeidas}},
      {"no prize is earned over options it cannot read",
       "opciones.txt",
       "medio/1/1/1/0/",
       [] {
         cIO::fPremio();
         return std::string("-");
       },
       "-",
       {}},
      {"no prize is redeemed over them either",
       "opciones.txt",
       "medio/1/1/1/0/",
       [] {
         cIO::fcanjearPremio();
         return std::string("-");
       },
       "-",
       {}},
      {"the current level reads as 0",
       "nivelActual.txt",
       "12345678",
       [] { return std::to_string(static_cast<int>(cIO::fGuardarNivelActual(4))); },
       "0",
       {}},
  };
  // Stopping after four bytes leaves text that can still pass for a record. "0/900/0/" becomes
  // "0/90", where 90 counts as a number, so a score of 500 would beat it and overwrite the real
  // 900. In the same way "12345678" becomes "1234". A partial read must therefore count as a
  // failure, not as a short file.
  const Fallo kFallos[] = {{"it cannot be opened", file_faults::Step::OpenRead, 0},
                           {"a read fails part way", file_faults::Step::Read, 4}};
  for (const auto& f : kFallos) {
    SCOPED_TRACE(f.why);
    for (const auto& c : kCasos) {
      SCOPED_TRACE(c.why);
      Documentos d;
      // fPremio does nothing on facil, so the difficulty must be one that can earn a prize;
      // otherwise the options would not be opened and the fault not reached.
      G().dificultad = "medio";
      // The unlocks read the options too. With the file already there, the log holds the line for
      // reading them and not one for creating them.
      if (c.archivo != "opciones.txt") d.poner("opciones.txt", "medio/1/1/1/0/");
      d.poner(c.archivo, c.guardado);
      file_faults::FileFaults fallos;
      fallos.fail(f.paso, c.archivo, f.tras);
      d.rig.engine().files().setCalls(fallos.calls());
      EXPECT_EQ(c.llamada(), c.resultado);
      EXPECT_GE(fallos.hits(f.paso), 1);
      EXPECT_EQ(d.archivo(c.archivo), c.guardado);
      EXPECT_EQ(d.lineas(), c.lineas);
    }
  }
}

// One failure must not end the loop: the files after n2.txt are still created, and the closing
// line about the removal is logged even though one file could not be made.
TEST(cIO, ClearingGoesOnPastAFileThatCannotBeCreated) {
  Documentos d;
  fs::create_directories(d.ruta("n2.txt"));
  cIO::fBorrarPuntuacion("facil");
  std::vector<std::string> lineas;
  for (const auto& a : kArchivosRecord) {
    if (a == "n2.txt") {
      lineas.push_back("[+] fPuntuacion: NO [ Archivo Record Creado ]");
    } else {
      lineas.push_back(kRecordCreado);
      EXPECT_EQ(d.archivo(a), "0/0/0/") << a;
    }
  }
  lineas.push_back(kEliminada);
  EXPECT_EQ(d.lineas(), lineas);
}

// Goes through each kind of save file, since a function that wrote in place could leave a
// half-written file if the game stopped midway. With a rename, the name points to the old content
// or to the new one, both complete.
TEST(cIO, ARecordIsReplacedWholeByARenameAndNoTemporaryFileStays) {
  struct Caso {
    const char* why;
    std::string archivo, guardado;
    std::function<void()> llamada;
    std::string escrito;
  };
  const Caso kCasos[] = {
      {"a beaten record", "n3.txt", "0/0/0/",
       [] {
         cIO::fPuntuacion("n3", cIO::Puntos{0, 5, 0});
       },
       "0/5/0/"},
      {"a cleared column", "total.txt", "1/2/3/", [] { cIO::fBorrarPuntuacion("dificil"); }, "1/2/0/"},
      {"saved options", "opciones.txt", "medio/1/1/1/0/",
       [] { cIO::fGuardarOpciones("facil", false, true, true, 0); }, "facil/0/1/1/0/"},
      {"an earned prize", "opciones.txt", "medio/1/1/1/0/", cIO::fPremio, "medio/1/1/1/1/"},
      {"a redeemed prize", "opciones.txt", "medio/1/1/1/0/", cIO::fcanjearPremio, "medio/1/1/1/2/"},
      {"an unlock", "nivel.txt", "3/3/3/", [] { cIO::fDesbloquearNivel(3); }, "4/4/3/"},
      {"the current level", "nivelActual.txt", "1", [] { cIO::fGuardarNivelActual(2); }, "3"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Documentos d;
    G().dificultad = "medio";
    if (c.archivo != "opciones.txt") d.poner("opciones.txt", "medio/1/1/1/0/");
    d.poner(c.archivo, c.guardado);
    // A second name for the old file: rewriting in place would change it too; a rename leaves it be.
    fs::create_hard_link(d.ruta(c.archivo), d.ruta("antes.bak"));
    // The second name has to exist before this call. Afterwards the two names must differ: the
    // save file holds the new text and antes.bak still holds the old one. A write in place would
    // have changed both.
    c.llamada();
    EXPECT_EQ(d.archivo(c.archivo), c.escrito);
    EXPECT_EQ(d.archivo("antes.bak"), c.guardado);
    // Temporary files are recognised by a name that starts with a dot. The iterator skips the "."
    // and ".." entries, so any such name found here is a real leftover.
    for (const auto& e : fs::directory_iterator(d.ruta("")))
      EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path().filename();
  }
}

}  // namespace
}  // namespace core
