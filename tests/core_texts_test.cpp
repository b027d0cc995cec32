// Text objects and the shared maths: the zero fill, padded counters in both the text and its shadow,
// the colour keys, where a text object's group lands, and the edges of the wobble step, the move along
// an angle, the angle of a line and the rectangle overlap test.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"
#include "tests/support/TestRig.hpp"

namespace core {
namespace {

/// The rig with the globals at their start values, for the modules that reach the platform.
struct Juego : framework_rig::Marco {
  // Declare it before any text object in a test: locals are destroyed in reverse order, so the
  // texts then go before the rig they were made on.
  Juego() : Marco(Recursos::Propios) {}
};

platform::TextPtr linea(const cTexto& t, int hijo) {
  // Children count from 1. With a shadow, child 1 is the shadow and child 2 the text; without one,
  // the text is child 1. A child that is not a text gives null, and the callers use the result
  // without checking.
  return std::dynamic_pointer_cast<platform::Text>(t.textos->child(hijo));
}

/// A text in the body font; a shadow in black when `desplazamiento` is above 0.
cTexto::Opciones opciones(const std::string& texto, double tamano, double desplazamiento) {
  cTexto::Opciones o;
  o.texto = texto;
  o.fuente = "Arial Black";
  o.tamano = tamano;
  // The offset alone decides: 0 means no shadow, so a case cannot ask for a shadow with no offset
  // through this helper.
  o.sombra = desplazamiento > 0;
  o.desplazamientoSombra = desplazamiento;
  o.colorSombra = o.sombra ? "negro" : "";
  return o;
}

cTexto::Opciones contador(double puntuacion, int digitos, bool sombra) {
  // The text starts as "0", which differs from every padded result expected below. A counter of 7
  // with two digits must show "07", so the number has to come from `puntuacion` and not from this
  // text.
  cTexto::Opciones o = opciones("0", 30, sombra ? 2 : 0);
  o.puntuacion = puntuacion;
  o.digitos = digitos;
  return o;
}

// ---- cTexto ----------------------------------------------------------------------------------------

TEST(cTexto, FormatearPutsZerosInFrontAndNeverCuts) {
  struct Caso {
    const char* why;
    std::optional<std::string> valor;
    int n;
    std::optional<std::string> texto;
  };
  // The fill is the length asked for less the characters present: "-5" to 4 gets two zeros, and
  // they go before the sign, giving "00-5". A length at or below the present one adds nothing.
  const Caso kCasos[] = {
      {"a minus sign counts as a character", "-5", 4, "00-5"},
      {"a value of the length is unchanged", "12", 2, "12"},
      {"a longer value is not cut", "123", 2, "123"},
      {"a short value is filled", "7", 2, "07"},
      {"a decimal point counts as a character", "1.5", 4, "01.5"},
      {"zero digits leave the value", "42", 0, "42"},
      {"an absent value gives an absent result", std::nullopt, 4, std::nullopt},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(formatear(c.valor, c.n), c.texto);
  }
  // The overload that takes a number writes a whole one without a decimal point before filling:
  // 900 to 6 is three characters and three zeros.
  EXPECT_EQ(formatear(-5, 4), "00-5") << "a number is written as the game writes it";
  EXPECT_EQ(formatear(900, 6), "000900");
}

TEST(cTexto, ACounterShowsItsPaddedNumberInTheTextAndTheShadow) {
  struct Caso {
    const char* why;
    double puntuacion;
    int digitos;
    const char* texto;
  };
  const Caso kCasos[] = {
      {"zero with four digits is four zeros, whatever the text was", 0, 4, "0000"},
      {"seven with two digits", 7, 2, "07"},
      {"a number longer than its digits shows whole", 123, 2, "123"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    for (bool sombra : {false, true}) {
      SCOPED_TRACE(sombra ? "with a shadow" : "without a shadow");
      Juego j;
      cTexto t(contador(c.puntuacion, c.digitos, sombra));
      ASSERT_EQ(t.textos->numChildren(), sombra ? 2 : 1);
      // Both children are held to the same string, since a shadow left at another number would
      // show behind the text.
      for (int i = 1; i <= t.textos->numChildren(); ++i)
        EXPECT_EQ(linea(t, i)->text(), c.texto) << "child " << i;
    }
  }
}

TEST(cTexto, UpdatingTheScoreChangesBothTextsAndNothingWithoutOne) {
  Juego j;
  // Starts as "005". The digits given here still apply to the later score, which is why 42 comes
  // out as "042".
  cTexto t(contador(5, 3, true));
  t.puntuacion = 42;
  t.fActualizarPuntuacion();
  EXPECT_EQ(linea(t, 1)->text(), "042") << "the shadow";
  EXPECT_EQ(linea(t, 2)->text(), "042") << "the text";

  // No score is given, so the update must leave both texts as they were written instead of putting
  // a number in them.
  cTexto sin(opciones("HOLA", 30, 2));
  sin.fActualizarPuntuacion();
  EXPECT_EQ(linea(sin, 1)->text(), "HOLA");
  EXPECT_EQ(linea(sin, 2)->text(), "HOLA");
}

TEST(cTexto, TheGroupIsLoweredByAQuarterOfItsHeightShadowIncluded) {
  struct Caso {
    const char* why;
    bool sombra;
    double desplazamiento;
  };
  const Caso kCasos[] = {
      {"a 4 px shadow adds 4 px to the height", true, 4},
      {"a 2 px shadow adds 2 px", true, 2},
      {"without a shadow the text's own height", false, 4},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    // The last row has an offset of 4 but passes 0, which makes a text without a shadow; its 4
    // must not be counted in the height.
    cTexto::Opciones o = opciones("PUNTOS", 40, c.sombra ? c.desplazamiento : 0);
    o.x = 300;
    o.y = 100;
    cTexto t(o);
    // The last child is the text itself with or without a shadow, so this is the height before the
    // offset is added.
    const double alto = linea(t, t.textos->numChildren())->height();
    ASSERT_GT(alto, 0);
    // With a text 40 high and a 4 px shadow the group lands at 100 + 0.25 x 44 = 111; without the
    // shadow it lands at 110.
    EXPECT_DOUBLE_EQ(t.textos->y, 100 + 0.25 * (alto + (c.sombra ? c.desplazamiento : 0)));
    EXPECT_DOUBLE_EQ(t.textos->x, 300) << "only the height lowers";
    // The text covers 0 to `alto` and the shadow 4 to `alto` + 4, so together they are taller by
    // the offset only.
    EXPECT_DOUBLE_EQ(t.textos->height(), alto + (c.sombra ? c.desplazamiento : 0));
  }
}

TEST(cTexto, TheShadowComesFirstOffsetAndTheTextOnTopAtTheOrigin) {
  Juego j;
  cTexto::Opciones o = opciones("VIDAS", 24, 4);
  o.color = "amarillo";
  o.colorSombra = "grisOscuro";
  // One opacity serves both colours: the two expected values below end in the same 100.
  o.alfa = 100;
  cTexto t(o);
  ASSERT_EQ(t.textos->numChildren(), 2);
  // Bounds give the corners whatever the reference point is, while x and y would give the centre
  // of a centred text.
  const auto sombra = linea(t, 1)->boundsInParent();
  const auto texto = linea(t, 2)->boundsInParent();
  EXPECT_DOUBLE_EQ(sombra.xMin, 4);
  EXPECT_DOUBLE_EQ(sombra.yMin, 4);
  EXPECT_DOUBLE_EQ(texto.xMin, 0);
  EXPECT_DOUBLE_EQ(texto.yMin, 0);
  EXPECT_EQ(linea(t, 1)->textColor(), (platform::Rgba{20, 20, 20, 100}));
  EXPECT_EQ(linea(t, 2)->textColor(), (platform::Rgba{255, 255, 0, 100}));
}

TEST(cTexto, EveryColourKeyGivesItsColourAtFullOpacityByDefault) {
  struct Caso {
    const char* clave;
    double r, g, b;
  };
  constexpr Caso kCasos[] = {
      {"rojo", 255, 0, 0},          {"verde", 0, 255, 0},       {"azul", 0, 0, 255},
      {"amarillo", 255, 255, 0},    {"blanco", 255, 255, 255},  {"negro", 0, 0, 0},
      {"gris", 150, 150, 150},      {"grisOscuro", 20, 20, 20}, {"beige", 252, 216, 178},
      {"rojoBruvelo", 189, 37, 52},
  };
  Juego j;
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.clave);
    cTexto::Opciones o = opciones(c.clave, 20, 2);
    o.color = c.clave;
    // The same key for both, so one expected colour covers the shadow and the text.
    o.colorSombra = c.clave;
    cTexto t(o);
    const platform::Rgba esperado{c.r, c.g, c.b, 255};
    EXPECT_EQ(linea(t, 1)->textColor(), esperado) << "the shadow";
    EXPECT_EQ(linea(t, 2)->textColor(), esperado) << "the text";
    // Stops the test on an absent key, because at() below would throw.
    ASSERT_TRUE(t.colores.count(c.clave));
    EXPECT_EQ(t.colores.at(c.clave).r, c.r);
    EXPECT_EQ(t.colores.at(c.clave).g, c.g);
    EXPECT_EQ(t.colores.at(c.clave).b, c.b);
  }
  // Together with the loop this makes the table exactly these keys: a colour added to it needs a
  // row here.
  EXPECT_EQ(fTablaColores().size(), std::size(kCasos));
}

TEST(cTexto, CentradoFalseSetsTheTopLeftReferencePointAndNothingMoves) {
  struct Caso {
    const char* why;
    bool centrado;
  };
  const Caso kCasos[] = {
      {"centred, as when centrado is absent", true},
      {"top-left only with false", false},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    cTexto::Opciones o = opciones("RECORD", 30, 4);
    o.centrado = c.centrado;
    cTexto t(o);
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i == 1 ? "the shadow" : "the text");
      const auto l = linea(t, i);
      // The shadow's corner lies at its 4 px offset and the text's at the origin, in both cases.
      const double esquina = i == 1 ? 4 : 0;
      EXPECT_DOUBLE_EQ(l->boundsInParent().xMin, esquina) << "setting the point moves nothing";
      EXPECT_DOUBLE_EQ(l->boundsInParent().yMin, esquina);
      // The point moves while the corner stays. For a shadow 120 wide, x is 4 + 60 = 64 when
      // centred and 4 when the point is the top left.
      EXPECT_DOUBLE_EQ(l->x, esquina + (c.centrado ? l->width() / 2 : 0));
      EXPECT_DOUBLE_EQ(l->y, esquina + (c.centrado ? l->height() / 2 : 0));
    }
  }
}

