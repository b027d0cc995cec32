// The runner's event sounds: the hero's moves and mishaps, the policeman's whistle, the creatures and
// obstacles of the courses, and the footsteps on hard, soft and sandy ground.

#include <array>

#include "tools/SoundRecipes.hpp"

namespace tools::sounds {

namespace {

using namespace synth;

/// A pluck of a pitched voice that decays on its own.
Voice pluck(Wave w, double from, double to, double gain, double decay) {
  return Voice{.wave = w, .from = from, .to = to, .gain = gain, .env = {0.001, decay, 0, decay}};
}

/// A burst of noise that starts at once and dies away over `decay` seconds.
Hiss burst(std::uint32_t seed, double gain, double decay, Sweep filter) {
  return Hiss{seed, gain, {0.0005, decay, 0, decay}, filter};
}

// --- the hero ----------------------------------------------------------------------------------------

Take salto(int) {
  Take t(0.3, false);
  tone(t, 0, 0.2,
       Voice{.wave = Wave::Square,
             .from = 260,
             .to = 620,
             .slide = 0.2,
             .gain = 0.5,
             .env = {0.005, 0.15, 0.5, 0.08},
             .filter = {Pass::Low, 4000, 0, 0.7}});
  return t;
}

/// Two rises, the second starting where the first ended and going higher.
Take saltoDoble(int) {
  Take t(0.42, false);
  const Envelope env{0.005, 0.1, 0.6, 0.05};
  tone(t, 0, 0.13,
       Voice{.wave = Wave::Square,
             .from = 330,
             .to = 700,
             .slide = 0.12,
             .gain = 0.5,
             .env = env,
             .filter = {Pass::Low, 4000, 0, 0.7}});
  tone(t, 0.16, 0.18,
       Voice{.wave = Wave::Square,
             .from = 520,
             .to = 1250,
             .slide = 0.16,
             .gain = 0.5,
             .env = env,
             .filter = {Pass::Low, 5000, 0, 0.7}});
  return t;
}

/// Knocked down: the body's thud, a smaller bounce and a scuff along the ground.
Take caidaSuelo(int) {
  Take t(0.6, false);
  tone(t, 0, 0.03, pluck(Wave::Sine, 120, 45, 0.9, 0.2));
  noise(t, 0, 0.02, burst(41, 0.6, 0.1, Sweep{Pass::Low, 600, 0, 0.8}));
  tone(t, 0.22, 0.02, pluck(Wave::Sine, 100, 40, 0.45, 0.15));
  noise(t, 0.28, 0.1, Hiss{42, 0.2, {0.02, 0.05, 0.6, 0.1}, Sweep{Pass::Band, 1500, 900, 1}});
  return t;
}

/// The cartoon fall: a long whistle that drops, wobbling.
Take caidaAgujero(int) {
  Take t(1.0, false);
  tone(t, 0, 0.85,
       Voice{.from = 1400,
             .to = 180,
             .gain = 0.6,
             .env = {0.02, 0.1, 0.9, 0.1},
             .vibratoRate = 9,
             .vibratoDepth = 0.2});
  return t;
}

Take caidaGorra(int) {
  Take t(0.5, false);
  splash(t, 0, 0.5, 43);
  return t;
}

Take salpiconHeroe(int) {
  Take t(0.8, false);
  splash(t, 0, 1, 44);
  return t;
}

/// Braking: a rubber squeal over the scrape of the soles.
Take frenazo(int) {
  Take t(0.6, false);
  tone(t, 0, 0.45,
       Voice{.wave = Wave::Saw,
             .from = 1800,
             .to = 1400,
             .gain = 0.4,
             .env = {0.02, 0.1, 0.8, 0.12},
             .vibratoRate = 13,
             .vibratoDepth = 0.5,
             .filter = {Pass::Band, 2000, 0, 3}});
  noise(t, 0, 0.45, Hiss{45, 0.35, {0.01, 0.1, 0.7, 0.12}, Sweep{Pass::Band, 2500, 1500, 1.5}});
  return t;
}

// --- the policeman -------------------------------------------------------------------------------------

/// A pea whistle: a high tone with the pea's fast trill and a breath of air; each variant its own
/// pattern of blasts (start, length) and pitch.
Take poli(int v) {
  struct Blast {
    double at, length;
  };
  struct Pattern {
    double hz, rise;
    std::array<Blast, 2> blasts;
    int count;
  };
  static constexpr std::array<Pattern, 4> kPatterns{{
      {2900, 1.0, {{{0, 0.35}, {}}}, 1},
      {2700, 1.0, {{{0, 0.15}, {0.22, 0.15}}}, 2},
      {3100, 1.06, {{{0, 0.6}, {}}}, 1},
      {2600, 1.0, {{{0, 0.12}, {0.18, 0.35}}}, 2},
  }};
  const Pattern& p = kPatterns[static_cast<std::size_t>(v - 1)];
  Take t(0.75, false);
  for (int i = 0; i < p.count; ++i) {
    const Blast& b = p.blasts[static_cast<std::size_t>(i)];
    tone(t, b.at, b.length,
         Voice{.from = p.hz,
               .to = p.hz * p.rise,
               .gain = 0.6,
               .env = {0.015, 0.05, 0.9, 0.04},
               .vibratoRate = 28,
               .vibratoDepth = 0.6});
    noise(t, b.at, b.length,
          Hiss{50u + static_cast<std::uint32_t>(v * 2 + i),
               0.12,
               {0.015, 0.05, 0.8, 0.04},
               Sweep{Pass::Band, p.hz, 0, 2}});
  }
  return t;
}

// --- creatures and obstacles ----------------------------------------------------------------------------

/// The octopus's whip: a whoosh that rises to a crack, and the wet slap after it.
Take pulpo(int) {
  Take t(0.4, false);
  noise(t, 0, 0.18, Hiss{61, 0.5, {0.15, 0.05, 1, 0.03}, Sweep{Pass::Band, 400, 3000, 1.2}});
  noise(t, 0.2, 0.003, burst(62, 0.9, 0.012, Sweep{Pass::High, 2000, 0, 0.7}));
  tone(t, 0.2, 0.005, pluck(Wave::Sine, 1500, 900, 0.4, 0.02));
  noise(t, 0.21, 0.03, burst(63, 0.4, 0.12, Sweep{Pass::Low, 800, 0, 0.8}));
  return t;
}

/// A buzz through two vowel bands: a voice-like syllable.
void syllable(Take& t, double at, double gate, double from, double to, double bandA, double bandB,
              double gain) {
  const Envelope env{0.02, 0.1, 0.8, 0.05};
  tone(t, at, gate,
       Voice{.wave = Wave::Saw,
             .from = from,
             .to = to,
             .gain = gain,
             .env = env,
             .filter = {Pass::Band, bandA, 0, 3}});
  tone(t, at, gate,
       Voice{.wave = Wave::Saw,
             .from = from,
             .to = to,
             .gain = gain * 0.6,
             .env = env,
             .filter = {Pass::Band, bandB, 0, 3}});
}

/// "Hee-haw", twice.
Take burro(int) {
  Take t(1.3, false);
  for (int i = 0; i < 2; ++i) {
    const double at = 0.6 * i;
    syllable(t, at, 0.2, 700, 820, 1800, 700, 0.6);
    syllable(t, at + 0.24, 0.28, 270, 200, 800, 1200, 0.8);
    noise(t, at, 0.2, Hiss{65u + i, 0.08, {0.02, 0.1, 0.8, 0.05}, Sweep{Pass::Band, 2500, 0, 1}});
  }
  return t;
}

Take vaca(int) {
  Take t(1.4, false);
  tone(t, 0, 1.1,
       Voice{.wave = Wave::Saw,
             .from = 125,
             .to = 98,
             .gain = 0.8,
             .env = {0.15, 0.2, 0.9, 0.25},
             .vibratoRate = 5,
             .vibratoDepth = 0.3,
             .filter = {Pass::Low, 250, 1000, 3}});
  return t;
}

/// A sandcastle falling in: grains pouring down over a soft rumble.
Take castilloArena(int) {
  Take t(0.9, false);
  noise(t, 0, 0.3, Hiss{71, 0.4, {0.02, 0.2, 0.5, 0.3}, Sweep{Pass::Low, 300, 0, 0.7}});
  Noise pick(72);
  for (int i = 0; i < 40; ++i) {
    const double at = 0.7 * (i / 40.0) * (0.5 + 0.5 * pick.unit());
    noise(t, at, 0.005,
          burst(100u + i, 0.5 * (1 - i / 50.0), 0.01 + 0.02 * pick.unit(),
                Sweep{Pass::Band, 1500 + 2500 * pick.unit(), 0, 1.5}));
  }
  return t;
}

Take pezColetazo(int) {
  Take t(0.3, false);
  noise(t, 0, 0.004, burst(73, 0.9, 0.06, Sweep{Pass::High, 1200, 0, 0.7}));
  noise(t, 0.005, 0.02, burst(74, 0.5, 0.12, Sweep{Pass::Low, 800, 0, 0.8}));
  tone(t, 0.06, 0.01, pluck(Wave::Sine, 700, 1500, 0.25, 0.03));
  tone(t, 0.11, 0.01, pluck(Wave::Sine, 900, 1900, 0.2, 0.03));
  return t;
}

/// The prisoner hit: a thud and his chain's links clinking, each a few inharmonic partials.
Take presoColision(int) {
  Take t(0.7, false);
  tone(t, 0, 0.03, pluck(Wave::Sine, 110, 50, 0.8, 0.15));
  constexpr double kPartials[] = {523, 1290, 2140, 3050};
  const double links[] = {0, 0.08, 0.17};
  for (int l = 0; l < 3; ++l) {
    for (int i = 0; i < 4; ++i)
      tone(t, links[l], 0.005,
           pluck(Wave::Sine, kPartials[i] * (1 + 0.04 * l), 0, 0.25 / (1 + i * 0.5), 0.35 - 0.07 * i));
    noise(t, links[l], 0.002, burst(80u + l, 0.3, 0.01, Sweep{Pass::High, 3000, 0, 0.7}));
  }
  return t;
}

/// "Ha-ha-ha": falling voiced syllables, each with the breath of its "h".
Take presoRisa(int) {
  Take t(1.1, false);
  for (int i = 0; i < 6; ++i) {
    const double at = 0.02 + 0.15 * i, hz = 320 - 18.0 * i;
    noise(t, at - 0.02, 0.02, Hiss{90u + i, 0.15, {0.005, 0.02, 0.8, 0.01}, Sweep{Pass::Band, 1500, 0, 1}});
    syllable(t, at, 0.08, hz, hz * 0.92, 800, 1250, 0.7 - 0.05 * i);
  }
  return t;
}

/// Bubbles rising in a pipe: sine blips that chirp upwards, over a low gurgle.
Take tuberia(int) {
  Take t(1.0, false);
  noise(t, 0, 0.7, Hiss{95, 0.25, {0.05, 0.2, 0.6, 0.2}, Sweep{Pass::Low, 400, 0, 2}});
  Noise pick(96);
  for (int i = 0; i < 14; ++i) {
    const double at = pick.unit() * 0.85, hz = 200 + pick.unit() * 300, length = 0.04 + pick.unit() * 0.03;
    tone(t, at, length * 0.5,
         Voice{.from = hz,
               .to = hz * 2.2,
               .slide = length,
               .gain = 0.4,
               .env = {0.002, length, 0.3, length * 0.5}});
  }
  return t;
}

// --- footsteps -------------------------------------------------------------------------------------------

/// Hard ground: the heel's click and a short knock, pitched a little apart in each variant.
Take pasoDuro(int v) {
  Take t(0.12, false);
  const double knock = 140 + 7.0 * v;
  noise(t, 0, 0.003, burst(200u + v, 0.6 + 0.03 * v, 0.015, Sweep{Pass::High, 2500, 0, 0.7}));
  tone(t, 0.002, 0.01, Voice{.from = knock, .to = knock * 0.8, .gain = 0.8, .env = {0.001, 0.05, 0, 0.05}});
  noise(t, 0.001, 0.01, burst(220u + v, 0.3, 0.03, Sweep{Pass::Band, 800 + 40.0 * v, 0, 1.2}));
  return t;
}

/// Soft ground: a dull thud of earth and grass, no click.
Take pasoBlando(int v) {
  Take t(0.15, false);
  noise(t, 0, 0.008, Hiss{240u + v, 0.8, {0.008, 0.06, 0, 0.06}, Sweep{Pass::Low, 500, 250, 0.8}});
  tone(t, 0.004, 0.01, Voice{.from = 85 + 5.0 * v, .gain = 0.4, .env = {0.004, 0.05, 0, 0.05}});
  noise(t, 0.01, 0.01, burst(250u + v, 0.06, 0.04, Sweep{Pass::Band, 2800, 0, 1}));
  return t;
}

/// Sand: a short crunch of many grains.
Take pasoArena(int v) {
  Take t(0.2, false);
  noise(t, 0, 0.01, burst(260u + v, 0.3, 0.05, Sweep{Pass::Low, 300, 0, 0.8}));
  Noise pick(270u + v);
  const int grains = 6 + v % 4;
  for (int i = 0; i < grains; ++i) {
    const double at = 0.12 * i / grains + 0.01 * pick.unit();
    noise(t, at, 0.002,
          burst(280u + v * 10 + i, 0.5, 0.005 + 0.007 * pick.unit(),
                Sweep{Pass::Band, 2000 + 2500 * pick.unit(), 0, 1.5}));
  }
  return t;
}

constexpr Recipe kRunner[] = {
    {"correr-salto", salto},
    {"correr-salto_doble", saltoDoble},
    {"correr-bv_caida_suelo", caidaSuelo},
    {"correr-bv_caida_agujero", caidaAgujero},
    {"pesca-caida_gorra", caidaGorra},
    {"correr-bv_frenazo", frenazo},
    {"correr-bv_salpicon", salpiconHeroe},
    {"correr-poli_1", poli, 1},
    {"correr-poli_2", poli, 2},
    {"correr-poli_3", poli, 3},
    {"correr-poli_4", poli, 4},
    {"correr-pulpo_ataque", pulpo},
    {"correr-burro", burro},
    {"correr-castillo_arena", castilloArena},
    {"correr-vaca", vaca},
    {"correr-pez-coletazo", pezColetazo},
    {"correr-preso_colision", presoColision},
    {"correr-preso_risa", presoRisa},
    {"correr-tuberia_gorgoteo", tuberia},
};

constexpr Recipe kFootsteps[] = {
    {"correr-bv_paso_duro_1", pasoDuro, 1},     {"correr-bv_paso_duro_2", pasoDuro, 2},
    {"correr-bv_paso_duro_3", pasoDuro, 3},     {"correr-bv_paso_duro_4", pasoDuro, 4},
    {"correr-bv_paso_duro_5", pasoDuro, 5},     {"correr-bv_paso_duro_6", pasoDuro, 6},
    {"correr-bv_paso_duro_7", pasoDuro, 7},     {"correr-bv_paso_duro_8", pasoDuro, 8},
    {"correr-bv_paso_blando_1", pasoBlando, 1}, {"correr-bv_paso_blando_2", pasoBlando, 2},
    {"correr-bv_paso_blando_3", pasoBlando, 3}, {"correr-bv_paso_blando_4", pasoBlando, 4},
    {"correr-bv_paso_blando_5", pasoBlando, 5}, {"correr-bv_paso_arena_1", pasoArena, 1},
    {"correr-bv_paso_arena_2", pasoArena, 2},   {"correr-bv_paso_arena_3", pasoArena, 3},
    {"correr-bv_paso_arena_4", pasoArena, 4},   {"correr-bv_paso_arena_5", pasoArena, 5},
};

}  // namespace

std::span<const Recipe> runnerSounds() {
  return kRunner;
}

std::span<const Recipe> footstepSounds() {
  return kFootsteps;
}

}  // namespace tools::sounds
