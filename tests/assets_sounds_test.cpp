// The generated sounds: every file the game names is there and decodes through the platform's mixer
// under the game's own name; every file is mastered for its family (loudness band, prompt start, no
// clipping); event sounds are short; looping files meet themselves at the seam; no two files are the
// same; two runs of the generator write the same bytes; and the sound families have their shapes (a
// jump rises, a fall drops, a whistle is high, a splash is noise...).

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.hpp"
#include "platform/audio/Audio.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tools/Synth.hpp"

namespace {

namespace fs = std::filesystem;
namespace measure = tools::synth::measure;
using measure::Family;

// One row of the table that the file-by-file tests walk. The name keeps the extension the game
// uses, which fileOf swaps for .wav, and the family picks the loudness band and decides whether
// the event checks or the seam checks apply.
struct Named {
  const char* name;  ///< as the game asks for it
  // Footstep shares the length and click checks with Event but has its own loudness band; Loop
  // skips those checks and goes through the seam test instead.
  Family family;
};

// A new sound needs a row here and a new count in the first test, which expects 80. Stems must be
// unique whatever the extension: "x.mp3" and "x.wav" would both map to x.wav, and the duplicate
// test would then report a copy.
constexpr Named kSounds[] = {
    // ambiences and music
    {"musica-principal.mp3", Family::Loop},
    {"musica-principal_rapida.mp3", Family::Loop},
    {"pesca-ambiente.mp3", Family::Loop},
    {"aire_puro-ambiente.mp3", Family::Loop},
    {"lago-ambiente.mp3", Family::Loop},
    {"helicoptero-ambiente.mp3", Family::Loop},
    {"caza-ambiente.mp3", Family::Loop},
    // general
    {"general-bv_colision.mp3", Family::Event},
    {"bv-ups.mp3", Family::Event},
    {"general-fin_fase.mp3", Family::Event},
    {"general-moneda_1.mp3", Family::Event},
    {"general-moneda_2.mp3", Family::Event},
    {"general-moneda_3.mp3", Family::Event},
    {"general-wawawa.mp3", Family::Event},
    {"rebobinar.wav", Family::Loop},
    {"general-bv_humillo.mp3", Family::Event},
    // the runner
    {"correr-pulpo_ataque.mp3", Family::Event},
    {"correr-poli_1.mp3", Family::Event},
    {"correr-poli_2.mp3", Family::Event},
    {"correr-poli_3.mp3", Family::Event},
    {"correr-poli_4.mp3", Family::Event},
    {"correr-salto.mp3", Family::Event},
    {"correr-salto_doble.mp3", Family::Event},
    {"correr-bv_caida_suelo.mp3", Family::Event},
    {"correr-bv_caida_agujero.mp3", Family::Event},
    {"pesca-caida_gorra.mp3", Family::Event},
    {"correr-bv_frenazo.mp3", Family::Event},
    {"correr-burro.mp3", Family::Event},
    {"correr-castillo_arena.mp3", Family::Event},
    {"correr-vaca.mp3", Family::Event},
    {"correr-pez-coletazo.mp3", Family::Event},
    {"correr-preso_colision.mp3", Family::Event},
    {"correr-preso_risa.mp3", Family::Event},
    {"correr-tuberia_gorgoteo.mp3", Family::Event},
    {"correr-bv_salpicon.mp3", Family::Event},
    {"correr-perro_corriendo.wav", Family::Loop},
    {"aire_puro-patos.wav", Family::Loop},
    {"correr-robot.wav", Family::Loop},
    // footsteps
    {"correr-bv_paso_duro_1.mp3", Family::Footstep},
    {"correr-bv_paso_duro_2.mp3", Family::Footstep},
    {"correr-bv_paso_duro_3.mp3", Family::Footstep},
    {"correr-bv_paso_duro_4.mp3", Family::Footstep},
    {"correr-bv_paso_duro_5.mp3", Family::Footstep},
    {"correr-bv_paso_duro_6.mp3", Family::Footstep},
    {"correr-bv_paso_duro_7.mp3", Family::Footstep},
    {"correr-bv_paso_duro_8.mp3", Family::Footstep},
    {"correr-bv_paso_blando_1.mp3", Family::Footstep},
    {"correr-bv_paso_blando_2.mp3", Family::Footstep},
    {"correr-bv_paso_blando_3.mp3", Family::Footstep},
    {"correr-bv_paso_blando_4.mp3", Family::Footstep},
    {"correr-bv_paso_blando_5.mp3", Family::Footstep},
    {"correr-bv_paso_arena_1.mp3", Family::Footstep},
    {"correr-bv_paso_arena_2.mp3", Family::Footstep},
    {"correr-bv_paso_arena_3.mp3", Family::Footstep},
    {"correr-bv_paso_arena_4.mp3", Family::Footstep},
    {"correr-bv_paso_arena_5.mp3", Family::Footstep},
    // the rocket
    {"cohete-contador_potencia.wav", Family::Loop},
    {"cohete-contador_angulo.wav", Family::Loop},
    {"cohete_contador_error.mp3", Family::Event},
    {"cohete-mecha.mp3", Family::Event},
    {"cohete-fallo_vuelo_corto.mp3", Family::Event},
    {"cohete-fallo_vuelo_largo.mp3", Family::Event},
    {"cohete-salida_1.mp3", Family::Event},
    {"cohete-salida_2.mp3", Family::Event},
    {"cohete-explosion.mp3", Family::Event},
    {"cohete-salpicon.mp3", Family::Event},
    {"cohete-avion.wav", Family::Event},
    {"cohete-grito_pato_1.mp3", Family::Event},
    {"cohete-grito_pato_2.mp3", Family::Event},
    {"cohete-volar_lento.wav", Family::Loop},
    {"cohete-volar_rapido.wav", Family::Loop},
    // menus
    {"menu-click.mp3", Family::Event},
    {"menus-boton_grande.mp3", Family::Event},
    {"menu-on_off_1.mp3", Family::Event},
    {"menu-on_off_2.mp3", Family::Event},
    {"menus-nivel.mp3", Family::Event},
    {"menu-popup_abrir.mp3", Family::Event},
    {"menu-popup_cerrar.mp3", Family::Event},
    // the bees, named by their obstacle
    {"abejas.mp3", Family::Event},
    {"correr-abejas.mp3", Family::Event},
};

// Has no trailing slash, so callers add "/" before a file name.
std::string assets() {
  return std::string(BRUVELO_BINARY_DIR) + "/assets";
}

/// The file the asset tool writes for a game name: the same stem, as WAV.
std::string fileOf(std::string_view name) {
  // Cuts at the last dot: "correr-salto.mp3" gives "correr-salto.wav", and "rebobinar.wav" comes
  // out unchanged. A name without a dot is kept whole and gains the extension.
  return std::string(name.substr(0, name.rfind('.'))) + ".wav";
}

/// A generated file's samples, -1 to 1, and its rate; `loaded` false when SDL cannot read it as
/// 16-bit mono.
struct Samples {
  bool loaded = false;
  // Stays 0 for a file that was not read, which seconds() tests before dividing.
  int rate = 0;
  std::vector<float> s;