TEST(cTexto, APlainTextHasItsCentreAtThePointAndNoLowering) {
  struct Caso {
    const char* why;
    std::optional<double> ancho, alto;
    bool caja;
  };
  // It takes both sizes to make a box. A height of 0 still counts as given, so the last row wraps,
  // while a width alone is ignored.
  const Caso kCasos[] = {
      {"a single line", std::nullopt, std::nullopt, false},
      {"only a width is still a single line", 200, std::nullopt, false},
      {"a width and a height make a wrapping box", 200, 0, true},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    const std::string frase = "Juega a Bruvelo en tu movil y gana premios cada semana";
    cTexto t = cTexto::fNuevoTexto_SinSombra(frase, 480, 200, "Arial Black", 20, {189, 37, 52, 128}, 128,
                                             c.ancho, c.alto);
    ASSERT_EQ(t.textos->numChildren(), 1);
    // The group stays at the origin, so the child's bounds can be compared with the point 480, 200
    // directly. A group lowered as in the other texts would show here as a y above 0.
    EXPECT_DOUBLE_EQ(t.textos->x, 0);
    EXPECT_DOUBLE_EQ(t.textos->y, 0);
    const auto l = linea(t, 1);
    const auto b = l->boundsInParent();
    EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, 480);
    EXPECT_DOUBLE_EQ((b.yMin + b.yMax) / 2, 200);
    EXPECT_EQ(l->textColor(), (platform::Rgba{189, 37, 52, 128}));
    // A box is exactly as wide as asked, 200, while a single line takes its width from the phrase.
    // The phrase must therefore not measure 200 by itself in this font and size.
    EXPECT_EQ(l->width() == 200, c.caja);
    // Without a score, fActualizarPuntuacion has nothing to write over the phrase.
    EXPECT_FALSE(t.puntuacion);
    EXPECT_FALSE(t.digitos);
  }
}

