// The effects the game loops for as long as something lasts: the rewind, the rocket's two engines,
// the launch gauges' ticking, and the runner's enemy loops (ducks, robot, dog). Each is made on a
// loop's wrapping time, with steady tones and modulations fitted to whole cycles, so it runs on across
// its seam as anywhere else; each starts on its first beat, as the gauge or the engine does.

#include <cmath>
#include <numbers>

#include "tools/SoundRecipes.hpp"

namespace tools::sounds {

namespace {

using namespace synth;

constexpr double kTwoPi = 2 * std::numbers::pi;

/// A steady bed of noise through one filter, its level swung by `tremolo` (0 for steady) at a rate
/// fitted to the loop.
void bed(Take& take, std::uint32_t seed, double gain, Pass pass, double hz, double q, double rate,
         double tremolo) {
  Take b(take.seconds(), true);
  whiteNoise(b, seed, gain);
  filter(b, pass, hz, q);
  if (tremolo > 0) {
    const double r = snap(rate, b.seconds());
    shape(b, [=](double t) { return 1 - tremolo + tremolo * std::sin(kTwoPi * r * t); });
  }
  mix(take, b);
}

/// A tick that dies at once.
void tick(Take& t, double at, std::uint32_t seed, double gain, double hz) {
  noise(t, at, 0.001, Hiss{seed, gain, {0.0003, 0.004, 0, 0.004}, Sweep{Pass::High, hz, 0, 0.7}});
}

/// Tape winding: a warbling whine of the reels over the hiss of the tape and the ticks of the spools.
Take rebobinar(int) {
  Take t(1.0, true);
  drone(t, Voice{.wave = Wave::Saw,
                 .from = 1100,
                 .gain = 0.3,
                 .vibratoRate = 8,
                 .vibratoDepth = 0.3,
                 .filter = {Pass::Band, 1400, 0, 2}});
  drone(t, Voice{.from = 2200, .gain = 0.12, .vibratoRate = 8, .vibratoDepth = 0.3});
  bed(t, 801, 0.3, Pass::Band, 3000, 0.7, 16, 0.3);
  for (int i = 0; i < 12; ++i) tick(t, i / 12.0, 810u + i, 0.25, 4000);
  return t;
}

/// The glide: a soft low hum with air rushing past.
Take volarLento(int) {
  Take t(1.0, true);
  drone(t, Voice{.wave = Wave::Saw,
                 .from = 75,
                 .gain = 0.35,
                 .vibratoRate = 4,
                 .vibratoDepth = 0.1,
                 .filter = {Pass::Low, 400, 0, 0.7}});
  drone(t, Voice{.from = 150, .gain = 0.15});
  bed(t, 821, 0.6, Pass::Low, 700, 0.7, 4, 0.2);
  return t;
}

/// The thrust: a loud rough roar over a strained engine note.
Take volarRapido(int) {
  Take t(1.0, true);
  bed(t, 831, 0.8, Pass::Low, 2000, 0.7, 23, 0.25);
  bed(t, 832, 0.6, Pass::Band, 800, 1, 0, 0);
  drone(t, Voice{.wave = Wave::Saw,
                 .from = 110,
                 .gain = 0.4,
                 .vibratoRate = 6,
                 .vibratoDepth = 0.15,
                 .filter = {Pass::Low, 900, 0, 0.7}});
  drone(t, Voice{.wave = Wave::Saw, .from = 165, .gain = 0.2, .filter = {Pass::Low, 900, 0, 0.7}});
  return t;
}

/// The power gauge: quick ticks whose pitch climbs as the power builds.
Take contadorPotencia(int) {
  Take t(1.0, true);
  for (int i = 0; i < 10; ++i) {
    const double at = i / 10.0;
    tone(t, at, 0.004,
         Voice{.from = 1000 * std::exp2(i / 10.0), .gain = 0.6, .env = {0.001, 0.025, 0, 0.025}});
    tick(t, at, 840u + i, 0.3, 3000);
  }
  return t;
}

/// The angle gauge: a wooden tick-tock, slower and lower than the power gauge.
Take contadorAngulo(int) {
  Take t(0.8, true);
  for (int i = 0; i < 8; ++i) {
    const double at = i / 10.0;
    tone(t, at, 0.004,
         Voice{.wave = Wave::Triangle,
               .from = i % 2 ? 700.0 : 900.0,
               .gain = 0.6,
               .env = {0.001, 0.03, 0, 0.03}});
    noise(t, at, 0.002, Hiss{850u + i, 0.4, {0.0005, 0.01, 0, 0.01}, Sweep{Pass::Band, 1200, 0, 2}});
  }
  return t;
}

/// Ducks in pursuit: quacks of several birds over beating wings.
Take patos(int) {
  struct Cry {
    double at, hz, length;
  };
  constexpr Cry kCries[] = {{0.05, 560, 0.14}, {0.3, 600, 0.1},  {0.45, 540, 0.12},
                            {0.95, 650, 0.1},  {1.3, 520, 0.16}, {1.62, 610, 0.1}};
  Take t(2.0, true);
  for (const Cry& c : kCries) quack(t, c.at, c.hz, c.length, 0.6);
  for (int i = 0; i < 12; ++i)
    noise(t, i / 6.0, 0.03, Hiss{860u + i, 0.15, {0.01, 0.03, 0.5, 0.03}, Sweep{Pass::Band, 500, 0, 1}});
  return t;
}

/// A clank of metal: a few inharmonic partials that ring briefly.
void clank(Take& t, double at, std::uint32_t seed) {
  for (double hz : {330.0, 870.0, 1540.0})
    tone(t, at, 0.003, Voice{.from = hz, .gain = 0.25, .env = {0.001, 0.1, 0, 0.1}});
  noise(t, at, 0.005, Hiss{seed, 0.3, {0.001, 0.03, 0, 0.03}, Sweep{Pass::Low, 600, 0, 0.7}});
}

/// The robot: a mains hum, servos whirring up and down, its beeps and the clank of its feet.
Take robot(int) {
  Take t(1.6, true);
  drone(t, Voice{.wave = Wave::Square, .from = 60, .gain = 0.15, .filter = {Pass::Low, 300, 0, 0.7}});
  const Envelope servo{0.03, 0.1, 0.9, 0.05};
  tone(t, 0, 0.35,
       Voice{.wave = Wave::Saw,
             .from = 220,
             .to = 440,
             .gain = 0.4,
             .env = servo,
             .filter = {Pass::Band, 900, 0, 2}});
  tone(t, 0.8, 0.35,
       Voice{.wave = Wave::Saw,
             .from = 440,
             .to = 220,
             .gain = 0.4,
             .env = servo,
             .filter = {Pass::Band, 900, 0, 2}});
  const Envelope beep{0.002, 0.02, 0.8, 0.01};
  tone(t, 0.5, 0.05, Voice{.wave = Wave::Square, .from = 1320, .gain = 0.2, .env = beep});
  tone(t, 0.6, 0.05, Voice{.wave = Wave::Square, .from = 1320, .gain = 0.2, .env = beep});
  tone(t, 1.35, 0.08, Voice{.wave = Wave::Square, .from = 990, .gain = 0.2, .env = beep});
  clank(t, 0.4, 870);
  clank(t, 1.2, 871);
  return t;
}

/// A dog running: panting out and in, and the gallop of its paws with the click of its claws.
Take perroCorriendo(int) {
  Take t(0.8, true);
  noise(t, 0, 0.1, Hiss{880, 0.5, {0.02, 0.05, 0.7, 0.05}, Sweep{Pass::Band, 1200, 0, 1.5}});
  noise(t, 0.4, 0.08, Hiss{881, 0.3, {0.02, 0.05, 0.7, 0.05}, Sweep{Pass::Band, 1800, 0, 2}});
  for (double at : {0.05, 0.13, 0.45, 0.53}) {
    const auto seed = static_cast<std::uint32_t>(890 + at * 100);
    noise(t, at, 0.005, Hiss{seed, 0.6, {0.001, 0.03, 0, 0.03}, Sweep{Pass::Low, 400, 0, 0.7}});
    tick(t, at + 0.004, seed + 50, 0.15, 5000);
  }
  return t;
}

constexpr Recipe kLooping[] = {
    {"rebobinar", rebobinar},
    {"cohete-volar_lento", volarLento},
    {"cohete-volar_rapido", volarRapido},
    {"cohete-contador_potencia", contadorPotencia},
    {"cohete-contador_angulo", contadorAngulo},
    {"aire_puro-patos", patos},
    {"correr-robot", robot},
    {"correr-perro_corriendo", perroCorriendo},
};

}  // namespace

std::span<const Recipe> loopingSounds() {
  return kLooping;
}

}  // namespace tools::sounds