  double seconds() const { return rate ? static_cast<double>(s.size()) / rate : 0; }
  // Turns a time into a sample index held between 0 and the sample count, so a window that runs
  // past either end is shortened instead of reading out of bounds. At 44100 samples a second, 0.5
  // s is index 22050.
  std::size_t at(double t) const {
    return std::min(s.size(), static_cast<std::size_t>(std::max(0.0, t) * rate));
  }
  /// Zero crossings a second between two times: for a plain tone, twice its pitch.
  double crossings(double from, double to) const {
    const std::size_t a = at(from), b = at(to);
    int n = 0;
    // Starts at a + 1 so that the pair compared stays inside the window. Zero counts as positive,
    // so a passage from below zero through exact zero to above it is one crossing, and digital
    // silence has none.
    for (std::size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    // Divides by the window's real length after shortening, not by the length asked for, so a
    // window cut off by the end of the file still gives a true rate. A plain 440 Hz tone gives
    // about 880; an empty window gives 0.
    return b > a ? n * double(rate) / double(b - a) : 0;
  }
  // Root mean square level over the same shortened window that crossings uses, 0 when it is empty.
  // A sine of amplitude 0.5 gives about 0.354.
  double rms(double from, double to) const {
    const std::size_t a = at(from), b = at(to);
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += s[i] * s[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
  }
};

Samples read(const std::string& path) {
  Samples out;
  SDL_AudioSpec wav;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // On failure SDL hands over no buffer, so returning here leaves nothing to free, and the result
  // still has loaded false.
  if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) return out;
  // The samples are reinterpreted as Sint16 below, which makes sense only for this format; one
  // channel also means that an index divided by the rate is a time.
  if (wav.format == AUDIO_S16LSB && wav.channels == 1) {
    out.loaded = true;
    out.rate = wav.freq;
    const auto* p = reinterpret_cast<const Sint16*>(buffer);
    // SDL gives the length in bytes, and a sample takes two.
    out.s.reserve(length / 2);
    for (Uint32 i = 0; i < length / 2; ++i) out.s.push_back(static_cast<float>(p[i] / measure::kFullScale));
  }
  // The samples have been copied by now. The buffer belongs to SDL and is released with its own
  // call, also when the format was turned down.
  SDL_FreeWAV(buffer);
  return out;
}

// Takes the game's name, not the file's, and reads from disk on each call, so a check that needs
// several measures keeps the result in a local.
Samples sound(std::string_view name) {
  return read(assets() + "/" + fileOf(name));
}

// Binary mode keeps the bytes as they are on disk. A missing file gives an empty string, so
// comparing two results proves something only once one is known not to be empty.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(GeneratedSounds, EveryNamedSoundIsThereAndDecodesUnderTheGamesName) {
  // Stops the test at once if the table has lost or gained a row, since the loops below can vouch
  // only for the names listed.
  ASSERT_EQ(std::size(kSounds), 80u) << "the game names 80 sound files";
  platform::FrameTime time;
  platform::Log log;
  log.setEcho(false);
  // Declared after the clock and the log, so it is destroyed before them.
  platform::Audio audio(platform::makeSilentMixer(platform::Audio::kChannels, time), log, assets());
  for (const Named& n : kSounds) {
    SCOPED_TRACE(n.name);
    EXPECT_TRUE(fs::exists(assets() + "/" + fileOf(n.name))) << "not written under the game's stem";
    // The resolver is given the game's name, extension included, and must arrive at the same path
    // that fileOf builds.
    EXPECT_EQ(audio.resolve(n.name), assets() + "/" + fileOf(n.name)) << "the resolver finds another file";
    const platform::SoundPtr s = audio.loadSound(n.name);
    // Fatal, unlike the checks around it, because the next lines dereference the pointer.
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isEmpty()) << "the mixer cannot decode it";
    EXPECT_GT(s->duration(), 0) << "no samples";
    const Samples pcm = sound(n.name);
    EXPECT_TRUE(pcm.loaded) << "not 16-bit mono PCM";
    EXPECT_EQ(pcm.rate, 44100);
  }
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Words for failure messages and the printed summary. The return after the switch serves a value
// outside the three cases.
const char* nameOf(Family f) {
  switch (f) {
    case Family::Event:
      return "events";
    case Family::Footstep:
      return "footsteps";
    case Family::Loop:
      return "loops and music";
  }
  return "";
}

TEST(GeneratedSounds, EveryFileIsMasteredForItsFamily) {
  struct Measured {
    // The limits start crossed, so the first loudness measured replaces both of them.
    double low = 1e9, high = -1e9;
  };
  std::map<Family, Measured> measured;
  for (const Named& n : kSounds) {
    SCOPED_TRACE(n.name);
    const Samples pcm = sound(n.name);
    ASSERT_TRUE(pcm.loaded);
    // The flag is true for loops and false for events and footsteps.
    const double loudness = measure::activeLoudness(pcm.s, pcm.rate, n.family == Family::Loop);
    const measure::Band band = measure::band(n.family);
    EXPECT_GE(loudness, band.low) << "quieter than the rest of the " << nameOf(n.family);
    EXPECT_LE(loudness, band.high) << "louder than the rest of the " << nameOf(n.family);
    EXPECT_LE(measure::onset(pcm.s, pcm.rate), measure::kLatestOnset) << "starts late";
    EXPECT_FALSE(measure::clips(pcm.s)) << "clipped: a sample at full scale";
    // The first use of a family inserts its entry with the crossed limits.
    Measured& m = measured[n.family];
    m.low = std::min(m.low, loudness);
    m.high = std::max(m.high, loudness);
  }
  // Prints the range each family really covers beside its permitted band, so a drift towards a
  // limit shows before a check fails.
  for (const auto& [family, m] : measured) {
    const measure::Band band = measure::band(family);
    std::printf("[ sounds   ] %s: %.1f to %.1f dB (band %.0f to %.0f)\n", nameOf(family), m.low, m.high,
                band.low, band.high);
  }
  // Compares extremes, not averages: the loudest footstep must be quieter than the quietest event.
  // The next line asks the same of loops, so raising one file can fail the test even while it
  // stays inside its own band.
  EXPECT_LT(measured[Family::Footstep].high, measured[Family::Event].low) << "footsteps as loud as events";
  EXPECT_LT(measured[Family::Loop].high, measured[Family::Event].low) << "loops as loud as events";
}

TEST(GeneratedSounds, EventSoundsAreShortAndStopWithoutAClick) {
  for (const Named& n : kSounds) {
    // Footsteps stay in, so they too must be short and begin and end near zero.
    if (n.family == Family::Loop) continue;
    SCOPED_TRACE(n.name);
    const Samples pcm = sound(n.name);
    ASSERT_TRUE(pcm.loaded);
    EXPECT_LT(pcm.seconds(), 3.0) << "an event sound that drags on";
    // A level of 0.02 is about 34 dB below full scale.
    EXPECT_GT(pcm.rms(0, pcm.seconds()), 0.02) << "nearly silent";
    // Playback starts from silence, so a first sample far from zero would be heard as a jump. The
    // limit is 1% of full scale, and the same holds for the last sample.
    EXPECT_LT(std::abs(pcm.s.front()), 0.01) << "starts with a click";
    EXPECT_LT(std::abs(pcm.s.back()), 0.01) << "stops with a click";
  }
}

TEST(GeneratedSounds, LoopingFilesMeetThemselvesAtTheSeam) {
  for (const Named& n : kSounds) {
    if (n.family != Family::Loop) continue;
    SCOPED_TRACE(n.name);
    const Samples pcm = sound(n.name);
    ASSERT_TRUE(pcm.loaded);
    // Fatal, so that the seam measures and front() below have samples to work on.
    ASSERT_GT(pcm.s.size(), 100u);
    const measure::Seam seam = measure::seamOf(pcm.s, pcm.rate);
    EXPECT_FALSE(seam.clicks()) << "a step of " << seam.step << " at the seam, where steps run at "
                                << seam.typicalStep << ": a click every pass";
    EXPECT_FALSE(seam.dips()) << "the level falls to " << seam.level
                              << " dB at the seam, where the loop is at " << seam.quietLevel
                              << " dB even in its quiet moments";
    // A loop can join itself without a step and still begin at a high level. This looks at the
    // first pass, which follows silence and not the loop's own end.
    EXPECT_FALSE(seam.jumps(std::abs(pcm.s.front())))
        << "the loop starts away from zero: a jump when it begins";
    EXPECT_GT(pcm.rms(0, pcm.seconds()), 0.02) << "a silent loop";
    EXPECT_LT(pcm.seconds(), 20.0) << "a loop longer than it needs to be";
    // The table has no separate family for music, so it is told by name: "ambiente" anywhere or
    // "musica-" at the start. Loops such as "rebobinar.wav" match neither and have no minimum
    // length.
    const bool music = std::string_view(n.name).find("ambiente") != std::string_view::npos ||
                       std::string_view(n.name).starts_with("musica-");
    if (music) {
      EXPECT_GE(pcm.seconds(), 8.0) << "a music loop so short it repeats tiresomely";
    }
  }
}

/// A made-up loop of one second on which the seam's measures must give a known verdict.
struct MeasureCase {
  const char* why;
  double (*sample)(double t);  ///< the signal at `t` seconds
  // The verdicts expected from the seam's clicks() and dips().
  bool clicks, dips;
};

// 440 whole cycles fit in the second, so the sample after the last would equal the first. The
// faded and the ticking signals are built on this one, and the loudness test uses it as its tone.
double wholeCycles(double t) {
  return 0.5 * std::sin(2 * std::numbers::pi * 440 * t);
}
double partCycle(double t) {
  // Ends close to 0.5 and starts again at 0, while neighbouring samples elsewhere differ by at
  // most about 0.03.
  return 0.5 * std::sin(2 * std::numbers::pi * 440.25 * t);  // a quarter of a cycle over: a step at the seam
}
double fadedAtTheEnds(double t) {
  // Ramps over 30 ms at both ends: the factor is 0.5 at 15 ms and 1 from 30 ms on. Both ends reach
  // zero, so there is no step, but the level sinks where the rest of the loop is steady.
  return wholeCycles(t) * std::min(1.0, std::min(t, 1 - t) / 0.03);
}
double silentGaps(double t) {
  // Sounds for 20 ms and rests for 80 ms, so the second ends in a rest. That silence is no deeper
  // than the loop's other gaps and must not count as a dip.
  return std::fmod(t, 0.1) < 0.02 ? wholeCycles(t) : 0;  // a tick every 100 ms, silence between
}

constexpr MeasureCase kMeasureCases[] = {
    {"a tone of whole cycles runs on across the seam", wholeCycles, false, false},
    {"a tone that is not whole cycles steps at the seam", partCycle, true, false},
    {"a loop faded to zero at both ends dips at the seam", fadedAtTheEnds, false, true},
    {"ticks with silence between meet in the silence", silentGaps, false, false},
};

TEST(GeneratedSounds, TheSeamMeasuresCatchStepsAndDips) {
  constexpr int kRate = 44100;
  for (const MeasureCase& c : kMeasureCases) {
    SCOPED_TRACE(c.why);
    // Exactly one second of samples, which the signals above rely on for what happens at the seam.
    std::vector<float> s(kRate);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(c.sample(double(i) / kRate));
    const measure::Seam seam = measure::seamOf(s, kRate);
    EXPECT_EQ(seam.clicks(), c.clicks) << seam.step << " against " << seam.typicalStep;
    EXPECT_EQ(seam.dips(), c.dips) << seam.level << " dB against " << seam.quietLevel;
  }
}

TEST(GeneratedSounds, ActiveLoudnessHearsTheSoundingPartOnly) {
  constexpr int kRate = 44100;
  // Half a second of tone, and two seconds in which the same tone runs from 1.0 s to 1.5 s.
  std::vector<float> tone(kRate / 2), padded(kRate * 2);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<float>(wholeCycles(double(i) / kRate));
    padded[i + kRate] = tone[i];
  }
  const double alone = measure::activeLoudness(tone, kRate, false);
  // A sine of amplitude 0.5 has a level of 0.354, which is -9.03 dB.
  EXPECT_NEAR(alone, -9, 0.5) << "a sine at half full scale, hardly touched by the weighting at 440 Hz";
  // The tone fills a quarter of the padded signal, so a plain mean would divide its energy by
  // four, which is the 6 dB of the message.
  EXPECT_NEAR(measure::activeLoudness(padded, kRate, false), alone, 0.5)
      << "the silence around it counts, as in a plain mean (6 dB lower here)";
  EXPECT_NEAR(measure::onset(padded, kRate), 1.0, 0.001) << "the start of the tone after a second of silence";
  EXPECT_FALSE(measure::clips(tone));
  // Comes last because it alters the tone; one sample at full scale is enough to count as
  // clipping.
  tone[100] = 1;
  EXPECT_TRUE(measure::clips(tone));
}