// ---- cCalculos -------------------------------------------------------------------------------------

double sen(double grados) {
  // Turns degrees into radians, so that the expected values can be written with the same angles as
  // the calls.
  return std::sin(grados * M_PI / 180);
}
double cose(double grados) {
  return std::cos(grados * M_PI / 180);
}

TEST(cCalculos, AWobbleStepTakesThePhaseBeforeTheStepAndNamesTheBoundaryPassed) {
  using cCalculos::Onda;
  struct Caso {
    const char* why;
    double valor, angulo, amplitud, paso;
    Onda tipo;
    bool absoluto;
    double resultado, nuevo;
    int cuadrante;
  };
  // The result is `valor` plus `amplitud` times the wave of the old angle: 10 + 4 x cos 60 = 12.
  // The new angle then decides the boundary: 80 + 110 = 190 passes 90 and 180 but names only 2,
  // and 350 + 20 = 370 becomes 10 and names 4. With `absoluto` the value is left out and the sign
  // dropped: 3 x sin 270 = -3 gives 3.
  const Caso kCasos[] = {
      {"the sine of the old phase, and the first boundary", 0, 80, 1, 20, Onda::sin, false, sen(80), 100, 1},
      {"passing 360 wraps once and names 4", 0, 350, 1, 20, Onda::sin, false, sen(350), 10, 4},
      {"reaching 360 exactly wraps to 0", 0, 350, 1, 10, Onda::cos, false, cose(350), 0, 4},
      {"a boundary passed over inside one step is not named", 0, 80, 1, 110, Onda::sin, false, sen(80), 190,
       2},
      {"landing on 90 names 1", 0, 85, 1, 5, Onda::sin, false, sen(85), 90, 1},
      {"landing on 270 names 3", 0, 260, 1, 10, Onda::sin, false, sen(260), 270, 3},
      {"a negative step never names a boundary", 0, 100, 1, -20, Onda::cos, false, cose(100), 80, 0},
      {"a negative step may go below 0 and is never wrapped", 0, 10, 1, -20, Onda::cos, false, cose(10), -10,
       0},
      {"an angle of 360 or more is never brought back", 0, 370, 1, 10, Onda::cos, false, cose(370), 380, 0},
      {"the first sine step from 0 leaves the value", 5, 0, 3, 10, Onda::sin, false, 5, 10, 0},
      {"the cosine is the other wave", 10, 60, 4, 5, Onda::cos, false, 12, 65, 0},
      {"absoluto gives the size of the wobble alone", 5, 180, 2, 10, Onda::cos, true, 2, 190, 0},
      {"absoluto on a sine that is negative", 7, 270, 3, 10, Onda::sin, true, 3, 280, 0},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    const auto o = cCalculos::fEfectoOla(c.valor, c.angulo, c.amplitud, c.paso, c.tipo, c.absoluto);
    // The wave needs a tolerance, but the new angle is a sum of whole degrees, which a double
    // holds exactly.
    EXPECT_NEAR(o.resultado, c.resultado, 1e-9);
    EXPECT_DOUBLE_EQ(o.nuevoAngulo, c.nuevo);
    EXPECT_EQ(o.cuadrante, c.cuadrante);
  }
  // Checks the sine against a written number instead of the helper above, and leaves out the last
  // argument, whose default must not be the absolute form.
  EXPECT_NEAR(cCalculos::fEfectoOla(0, 80, 1, 20, Onda::sin).resultado, 0.985, 1e-3);
}

