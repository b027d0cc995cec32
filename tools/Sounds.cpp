// Every sound the game names, synthesised and written as a WAV file at the top of the assets folder;
// here too the menus' and the general events' recipes, the bees, and the pieces the recipes share.

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "tools/Generators.hpp"
#include "tools/SoundRecipes.hpp"

namespace tools {

namespace sounds {

using namespace synth;

void quack(Take& take, double at, double hz, double gate, double gain) {
  const Envelope env{0.01, 0.08, 0.7, 0.05};
  tone(take, at, gate,
       Voice{.wave = Wave::Saw,
             .from = hz,
             .to = hz * 0.8,
             .gain = gain,
             .env = env,
             .filter = {Pass::Band, 1100, 0, 4}});
  tone(take, at, gate,
       Voice{.wave = Wave::Saw,
             .from = hz,
             .to = hz * 0.8,
             .gain = gain * 0.6,
             .env = env,
             .filter = {Pass::Band, 2400, 0, 5}});
}

void splash(Take& take, double at, double size, std::uint32_t seed) {
  // the hit on the surface, the spray falling back, then a few drops
  noise(take, at, 0.02 * size,
        Hiss{seed, 0.9, {0.002, 0.08 * size, 0.3, 0.1 * size}, Sweep{Pass::Low, 2500, 500 / size, 0.9}});
  noise(take, at + 0.01, 0.15 * size,
        Hiss{seed + 1, 0.45, {0.02, 0.2 * size, 0.4, 0.25 * size}, Sweep{Pass::Band, 3500, 1800, 0.7}});
  Noise pick(seed + 2);
  const int drops = 3 + static_cast<int>(3 * size);
  for (int i = 0; i < drops; ++i) {
    const double t = at + 0.08 * size + pick.unit() * 0.35 * size;
    const double hz = 500 + pick.unit() * 700;
    tone(take, t, 0.01,
         Voice{.from = hz, .to = hz * 2.2, .slide = 0.03, .gain = 0.25, .env = {0.001, 0.02, 0.4, 0.025}});
  }
}

void chirp(Take& take, double at, double from, double to, double length, double gain) {
  tone(take, at, length * 0.6,
       Voice{.from = from, .to = to, .slide = length, .gain = gain, .env = {0.004, 0.02, 0.8, length * 0.4}});
}

namespace {

/// A pluck of a pitched voice that decays on its own.
Voice blip(Wave w, double from, double to, double gain, double decay) {
  return Voice{.wave = w, .from = from, .to = to, .gain = gain, .env = {0.001, decay, 0, decay}};
}

// --- menus -------------------------------------------------------------------------------------------

Take menuClick(int) {
  Take t(0.07, false);
  tone(t, 0, 0.004, blip(Wave::Sine, 2000, 1500, 0.8, 0.03));
  noise(t, 0, 0.002, Hiss{11, 0.5, {0.0005, 0.005, 0, 0.006}, Sweep{Pass::High, 4000, 0, 0.7}});
  return t;
}

Take bigButton(int) {
  Take t(0.22, false);
  tone(t, 0, 0.03, blip(Wave::Triangle, 700, 0, 0.7, 0.06));
  tone(t, 0.06, 0.05, blip(Wave::Triangle, 470, 0, 0.7, 0.09));
  tone(t, 0, 0.02, blip(Wave::Sine, 210, 160, 0.6, 0.12));
  noise(t, 0, 0.002, Hiss{12, 0.3, {0.0005, 0.004, 0, 0.005}, Sweep{Pass::High, 3000, 0, 0.7}});
  return t;
}

/// A switch: its click, then a blip up for the first, down for the second.
Take onOff(int v) {
  Take t(0.14, false);
  noise(t, 0, 0.002, Hiss{13u + v, 0.6, {0.0005, 0.004, 0, 0.006}, Sweep{Pass::Band, 3000, 0, 1.5}});
  const double from = v == 1 ? 900 : 1150, to = v == 1 ? 1250 : 760;
  tone(t, 0.02, 0.05,
       Voice{.wave = Wave::Square,
             .from = from,
             .to = to,
             .gain = 0.35,
             .env = {0.002, 0.04, 0.3, 0.04},
             .filter = {Pass::Low, 3500, 0, 0.7}});
  return t;
}

Take cardFlip(int) {
  Take t(0.36, false);
  noise(t, 0, 0.06, Hiss{14, 0.5, {0.03, 0.05, 0.5, 0.06}, Sweep{Pass::Band, 1800, 4500, 1.2}});
  tone(t, 0.09, 0.02, blip(Wave::Sine, pitch("G5"), 0, 0.5, 0.18));
  tone(t, 0.09, 0.02, blip(Wave::Sine, pitch("D6"), 0, 0.2, 0.12));
  return t;
}

/// A pop-up's panel: a glide up when it opens, down when it closes.
Take popup(int opening) {
  Take t(0.3, false);
  const double from = opening ? 400 : 1100, to = opening ? 1200 : 380;
  tone(t, 0, 0.16,
       Voice{.wave = Wave::Triangle,
             .from = from,
             .to = to,
             .slide = 0.16,
             .gain = 0.6,
             .env = {0.01, 0.1, 0.6, 0.1}});
  noise(t, 0, 0.12,
        Hiss{15u + opening,
             0.15,
             {0.04, 0.05, 0.5, 0.06},
             Sweep{Pass::Band, opening ? 1500.0 : 3000.0, opening ? 3000.0 : 1500.0, 1}});
  if (opening) tone(t, 0.16, 0.02, blip(Wave::Sine, 1600, 0, 0.3, 0.1));
  return t;
}

// --- general -------------------------------------------------------------------------------------------

Take colision(int) {
  Take t(0.45, false);
  tone(t, 0, 0.05, Voice{.from = 160, .to = 50, .slide = 0.25, .gain = 0.9, .env = {0.001, 0.15, 0.4, 0.25}});
  noise(t, 0, 0.03, Hiss{21, 0.7, {0.001, 0.05, 0.3, 0.06}, Sweep{Pass::Low, 1200, 300, 0.8}});
  noise(t, 0, 0.004, Hiss{22, 0.5, {0.0005, 0.008, 0, 0.01}, Sweep{Pass::High, 2500, 0, 0.7}});
  return t;
}

/// "Oops": a rising "u" and a falling "ps", each a buzz through two vowel bands, and the hiss of the s.
Take ups(int) {
  Take t(0.6, false);
  const Envelope vowel{0.02, 0.08, 0.7, 0.05};
  for (const auto& [band, gain] : {std::pair{380.0, 0.8}, std::pair{900.0, 0.45}}) {
    tone(t, 0, 0.13,
         Voice{.wave = Wave::Saw,
               .from = 250,
               .to = 310,
               .gain = gain,
               .env = vowel,
               .filter = {Pass::Band, band, 0, 4}});
    tone(t, 0.2, 0.18,
         Voice{.wave = Wave::Saw,
               .from = 340,
               .to = 220,
               .gain = gain,
               .env = vowel,
               .filter = {Pass::Band, band + 150, 0, 4}});
  }
  noise(t, 0.41, 0.06, Hiss{23, 0.25, {0.01, 0.04, 0.6, 0.05}, Sweep{Pass::High, 5000, 0, 0.7}});
  return t;
}

/// The end of a stage: a rising brass arpeggio that lands on a held chord.
Take finFase(int) {
  Take t(1.4, false);
  Voice brass{.wave = Wave::Square,
              .gain = 0.45,
              .env = {0.01, 0.25, 0.65, 0.2},
              .duty = 0.3,
              .filter = {Pass::Low, 3500, 0, 0.8}};
  const char* steps[] = {"C5", "E5", "G5"};
  for (int i = 0; i < 3; ++i) {
    brass.from = pitch(steps[i]);
    tone(t, 0.12 * i, 0.1, brass);
  }
  brass.from = pitch("C6");
  brass.vibratoRate = 6;
  brass.vibratoDepth = 0.15;
  tone(t, 0.36, 0.75, brass);
  brass.gain = 0.18;
  for (const char* n : {"E5", "G5"}) {
    brass.from = pitch(n);
    tone(t, 0.36, 0.75, brass);
  }
  return t;
}

/// A coin: two quick square notes, the second ringing; each variant its own pair and timbre.
Take moneda(int v) {
  struct Pair {
    const char *first, *second;
    double duty, ring;
  };
  static constexpr std::array<Pair, 3> kPairs{
      {{"B5", "E6", 0.5, 0.25}, {"C6", "G6", 0.25, 0.22}, {"A5", "E6", 0.125, 0.3}}};
  const Pair& p = kPairs[static_cast<std::size_t>(v - 1)];
  Take t(0.42, false);
  tone(t, 0, 0.06,
       Voice{.wave = Wave::Square,
             .from = pitch(p.first),
             .gain = 0.5,
             .env = {0.001, 0.1, 0.8, 0.005},
             .duty = p.duty});
  tone(t, 0.065, 0.02,
       Voice{.wave = Wave::Square,
             .from = pitch(p.second),
             .gain = 0.5,
             .env = {0.001, p.ring, 0, p.ring},
             .duty = p.duty});
  return t;
}

/// The sad horn: three falling notes and a long last one that wobbles, each opened like a wah.
Take wawawa(int) {
  Take t(2.3, false);
  const char* notes[] = {"G3", "F#3", "F3"};
  Voice horn{.wave = Wave::Saw, .gain = 0.7, .env = {0.03, 0.1, 0.8, 0.06}};
  for (int i = 0; i < 3; ++i) {
    horn.from = pitch(notes[i]);
    horn.to = horn.from * 0.97;
    horn.filter = {Pass::Low, 350, 1800, 1};
    tone(t, 0.38 * i, 0.3, horn);
  }
  horn.from = pitch("E3");
  horn.to = pitch("D3");
  horn.vibratoRate = 6;
  horn.vibratoDepth = 0.35;
  horn.env.release = 0.25;
  horn.filter = {Pass::Low, 350, 1400, 1.2};
  tone(t, 1.14, 0.85, horn);
  return t;
}

Take humillo(int) {
  Take t(0.55, false);
  noise(t, 0, 0.05, Hiss{24, 0.8, {0.03, 0.3, 0.2, 0.25}, Sweep{Pass::Low, 900, 350, 0.8}});
  noise(t, 0.02, 0.05, Hiss{25, 0.2, {0.03, 0.15, 0.2, 0.15}, Sweep{Pass::Band, 2000, 1200, 1}});
  return t;
}

// --- the bees -------------------------------------------------------------------------------------------

/// The swarm coming on: a few detuned buzzing wings that swell and fade.
Take abejas(int) {
  Take t(1.6, false);
  Noise pick(31);
  for (int i = 0; i < 5; ++i) {
    tone(t, 0, 0.9,
         Voice{.wave = Wave::Saw,
               .from = 200 + 14.0 * i + pick.unit() * 10,
               .gain = 0.25,
               .env = {0.35, 0.1, 1, 0.5},
               .vibratoRate = 5 + pick.unit() * 4,
               .vibratoDepth = 0.3 + pick.unit() * 0.3,
               .filter = {Pass::Band, 700, 0, 1.2}});
  }
  return t;
}

/// The sting: a sharp buzz that jumps up, and the small knock of the hit.
Take picadura(int) {
  Take t(0.4, false);
  tone(t, 0, 0.12,
       Voice{.wave = Wave::Saw,
             .from = 900,
             .to = 1300,
             .gain = 0.5,
             .env = {0.003, 0.05, 0.8, 0.04},
             .vibratoRate = 40,
             .vibratoDepth = 1,
             .filter = {Pass::Low, 4000, 0, 1}});
  tone(t, 0.1, 0.02, blip(Wave::Sine, 320, 150, 0.8, 0.12));
  return t;
}

constexpr Recipe kMenuAndGeneral[] = {
    {"menu-click", menuClick},
    {"menus-boton_grande", bigButton},
    {"menu-on_off_1", onOff, 1},
    {"menu-on_off_2", onOff, 2},
    {"menus-nivel", cardFlip},
    {"menu-popup_abrir", popup, 1},
    {"menu-popup_cerrar", popup, 0},
    {"general-bv_colision", colision},
    {"bv-ups", ups},
    {"general-fin_fase", finFase},
    {"general-moneda_1", moneda, 1},
    {"general-moneda_2", moneda, 2},
    {"general-moneda_3", moneda, 3},
    {"general-wawawa", wawawa},
    {"general-bv_humillo", humillo},
    {"abejas", abejas},
    {"correr-abejas", picadura},
};

}  // namespace

std::span<const Recipe> menuAndGeneralSounds() {
  return kMenuAndGeneral;
}

}  // namespace sounds

int generateSounds(const Output& out) {
  using synth::measure::Family;
  const std::pair<Family, std::span<const sounds::Recipe>> tables[] = {
      {Family::Event, sounds::menuAndGeneralSounds()}, {Family::Event, sounds::runnerSounds()},
      {Family::Footstep, sounds::footstepSounds()},    {Family::Event, sounds::rocketSounds()},
      {Family::Loop, sounds::loopingSounds()},         {Family::Loop, sounds::musicAndAmbiences()},
  };
  int failed = 0;
  for (const auto& [family, table] : tables) {
    for (const sounds::Recipe& r : table) {
      const std::string path = out.path(std::string(r.stem) + ".wav");
      synth::Take take = r.make(r.variant);
      synth::master(take, family);
      if (synth::writeWav(take, path)) continue;
      std::fprintf(stderr, "bruvelo-assets: cannot write %s\n", path.c_str());
      ++failed;
    }
  }
  return failed;
}

}  // namespace tools