TEST(GeneratedSounds, NoTwoFilesAreTheSame) {
  std::map<std::string, std::string> byContent;
  for (const Named& n : kSounds) {
    const std::string bytes = bytesOf(assets() + "/" + fileOf(n.name));
    // Keyed by the whole content. When the content is already there, emplace leaves the older
    // entry in place, so the message can name the file that came first.
    auto [it, fresh] = byContent.emplace(bytes, n.name);
    EXPECT_TRUE(fresh) << n.name << " is a copy of " << it->second;
  }
}

TEST(GeneratedSounds, TwoRunsOfTheGeneratorWriteTheSameBytes) {
  testing_rig::TempFolder a, b;
  const std::string tool = std::string(BRUVELO_BINARY_DIR) + "/tools/bruvelo-assets";
  // Goes over pointers because a braced list of the folders themselves would copy them.
  for (const auto* folder : {&a, &b}) {
    // The variable set before the command turns off leak detection in a generator built with
    // AddressSanitizer; the quotes allow for spaces in the paths.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 \"" + tool + "\" --out \"" +
                                folder->path().string() + "\" > /dev/null 2>&1";
    // The exit status is reported but not checked: what decides is whether the sound files exist.
    const int status = std::system(command.c_str());
    SCOPED_TRACE(command + " gave " + std::to_string(status));  // the pictures' parts may fail on their own
    for (const Named& n : kSounds) ASSERT_TRUE(fs::exists(folder->path() / fileOf(n.name))) << n.name;
  }
  for (const Named& n : kSounds) {
    const std::string first = bytesOf(a.path() / fileOf(n.name));
    // Without this, two empty files would pass as equal.
    EXPECT_FALSE(first.empty()) << n.name;
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of both files.
    EXPECT_TRUE(first == bytesOf(b.path() / fileOf(n.name))) << n.name << ": the two runs differ";
    EXPECT_TRUE(first == bytesOf(assets() + "/" + fileOf(n.name))) << n.name << ": differs from the build's";
  }
}