TEST(cCalculos, AMoveAlongAnAngleIsMeasuredFromTheVertical) {
  struct Caso {
    const char* why;
    double distancia, angulo;
    bool negarX, negarY;
    double dx, dy;
  };
  // x follows the sine and y the cosine, so 2 at 30 degrees gives 1 and the square root of 3. The
  // negations act on each part after that and do not touch the angle returned.
  const Caso kCasos[] = {
      {"angle 0 is straight down the screen", 1, 0, false, false, 0, 1},
      {"both negated is straight up", 1, 0, true, true, 0, -1},
      {"90 degrees is along x", 10, 90, false, false, 10, 0},
      {"180 degrees is up", 2, 180, false, false, 0, -2},
      {"only x negated", 2, 30, true, false, -1, std::sqrt(3.0)},
      {"only y negated", 2, 30, false, true, 1, -std::sqrt(3.0)},
  };
  Juego j;
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    const auto m = cCalculos::fIncrementoXYsegunAngulo(c.distancia, c.angulo, c.negarX, c.negarY);
    // A tolerance is needed even for the zeros, since the sine of 180 degrees in radians is not
    // exactly 0 in a double.
    EXPECT_NEAR(m.dx, c.dx, 1e-9);
    EXPECT_NEAR(m.dy, c.dy, 1e-9);
    EXPECT_DOUBLE_EQ(m.angulo, c.angulo);
  }
}

TEST(cCalculos, ARangeDrawsAWholeAngleFromItsLowestToItsHighest) {
  Juego j;
  std::set<double> vistos;
  // With even draws from 16 values, the chance that a given one never comes in 400 draws is
  // (15/16)^400, less than one in a billion, so the count below does not fail by bad luck.
  for (int i = 0; i < 400; ++i) {
    const auto m = cCalculos::fIncrementoXYsegunAngulo(5, cCalculos::Rango{55, 70}, false, false);
    ASSERT_EQ(m.angulo, std::floor(m.angulo)) << "a whole number";
    ASSERT_GE(m.angulo, 55);
    ASSERT_LE(m.angulo, 70);
    // The caller cannot know the angle beforehand, so the move is checked against the one returned
    // with it.
    EXPECT_NEAR(m.dx, 5 * sen(m.angulo), 1e-9) << "the move follows the angle drawn";
    EXPECT_NEAR(m.dy, 5 * cose(m.angulo), 1e-9);
    vistos.insert(m.angulo);
  }
  // 70 - 55 + 1 = 16, which needs both ends to be drawn.
  EXPECT_EQ(vistos.size(), 16u) << "both ends and everything between";
  EXPECT_EQ(cCalculos::fIncrementoXYsegunAngulo(1, cCalculos::Rango{40, 40}, false, false).angulo, 40);
}

