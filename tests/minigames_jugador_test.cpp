// The runner's scripted player plays each shipped course through the real game, from the logo, on
// every difficulty, jumping from what it sees, and reaches the finish; a hero who never jumps spends
// his lives and ends in game over.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/support/JugadorCorredor.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace {

struct Caso {
  int carta;
  const char* dificultad;
};

void PrintTo(const Caso& c, std::ostream* os) {
  *os << "card " << c.carta << ", " << c.dificultad;
}

class MinijuegosJugador : public ::testing::TestWithParam<Caso> {};

TEST_P(MinijuegosJugador, TheScriptedPlayerReachesTheFinishAndTheResults) {
  const Caso c = GetParam();
  testing_rig::TempFolder carpeta;
  const auto p = jugador_corredor::fJugar(c.carta, c.dificultad, 1, carpeta.path());
  std::string percances;
  for (const auto& l : p.percances) percances += l + "\n";
  EXPECT_TRUE(p.meta) << percances;
  EXPECT_TRUE(p.resultados);
  EXPECT_EQ(p.vidasPerdidas, 0) << percances;
  EXPECT_EQ(p.cartaSiguiente, c.carta + 1);
  EXPECT_EQ(p.sinSalida, 0) << "every hazard it met had a clear way over it";
}

INSTANTIATE_TEST_SUITE_P(Cursos, MinijuegosJugador,
                         ::testing::Values(Caso{1, "facil"}, Caso{1, "medio"}, Caso{1, "dificil"},
                                           Caso{3, "facil"}, Caso{3, "medio"}, Caso{3, "dificil"}),
                         [](const auto& i) {
                           return "Carta" + std::to_string(i.param.carta) + i.param.dificultad;
                         });

}  // namespace

namespace {

TEST(MinijuegosJugadorSinSaltar, AHeroWhoNeverJumpsSpendsHisLivesAndGameOverLeadsToTheMainMenu) {
  testing_rig::TempFolder carpeta;
  const auto p = jugador_corredor::fJugar(1, "dificil", 1, carpeta.path(), false);
  EXPECT_FALSE(p.meta);
  EXPECT_FALSE(p.resultados);
  EXPECT_EQ(p.vidasPerdidas, 3);
  const auto cuenta = [&](const std::string& l) { return std::count(p.log.begin(), p.log.end(), l); };
  EXPECT_EQ(cuenta("[+] Bruvelo palmo: OK [ Vidas Gastadas ]"), 1);
  EXPECT_EQ(cuenta("    - Return: .. [ Volviendo Check-Point ]"), 2)
      << "one rewind for each life but the last";
  EXPECT_EQ(cuenta("[!] Fin de la partida !!!"), 1);
  EXPECT_EQ(p.log.back(), "[+] fCargarMenu: OK [ Menu Instanciado ]");
}

}  // namespace