/// One shape a sound family must have, measured on the generated samples.
struct ShapeCase {
  // Worded as the fault, since it is shown when the check fails.
  const char* why;
  bool (*holds)();
};

bool risesLikeAJump() {
  const Samples s = sound("correr-salto.mp3");
  // The pitch near 0.2 s must be over one and a half times that of the first 50 ms: a start at 600
  // crossings a second needs an end above 900.
  return s.crossings(0, 0.05) * 1.5 < s.crossings(0.15, 0.2);
}

bool doubleJumpEndsHigherThanTheJump() {
  const Samples single = sound("correr-salto.mp3"), twice = sound("correr-salto_doble.mp3");
  // The end of the second rise must lie 30% above the end of the single jump, so changing the
  // single jump's sound can fail this check too.
  return twice.crossings(0.28, 0.33) > single.crossings(0.15, 0.2) * 1.3 &&
         twice.crossings(0.16, 0.2) < twice.crossings(0.28, 0.33);  // the second rise starts again lower
}

bool fallIntoAHoleDrops() {
  const Samples s = sound("correr-bv_caida_agujero.mp3");
  // The first 150 ms must cross zero more than three times as often as the stretch from 0.6 s to
  // 0.8 s.
  return s.crossings(0, 0.15) > 3 * s.crossings(0.6, 0.8);
}

