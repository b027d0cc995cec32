// The obstacle type catalogue: the game's 24 rows in their order, every row bound to a set the key
// table fills and drawable from it, sets read from what is loaded, and the first row of a kind winning.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/cGraficos.hpp"
#include "gameplay/Obstaculo.hpp"
#include "gameplay/cTipos.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::Partida;

// An empty sprite table is enough here, since the rows' texts and sizes do not depend on what is
// loaded. The order matters to the checks below, which address rows by position.
TEST(GameplayTipos, TheCatalogueBeginsWithTheGames24RowsInTheirOrder) {
  const core::TablaSprites vacia;
  const Catalogo c = cTipos::nuevo(vacia);
  const char* const tipos[] = {
      "inicio", "check",        "final",         "piedra_grande1", "piedra_grande2", "piedra_pequena",
      "bolsa",  "cesta",        "gato",          "gusanos",        "hierbajo1",      "hierbajo2",
      "lata",   "seto",         "vusquel",       "hierbajo2_1",    "hierbajo2_2",    "hierbajo2_3",
      "oveja",  "oveja_lejana", "oveja_lejanas", "roca",           "tronco",         "abejas"};
  // Strictly more than 24, as further rows follow these; the assertion also protects the indexing
  // below.
  ASSERT_GT(c.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(c[i].tipo, tipos[i]) << i;
  // Inside this test the name hides the enum gameplay::Golpe. fila counts from 0 in the list
  // above, so 21 is "roca", 22 "tronco" and 23 "abejas".
  struct Golpe {
    std::size_t fila;
    double mw, mh, mx, my, w, h;
    const char* jostia;
  };
  const Golpe golpes[] = {
      {0, 100, 10, 0, 430, 140, 590, ""},         {2, 100, 10, 0, 430, 140, 590, ""},
      {21, 75, 90, 18, 0, 134, 101, "colision"},  {22, 52, 80, 55, 10, 236, 168, "colision"},
      {23, 80, 80, 18, 10, 134, 101, "colision"},
  };
  for (const Golpe& g : golpes) {
    SCOPED_TRACE(c[g.fila].tipo);
    EXPECT_EQ(c[g.fila].mw, g.mw);
    EXPECT_EQ(c[g.fila].mh, g.mh);
    EXPECT_EQ(c[g.fila].mx, g.mx);
    EXPECT_EQ(c[g.fila].my, g.my);
    EXPECT_EQ(c[g.fila].w, g.w);
    EXPECT_EQ(c[g.fila].h, g.h);
    EXPECT_EQ(c[g.fila].jostia, g.jostia);
  }
  EXPECT_EQ(c[1].mw, 0) << "the checkpoint post has no hitbox";
  // Rows 3 to 20 run from "piedra_grande1" to "oveja_lejanas"; each needs both a zero hitbox width
  // and an empty collision text.
  for (std::size_t i = 3; i < 21; ++i)
    EXPECT_TRUE(c[i].mw == 0 && c[i].jostia.empty()) << c[i].tipo << " is scenery";
  EXPECT_EQ(c[23].sonido, "abejas.mp3");
  EXPECT_EQ(c[23].muerteSonido, "correr-abejas.mp3");
  // Row 14 is "vusquel": the field a row reads its set from need not carry the name of its kind.
  EXPECT_EQ(c[14].campo, "periodico");
}

// fGolpe turns a text it does not know into Otro, so a misspelt collision text in a row fails here
// by name. An empty text passes, because it reads as Ninguno.
TEST(GameplayTipos, EveryRowsCollisionKindIsOneTheStepsName) {
  for (const TipoObstaculo& t : cTipos::nuevo(core::TablaSprites{}))
    EXPECT_NE(fGolpe(t.jostia), Golpe::Otro) << t.tipo << ": \"" << t.jostia << '"';
}

TEST(GameplayTipos, EveryRowIsBoundToAFieldTheKeyTableFillsAndDrawsFromIt) {
  std::set<std::string> campos;
  for (const auto& clave : core::fTablaClaves()) campos.insert(std::string(clave.campo));
  // Fields the catalogue reads though no key of this edition fills them.
  for (const char* c : {"nivel_4_bruvelo", "nivel_7_obstaculos_decorativos", "nivel_9_obstaculos_decorativos",
                        "nivel_10_obstaculos_decorativos", "obstaculos", "helicoptero"})
    campos.insert(c);
  Partida p;
  // Every key is loaded into the same rig before the catalogue is built, so a row can find its set
  // whichever key brings it.
  for (const auto& clave : core::fTablaClaves()) p.cargar({std::string(clave.clave)});
  const Catalogo c = cTipos::nuevo(*p.sprites());
  // No sheet of this edition holds these kinds' sequences.
  const std::set<std::string> sinSecuencia = {
      "nube_rayo1", "nube_rayo2", "electricidad", "ladron_alcantarilla",
      "escalera1",  "escalera2",  "ventana5"};
  std::set<std::string> vistos;
  for (const TipoObstaculo& t : c) {
    SCOPED_TRACE(t.tipo);
    EXPECT_TRUE(vistos.insert(t.tipo).second) << "a second row of one kind is never used";
    // Holes and triggers must name no field and hold no set, so they leave the loop here, after
    // the duplicate check has covered them too.
    if (fEsAgujeroODisparador(t.tipo)) {
      EXPECT_TRUE(t.campo.empty() && !t.clase);
      continue;
    }
    EXPECT_TRUE(campos.count(t.campo)) << t.campo;
    // A row without a loaded set has had its field name checked above, but there is nothing in
    // which to look for a sequence.
    if (sinSecuencia.count(t.tipo) || !t.clase) continue;
    // A sequence normally has the name of its kind. The posts share "separador" and the slow coin
    // borrows "moneda", so renaming one of those sequences affects several kinds.
    const std::string secuencia = fEsPoste(t.tipo)           ? "separador"
                                  : t.tipo == "moneda_lenta" ? "moneda"
                                                             : t.tipo;
    EXPECT_TRUE(t.clase->find(secuencia)) << secuencia;
  }
  EXPECT_FALSE(fBuscarTipo(c, "ventana5")->clase) << "no key loads nivel_4_bruvelo";
}

TEST(GameplayTipos, RowsTakeTheSetsLoadedWhenTheCatalogueIsBuilt) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  const Catalogo c = cTipos::nuevo(*p.sprites());
  EXPECT_TRUE(fBuscarTipo(c, "seto")->clase);
  EXPECT_TRUE(fBuscarTipo(c, "pescador")->clase);
  EXPECT_TRUE(fBuscarTipo(c, "abejas")->clase);
  for (const char* otra : {"roca", "tronco", "preso_sentado", "pato1", "avion_papel", "cubo_basura"})
    EXPECT_FALSE(fBuscarTipo(c, otra)->clase) << otra << " is not the waterside's";
  // Loaded later, a set is not seen by a catalogue built before.
  p.cargar({"obstaculos3"});
  EXPECT_FALSE(fBuscarTipo(c, "roca")->clase);
  EXPECT_TRUE(fBuscarTipo(cTipos::nuevo(*p.sprites()), "roca")->clase);
}

// A catalogue made by hand holds "roca" twice, with mw 10 and then 99. The lookup must give 10, so
// a later row cannot override an earlier one. An unknown kind gives null, so callers unsure of a
// kind must check before dereferencing.
TEST(GameplayTipos, AKindIsFoundByItsFirstRow) {
  Catalogo c(3);
  c[0].tipo = "roca";
  c[0].mw = 10;
  c[1].tipo = "tronco";
  c[2].tipo = "roca";
  c[2].mw = 99;
  EXPECT_EQ(fBuscarTipo(c, "roca")->mw, 10);
  EXPECT_EQ(fBuscarTipo(c, "nada"), nullptr);
}

}  // namespace
}  // namespace gameplay
