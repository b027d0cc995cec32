#pragma once
// A small synthesiser for the asset generator: oscillators, seeded noise, envelopes, pitch and filter
// sweeps, biquad filters, mixing and a step sequencer, all writing into a mono take that is saved as
// a 16-bit PCM WAV file. Nothing in it reads a clock or a global random source, so every run writes
// the same bytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::synth {

constexpr int kRate = 44100;  ///< frames a second of every file

/// A mono take being built, samples nominally in -1..1 while mixing. A loop's time wraps: what runs past
/// its end comes back in at its start, so whatever crosses the seam stays continuous.
class Take {
 public:
  Take(double seconds, bool loop);

  std::size_t size() const { return m_samples.size(); }
  double seconds() const { return static_cast<double>(size()) / kRate; }
  bool isLoop() const { return m_loop; }
  /// Adds to the sample at frame `i`: wrapped on a loop, dropped outside an event.
  void add(long i, double v);
  float operator[](std::size_t i) const { return m_samples[i]; }
  std::vector<float>& samples() { return m_samples; }
  const std::vector<float>& samples() const { return m_samples; }

 private:
  std::vector<float> m_samples;
  bool m_loop;
};

/// A seeded white-noise source (xorshift), the same sequence for the same seed everywhere.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  double next();  ///< -1 to 1
  double unit();  ///< 0 to 1

 private:
  std::uint32_t m_state;
};

enum class Wave { Sine, Square, Saw, Triangle };
/// One oscillator cycle; `phase` in cycles, `duty` the high part of a square.
double wave(Wave w, double phase, double duty = 0.5);

/// Attack, decay to the sustain level (exponential), hold while the gate is open, linear release.
struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 1, release = 0.05;  ///< seconds, except sustain (0 to 1)
};
/// The level `t` seconds after the start of a note whose gate stays open for `gate` seconds.
double level(const Envelope& e, double t, double gate);

enum class Pass { None, Low, High, Band };

/// A resonant filter (the usual biquad shapes) whose cutoff can be moved from sample to sample.
class Biquad {
 public:
  void set(Pass pass, double hz, double q);
  double process(double x);

 private:
  Pass m_pass = Pass::None;
  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

/// A filter whose cutoff slides exponentially from `from` to `to` (0: stays) over a sound.
struct Sweep {
  Pass pass = Pass::None;
  double from = 0, to = 0, q = 0.707;
};

/// A pitched oscillator note. The pitch slides exponentially from `from` to `to` over `slide` seconds
/// (0: the whole gate); vibrato in semitones at `vibratoRate`.
struct Voice {
  Wave wave = Wave::Sine;
  double from = 440, to = 0;  ///< Hz; `to` 0 keeps the pitch
  double slide = 0;
  double gain = 0.5;
  Envelope env{};
  double duty = 0.5;
  double vibratoRate = 0, vibratoDepth = 0;
  Sweep filter{};
};
/// Adds a note starting at `at` seconds whose gate stays open for `gate` seconds (then the release).
void tone(Take& take, double at, double gate, const Voice& v);

/// A steady tone that fills a whole loop at the voice's gain (its envelope and slide unused). The pitch,
/// vibrato included, is trimmed to a whole number of cycles in the loop, and its filter runs round
/// twice, so the seam meets itself.
void drone(Take& take, const Voice& v);

/// A burst of seeded noise through a swept filter.
struct Hiss {
  std::uint32_t seed = 1;
  double gain = 0.5;
  Envelope env{};
  Sweep filter{};
};
void noise(Take& take, double at, double gate, const Hiss& h);

/// Fills a take with steady white noise (a bed to be filtered and shaped whole).
void whiteNoise(Take& take, std::uint32_t seed, double gain);
/// Filters the whole take; a loop is run through twice so the filter's state meets itself at the seam.
void filter(Take& take, Pass pass, double hz, double q = 0.707);
/// Multiplies every sample by `gainAt(seconds)`.
void shape(Take& take, const std::function<double(double)>& gainAt);
/// Adds `from`, scaled, starting at `at` seconds (wrapping on a loop).
void mix(Take& into, const Take& from, double at = 0, double gain = 1);
/// A feedback echo; on a loop the repeats wrap round the seam.
void echo(Take& take, double delay, double feedback, int repeats);

/// Scales the take so its largest sample is `peak`.
void normalize(Take& take, double peak);
/// Cuts the tail that has died below `floor` of the take's peak.
void trimTail(Take& take, double floor = 0.001);
/// An event's edges: a short fade in and out so it neither starts nor stops with a click.
void fadeEdges(Take& take, double inSeconds = 0.001, double outSeconds = 0.005);
/// Turns a loop so it begins at a rising zero crossing where the waveform is quietest (searched in the
/// first `withinSeconds`, 0 for anywhere): its first and last samples are then near zero, and since a
/// loop's time wraps, the waveform still runs on across the seam.
void seam(Take& take, double withinSeconds = 0);

/// A frequency moved to the nearest whole number of cycles in `seconds`, so a steady tone or a
/// modulation fits a loop exactly.
double snap(double hz, double seconds);
/// The frequency of a note name: "C4", "F#5", "Bb3" (A4 = 440 Hz); 0 for anything else.
double pitch(std::string_view name);

/// One note of a sequenced line, in beats from the start of the take.
struct Note {
  double beat = 0, beats = 1, hz = 0;
};
/// A line written as text: each blank-separated token is one step of `stepBeats`; a note name starts a
/// note, "-" holds the one before, "." rests. `transpose` in semitones.
std::vector<Note> line(std::string_view text, double stepBeats, double startBeat = 0, int transpose = 0);
/// The beats of a drum grid: one character a step of `stepBeats`, "x" a hit, anything else a rest.
std::vector<double> hits(std::string_view grid, double stepBeats, double startBeat = 0);
/// Plays a line with a voice at `bpm`; the voice's pitch comes from each note.
void play(Take& take, double bpm, const std::vector<Note>& notes, Voice v);

/// Drum sounds for the sequenced loops, each hit seeded by its own number.
void kick(Take& take, double at, double gain);
void snare(Take& take, double at, double gain, std::uint32_t seed);
void hat(Take& take, double at, double gain, std::uint32_t seed);

/// Writes the take as 16-bit mono PCM WAV, making the folders it needs; false when it cannot.
bool writeWav(const Take& take, const std::string& path);

}  // namespace tools::synth