bool wawawaDescends() {
  const Samples s = sound("general-wawawa.mp3");
  return s.crossings(0, 0.3) > s.crossings(1.3, 2.0) * 1.15;
}

bool fanfareClimbs() {
  const Samples s = sound("general-fin_fase.mp3");
  return s.crossings(0, 0.1) * 1.4 < s.crossings(0.5, 0.9);
}

bool coinsRingHighAndStepUp() {
  for (const char* name : {"general-moneda_1.mp3", "general-moneda_2.mp3", "general-moneda_3.mp3"}) {
    const Samples s = sound(name);
    // 2000 crossings a second is 1000 Hz for a plain tone. The two later windows compare the first
    // note with the second, leaving out the change between them.
    if (!(s.crossings(0.1, 0.2) > 2000 && s.crossings(0.005, 0.055) < s.crossings(0.08, 0.15))) return false;
  }
  return true;
}

bool hitThudsLowAndDies() {
  const Samples s = sound("general-bv_colision.mp3");
  // Under 400 crossings is below 200 Hz for a plain tone, and a factor of 3 in level is about 9.5
  // dB.
  return s.crossings(0.02, 0.2) < 400 && s.rms(0, 0.08) > 3 * s.rms(0.2, s.seconds());
}

bool whistlesAreHigh() {
  for (const char* name :
       {"correr-poli_1.mp3", "correr-poli_2.mp3", "correr-poli_3.mp3", "correr-poli_4.mp3"}) {
    const double c = sound(name).crossings(0.02, 0.1);
    // For a plain tone this range is 2 to 4 kHz.
    if (c < 4000 || c > 8000) return false;
  }
  return true;
}

