// The music and the ambiences. Each is one loop of whole bars (the tempos give a whole number of frames
// a beat) on a loop's wrapping time, so notes and echoes that ring past the end sound again at the start;
// the ambiences' beds and swells are fitted to whole cycles of the loop.

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "tools/SoundRecipes.hpp"

namespace tools::sounds {

namespace {

using namespace synth;

constexpr double kTwoPi = 2 * std::numbers::pi;

/// A chord as the three notes of its off-beat stabs.
struct Chord {
  const char *low, *mid, *high;
};

/// A tune: the lead line in eighths, the bass in quarters and one chord a bar.
struct Tune {
  std::string_view lead, bass;
  std::vector<Chord> chords;
};

/// How a tune is played: tempo, lead timbre and how busy the rhythm section is.
struct Arrangement {
  double bpm;
  Voice lead;
  bool driving;                          ///< eighth-note octave bass and a kick on every beat
  std::string_view kicks, snares, hats;  ///< one bar of sixteenths
  std::uint32_t seed;
};

Take perform(const Tune& tune, const Arrangement& a) {
  const int bars = static_cast<int>(tune.chords.size());
  const double beat = 60.0 / a.bpm;
  Take t(bars * 4 * beat, true);
  play(t, a.bpm, line(tune.lead, 0.5), a.lead);

  std::vector<Note> bass = line(tune.bass, 1);
  if (a.driving) {
    std::vector<Note> bouncing;
    for (const Note& n : bass) {
      bouncing.push_back(Note{n.beat, 0.5, n.hz});
      bouncing.push_back(Note{n.beat + 0.5, 0.5, n.hz * 2});
    }
    bass = bouncing;
  }
  play(t, a.bpm, bass, Voice{.wave = Wave::Triangle, .gain = 0.45, .env = {0.005, 0.2, 0.7, 0.05}});

  const Voice stab{
      .wave = Wave::Saw, .gain = 0.08, .env = {0.003, 0.08, 0.3, 0.04}, .filter = {Pass::Low, 1800, 0, 0.7}};
  for (int b = 0; b < bars; ++b) {
    const Chord& c = tune.chords[static_cast<std::size_t>(b)];
    std::vector<Note> notes;
    for (double off : {0.5, 1.5, 2.5, 3.5})
      for (const char* n : {c.low, c.mid, c.high}) notes.push_back(Note{b * 4 + off, 0.25, pitch(n)});
    play(t, a.bpm, notes, stab);
  }

  std::uint32_t seed = a.seed;
  for (int b = 0; b < bars; ++b) {
    for (double at : hits(a.kicks, 0.25, b * 4)) kick(t, at * beat, 0.6);
    for (double at : hits(a.snares, 0.25, b * 4)) snare(t, at * beat, 0.3, ++seed);
    for (double at : hits(a.hats, 0.25, b * 4)) hat(t, at * beat, 0.12, ++seed);
  }
  return t;
}

const Tune kTheme{
    "E5 - G5 - C6 - G5 E5  A5 - G5 E5 C5 - E5 -  F5 - A5 - C6 - A5 F5  G5 - D5 - G5 A5 B5 - "
    "C6 - G5 - E5 - G5 C6  A5 - - G5 E5 - C5 -  F5 - A5 G5 F5 - E5 D5  B4 - D5 - G5 - F5 D5",
    "C3 G2 C3 G2  A2 E2 A2 E2  F2 C3 F2 C3  G2 D3 G2 B2  C3 G2 C3 G2  A2 E2 A2 E2  F2 C3 F2 C3  G2 D3 G2 B2",
    {{"C4", "E4", "G4"},
     {"A3", "C4", "E4"},
     {"A3", "C4", "F4"},
     {"B3", "D4", "G4"},
     {"C4", "E4", "G4"},
     {"A3", "C4", "E4"},
     {"A3", "C4", "F4"},
     {"B3", "D4", "G4"}},
};

/// The menu theme: a bouncy square lead over a walking bass, kick on one and three.
Take principal(int) {
  return perform(kTheme,
                 Arrangement{120,
                             Voice{.wave = Wave::Square,
                                   .gain = 0.22,
                                   .env = {0.005, 0.15, 0.6, 0.06},
                                   .duty = 0.25,
                                   .vibratoRate = 5,
                                   .vibratoDepth = 0.1,
                                   .filter = {Pass::Low, 4000, 0, 0.7}},
                             false, "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", 1000});
}

/// The runner's take: the same tune faster, a rounder lead, octave bass and four on the floor.
Take principalRapida(int) {
  return perform(kTheme, Arrangement{150,
                                     Voice{.wave = Wave::Square,
                                           .gain = 0.22,
                                           .env = {0.003, 0.1, 0.6, 0.04},
                                           .duty = 0.5,
                                           .filter = {Pass::Low, 3000, 0, 0.7}},
                                     true, "x...x...x...x...", "....x.......x..x", "xxxxxxxxxxxxxxxx", 2000});
}

/// The rocket's flight: a heroic brass-like lead in F, driving.
Take helicoptero(int) {
  const Tune flight{
      "C5 - F5 - A5 - G5 F5  E5 - G5 - C6 - - .  D5 - F5 - A5 - G5 F5  D5 - F5 - Bb5 - A5 G5 "
      "A5 - C6 - A5 - F5 -  G5 - E5 - C5 - E5 G5  F5 - D5 - Bb4 - D5 F5  E5 - G5 - C6 - - .",
      "F2 F2 C3 F2  C3 C3 G2 C3  D3 D3 A2 D3  Bb2 Bb2 F2 Bb2  F2 F2 C3 F2  C3 C3 G2 C3  Bb2 Bb2 F2 Bb2  C3 "
      "C3 G2 C3",
      {{"A3", "C4", "F4"},
       {"G3", "C4", "E4"},
       {"A3", "D4", "F4"},
       {"Bb3", "D4", "F4"},
       {"A3", "C4", "F4"},
       {"G3", "C4", "E4"},
       {"Bb3", "D4", "F4"},
       {"G3", "C4", "E4"}},
  };
  return perform(flight, Arrangement{140,
                                     Voice{.wave = Wave::Saw,
                                           .gain = 0.2,
                                           .env = {0.02, 0.2, 0.7, 0.08},
                                           .vibratoRate = 5.5,
                                           .vibratoDepth = 0.12,
                                           .filter = {Pass::Low, 2500, 0, 1}},
                                     true, "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", 3000});
}

/// The hunt: a creeping pizzicato bass and a sly staccato line in A minor, with woodblock ticks.
Take caza(int) {
  constexpr double kBpm = 100;
  const double beat = 60.0 / kBpm;
  Take t(16 * beat, true);
  play(t, kBpm,
       line("A2 . A2 . E2 . A2 .  A2 . A2 . C3 . B2 .  F2 . F2 . C3 . F2 .  E2 . E2 . G#2 . B2 .", 0.5),
       Voice{.wave = Wave::Triangle, .gain = 0.5, .env = {0.003, 0.12, 0, 0.12}});
  play(t, kBpm, line(". . A4 . C5 . B4 .  . . A4 . E4 . . .  . . F4 . A4 . C5 .  B4 . G#4 . E4 . . .", 0.5),
       Voice{.wave = Wave::Triangle,
             .gain = 0.3,
             .env = {0.003, 0.1, 0.2, 0.06},
             .vibratoRate = 4,
             .vibratoDepth = 0.1});
  std::uint32_t seed = 4000;
  for (double at : hits("....x.......x...", 0.25, 0))
    for (int b = 0; b < 4; ++b)
      noise(t, (at + 4 * b) * beat, 0.002,
            Hiss{++seed, 0.3, {0.0005, 0.03, 0, 0.03}, Sweep{Pass::Band, 1800, 0, 4}});
  for (int i = 0; i < 32; ++i) hat(t, (i * 0.5 + 0.25) * beat, 0.06, ++seed);
  for (double at : {2.0, 2.12, 7.3}) chirp(t, at, 3200, 4300, 0.05, 0.08);
  return t;
}

/// A bed of noise through a filter, swelling `cycles` times a loop by `depth`, from `offset` of a cycle.
void swell(Take& t, std::uint32_t seed, double gain, Pass pass, double hz, double q, int cycles, double depth,
           double offset) {
  Take b(t.seconds(), true);
  whiteNoise(b, seed, gain);
  filter(b, pass, hz, q);
  const double rate = cycles / b.seconds();
  shape(b, [=](double s) { return 1 - depth + depth * std::sin(kTwoPi * (rate * s + offset)); });
  mix(t, b);
}

/// A gull's cry: a falling "kee-ow" with a rough edge.
void gull(Take& t, double at, double hz) {
  const Envelope env{0.03, 0.1, 0.8, 0.08};
  tone(t, at, 0.28,
       Voice{.wave = Wave::Triangle,
             .from = hz,
             .to = hz * 0.7,
             .gain = 0.12,
             .env = env,
             .vibratoRate = 12,
             .vibratoDepth = 0.3});
  tone(t, at, 0.28,
       Voice{.wave = Wave::Saw,
             .from = hz,
             .to = hz * 0.7,
             .gain = 0.05,
             .env = env,
             .filter = {Pass::Band, 2200, 0, 2}});
}

/// Waterside, fishing: waves lapping in slow swells and gulls far off.
Take pesca(int) {
  Take t(12, true);
  swell(t, 4100, 0.5, Pass::Low, 500, 0.7, 3, 0.45, 0);
  swell(t, 4101, 0.2, Pass::Band, 1500, 0.8, 6, 0.5, 0.25);
  for (const auto& [at, hz] : {std::pair{1.5, 1500.0}, std::pair{1.9, 1450.0}, std::pair{6.8, 1600.0},
                               std::pair{7.2, 1520.0}, std::pair{7.6, 1480.0}})
    gull(t, at, hz);
  return t;
}

/// Open air: wind rising and falling, and small birds' chirps, trills and calls.
Take airePuro(int) {
  Take t(12, true);
  swell(t, 4200, 0.6, Pass::Band, 600, 0.5, 1, 0.4, 0);
  swell(t, 4201, 0.2, Pass::Band, 1400, 1, 3, 0.5, 0.5);
  for (int i = 0; i < 3; ++i) chirp(t, 1.0 + 0.09 * i, 3000, 4200, 0.04, 0.15);
  chirp(t, 3.5, 4000, 3000, 0.12, 0.12);
  chirp(t, 3.65, 3200, 2600, 0.12, 0.12);
  for (int i = 0; i < 6; ++i) chirp(t, 6.2 + 0.05 * i, 3500, 4500, 0.03, 0.1);
  for (int i = 0; i < 3; ++i) chirp(t, 9.0 + 0.1 * i, 2800, 3900, 0.045, 0.14);
  for (int i = 0; i < 2; ++i) chirp(t, 10.8 + 0.12 * i, 4200, 3400, 0.06, 0.12);
  return t;
}

/// A frog's "ribbit": a few throaty pulses, then two higher ones.
void frog(Take& t, double at, double hz) {
  for (int i = 0; i < 5; ++i) {
    const double f = i < 3 ? hz : hz * 1.25;
    tone(t, at + 0.04 * i + (i < 3 ? 0 : 0.05), 0.018,
         Voice{.wave = Wave::Saw,
               .from = f,
               .gain = 0.35,
               .env = {0.003, 0.02, 0.6, 0.01},
               .filter = {Pass::Band, 500, 0, 3}});
  }
}

/// By the lake: still water, frogs calling back and forth, a cricket and a few drips.
Take lago(int) {
  Take t(12, true);
  swell(t, 4300, 0.4, Pass::Low, 350, 0.7, 2, 0.3, 0);
  for (const auto& [at, hz] :
       {std::pair{0.5, 180.0}, std::pair{0.9, 180.0}, std::pair{3.0, 150.0}, std::pair{5.5, 200.0},
        std::pair{5.85, 200.0}, std::pair{8.2, 160.0}, std::pair{10.0, 185.0}, std::pair{10.35, 185.0}})
    frog(t, at, hz);
  for (int c = 0; c < 15; ++c)
    for (int p = 0; p < 3; ++p)
      tone(t, 0.3 + 0.8 * c + 0.03 * p, 0.01,
           Voice{.from = 4500, .gain = 0.04, .env = {0.002, 0.01, 0.5, 0.008}});
  for (double at : {2.2, 4.7, 9.1})
    tone(t, at, 0.01,
         Voice{.from = 700, .to = 1600, .slide = 0.03, .gain = 0.12, .env = {0.001, 0.02, 0.4, 0.025}});
  return t;
}

constexpr Recipe kMusic[] = {
    {"musica-principal", principal},
    {"musica-principal_rapida", principalRapida},
    {"helicoptero-ambiente", helicoptero},
    {"caza-ambiente", caza},
    {"pesca-ambiente", pesca},
    {"aire_puro-ambiente", airePuro},
    {"lago-ambiente", lago},
};

}  // namespace

std::span<const Recipe> musicAndAmbiences() {
  return kMusic;
}

}  // namespace tools::sounds