TEST(cCalculos, TheAngleOfALineIsAgainstTheHorizontalWithYDown) {
  struct Caso {
    const char* why;
    double x1, y1, x2, y2, angulo;
  };
  // The values are those of atan2(y2 - y1, x2 - x1) in degrees. From 10, 10 to 0, 0 both
  // differences are -10, which gives -135 and not 225. Two equal points give 0 instead of an
  // undefined angle.
  const Caso kCasos[] = {
      {"down and right", 0, 0, 10, 10, 45},          {"straight left", 0, 0, -10, 0, 180},
      {"straight up the screen", 0, 0, 0, -10, -90}, {"a point below is positive", 5, 5, 5, 15, 90},
      {"two equal points", 3, 3, 3, 3, 0},           {"up and left", 10, 10, 0, 0, -135},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(cCalculos::fAnguloEntreAByHorizontalA(c.x1, c.y1, c.x2, c.y2), c.angulo, 1e-9);
  }
}

TEST(cCalculos, RectanglesOverlapWhenTheyMeetOnBothAxesEndsIncluded) {
  struct Caso {
    const char* why;
    double x1, y1, w1, h1, x2, y2, w2, h2;
    bool choque;
  };
  // Each side is a closed range: 0 + 10 reaches 10, so a second rectangle at 10 touches and one at
  // 10.5 does not. In the plus sign neither rectangle has a corner inside the other, so a test of
  // corners alone would miss it.
  const Caso kCasos[] = {
      {"a corner contact overlaps", 0, 0, 10, 10, 10, 10, 5, 5, true},
      {"just past the edge does not", 0, 0, 10, 10, 10.5, 0, 5, 5, false},
      {"an edge contact overlaps", 0, 0, 10, 10, 0, 10, 10, 10, true},
      {"one wholly inside the other", 0, 0, 100, 100, 40, 40, 5, 5, true},
      {"the other way round", 40, 40, 5, 5, 0, 0, 100, 100, true},
      {"apart on y only", 0, 0, 10, 10, 2, 20, 5, 5, false},
      {"apart on x only", 0, 0, 10, 10, -20, 2, 5, 5, false},
      {"crossing like a plus sign", 0, 4, 10, 2, 4, 0, 2, 10, true},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(cCalculos::fDeteccionColisionRectangulos_atrb(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2),
              c.choque);
    // The same pair swapped, so each row also covers the case in which the second rectangle is the
    // one further left or higher up.
    EXPECT_EQ(cCalculos::fDeteccionColisionRectangulos_atrb(c.x2, c.y2, c.w2, c.h2, c.x1, c.y1, c.w1, c.h1),
              c.choque)
        << "the order of the two does not matter";
  }
}

TEST(cCalculos, TwoObjectsAreTestedByTheirPositionAndTheirOwnUnscaledSize) {
  Juego j;
  auto& d = j.rig.display();
  auto a = d.newRect(nullptr, 0, 0, 10, 10);
  auto b = d.newRect(nullptr, 0, 0, 5, 5);
  // Done before the positions are set, so that x and y mean the top left corner. `b` at 10, 10
  // then touches the corner of `a`, which covers 0 to 10.
  for (const auto& r : {a, b}) r->setReferencePoint(platform::RefPoint::TopLeft);
  b->x = 10;
  b->y = 10;
  EXPECT_TRUE(cCalculos::fDeteccionColisionRectangulos_objs(*a, *b)) << "corner contact";
  b->x = 10.5;
  EXPECT_FALSE(cCalculos::fDeteccionColisionRectangulos_objs(*a, *b));
  // Drawn four times larger, `a` would reach 40 and cover `b` at 10.5. The answer stays false
  // because the test goes by the width of 10.
  a->xScale = a->yScale = 4;
  EXPECT_FALSE(cCalculos::fDeteccionColisionRectangulos_objs(*a, *b)) << "the scale is not applied";
}

}  // namespace
}  // namespace core