bool splashesAreNoise() {
  for (const char* name : {"pesca-caida_gorra.mp3", "correr-bv_salpicon.mp3", "cohete-salpicon.mp3"})
    if (sound(name).crossings(0, 0.1) < 2000) return false;
  // The lengths must be in strict order, so lengthening one splash may mean lengthening the next.
  return sound("pesca-caida_gorra.mp3").seconds() < sound("correr-bv_salpicon.mp3").seconds() &&
         sound("correr-bv_salpicon.mp3").seconds() < sound("cohete-salpicon.mp3").seconds();
}

bool explosionBoomsAndFades() {
  const Samples s = sound("cohete-explosion.mp3");
  // The minimum length keeps the opening 0.2 s and the closing 0.3 s from overlapping; the factor
  // of 4 is about 12 dB.
  return s.seconds() > 0.8 && s.rms(0, 0.2) > 4 * s.rms(s.seconds() - 0.3, s.seconds());
}

bool fallsDropBelowTheirStart() {
  const Samples s = sound("menu-popup_cerrar.mp3"), up = sound("menu-popup_abrir.mp3");
  // Closing must fall and opening must rise, measured over the same two windows.
  return s.crossings(0, 0.05) > s.crossings(0.12, 0.17) && up.crossings(0, 0.05) < up.crossings(0.12, 0.17);
}

bool footstepsTapAndDiffer() {
  double hard = 0, soft = 0, hardLength = 0, sandLength = 0;
  for (int i = 1; i <= 8; ++i) {
    const Samples s = sound("correr-bv_paso_duro_" + std::to_string(i) + ".mp3");
    if (s.seconds() > 0.25) return false;
    // Adding an eighth of each value builds the mean over the eight files; the loop below does the
    // same with fifths.
    hard += s.crossings(0, 0.02) / 8;
    hardLength += s.seconds() / 8;
  }
  for (int i = 1; i <= 5; ++i) {
    const Samples s = sound("correr-bv_paso_blando_" + std::to_string(i) + ".mp3"),
                  sand = sound("correr-bv_paso_arena_" + std::to_string(i) + ".mp3");
    if (s.seconds() > 0.25 || sand.seconds() > 0.25) return false;
    soft += s.crossings(0, 0.02) / 5;
    sandLength += sand.seconds() / 5;
  }
  // Brightness and length are compared as means, so single files may break the pattern, while the
  // 0.25 s limit above binds each file.
  return hard > 2 * soft && sandLength > hardLength;
}

bool fuseHissesForItsSequence() {
  const Samples s = sound("cohete-mecha.mp3");
  // The hiss is measured up to 2.0 s, which the minimum length of 2.2 s keeps inside the file.
  return s.crossings(0.2, 2.0) > 4000 && s.seconds() > 2.2 && s.seconds() < 2.6;
}

bool clickIsATick() {
  return sound("menu-click.mp3").seconds() < 0.1;
}

bool takeOffRoarsLowAndLong() {
  for (const char* name : {"cohete-salida_1.mp3", "cohete-salida_2.mp3"}) {
    const Samples s = sound(name);
    // The length is tested first, so the window up to 1.0 s lies within the file. 1000 crossings a
    // second is 500 Hz for a plain tone.
    if (s.seconds() < 1.2 || s.crossings(0.3, 1.0) > 1000) return false;
  }
  return true;
}

bool rewindWhirsHigh() {
  return sound("rebobinar.wav").crossings(0, 1) > 1500;
}

// A shape function is run only through its row here, so a new one needs both.
constexpr ShapeCase kShapes[] = {
    {"a jump whose pitch does not rise", risesLikeAJump},
    {"a double jump that is no higher than the jump, or rises once", doubleJumpEndsHigherThanTheJump},
    {"a fall into a hole that does not drop in pitch", fallIntoAHoleDrops},
    {"a game-over horn that does not descend", wawawaDescends},
    {"a fanfare that does not climb", fanfareClimbs},
    {"coins that do not ring high, or whose second note is not the higher", coinsRingHighAndStepUp},
    {"a hit that is not a low thud dying away", hitThudsLowAndDies},
    {"whistles out of a whistle's range", whistlesAreHigh},
    {"splashes that are not noise, or not sized cap < hero < rocket", splashesAreNoise},
    {"an explosion with no boom, or no fading", explosionBoomsAndFades},
    {"pop-up glides that go the wrong way", fallsDropBelowTheirStart},
    {"footsteps that drag, hard ground no brighter than soft, sand no longer than hard",
     footstepsTapAndDiffer},
    {"a fuse that does not hiss for the length of its burning", fuseHissesForItsSequence},
    {"a click that is not a tick", clickIsATick},
    {"a take-off that is not a long low roar", takeOffRoarsLowAndLong},
    {"a rewind that does not whir", rewindWhirsHigh},
};

TEST(GeneratedSounds, SoundFamiliesHaveTheirShapes) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.why);
    // Not fatal, so one run reports all the shapes that fail.
    EXPECT_TRUE(c.holds());
  }
}

}  // namespace
