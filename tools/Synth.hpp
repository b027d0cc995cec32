#pragma once
// A small synthesiser for the asset generator: oscillators, seeded noise, envelopes, pitch and filter
// sweeps, biquad filters, mixing and a step sequencer, all writing into a mono take that is saved as
// a 16-bit PCM WAV file. Nothing in it reads a clock or a global random source, so every run writes
// the same bytes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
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

/// Cuts the tail that has died below `floor` of the take's peak.
void trimTail(Take& take, double floor = 0.001);
/// An event's edges: a short fade in and out so it neither starts nor stops with a click.
void fadeEdges(Take& take, double inSeconds = 0.001, double outSeconds = 0.005);
/// Turns a loop a little, unless it starts in silence already, so it begins at the rising zero crossing
/// with the smallest step within `withinSeconds` either side of its start: played from silence it then
/// starts without a jump, and since a loop's time wraps, the waveform still runs on across the seam.
void seam(Take& take, double withinSeconds);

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

// --- measures ------------------------------------------------------------------------------------------
// How a finished sound is judged. The mastering aims at these numbers and the asset checks hold every
// file to them, so both read them from here. Samples are in -1..1, a sample of 1 written as kFullScale.

namespace measure {

constexpr double kFullScale = 32767;  ///< the 16-bit value that a sample of 1 is written as
constexpr double kWindow = 0.05;      ///< seconds of one short-term level
constexpr double kHop = 0.01;         ///< seconds from one short-term level to the next
constexpr double kActiveGate = 10;    ///< dB under the loudest short-term level that still counts as sounding
constexpr double kOnsetLevel = 0.01;  ///< -40 dBFS: the first sample this loud is where a sound starts
constexpr double kLatestOnset = 0.01;     ///< seconds into its file by which every sound has started
constexpr double kSeamSpan = 0.01;        ///< seconds either side of a loop's seam that its checks read
constexpr double kSeamStep = 4;           ///< how many typical steps the step across a seam may be
constexpr double kInaudibleStep = 0.001;  ///< a step smaller than this (-60 dBFS) is no click
constexpr double kSeamDrop = 3;           ///< dB a seam's level may fall below the loop's quiet moments
constexpr double kQuietPercentile = 0.1;  ///< a loop's quiet moments: this share of its levels are lower
constexpr double kBandWidth = 6;          ///< dB from the quietest to the loudest file of a family

/// The families that sounds are mastered in, each to its own loudness.
enum class Family {
  Event,     ///< a short sound on something happening
  Footstep,  ///< the runner's steps, heard three times a second: a step below the events
  Loop,      ///< looping effects, ambiences and music: a bed under the events
};

/// A family's loudness: every file is mastered to `target`, and none may lie outside `low`..`high`. The
/// loops sit 6 dB under the events, and the footsteps 9 dB under them: just under the ambiences and just
/// over the runner's music, which the game plays at half volume.
struct Band {
  double target, low, high;
};
constexpr Band band(Family f) {
  const double target = f == Family::Event ? -16 : (f == Family::Footstep ? -25 : -22);
  return Band{target, target - kBandWidth / 2, target + kBandWidth / 2};
}

inline double decibels(double power) {
  return 10 * std::log10(std::max(power, 1e-12));
}

inline double peak(std::span<const float> s) {
  double top = 0;
  for (float x : s) top = std::max(top, static_cast<double>(std::abs(x)));
  return top;
}

/// Clipped: some sample reaches full scale.
inline bool clips(std::span<const float> s) {
  return peak(s) >= 1;
}

/// Seconds from the start to the first sample of at least kOnsetLevel (the whole length if none is).
inline double onset(std::span<const float> s, int rate) {
  const auto first = std::find_if(s.begin(), s.end(), [](float x) { return std::abs(x) >= kOnsetLevel; });
  return static_cast<double>(first - s.begin()) / rate;
}

/// The samples as a loudness meter hears them: the two filters of the usual broadcast weighting (ITU-R
/// BS.1770) worked out for `rate`, a shelf of +4 dB above about 1.7 kHz and a high-pass at 38 Hz. A loop
/// runs through them twice, so their state meets itself at the seam.
inline std::vector<double> weighted(std::span<const float> s, int rate, bool loop) {
  struct Stage {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      return y;
    }
  };
  const double pi = std::numbers::pi;
  double w = 2 * pi * 1681.974450955533 / rate, c = std::cos(w);
  const double a = std::pow(10, 3.999843853973347 / 40), k = std::sqrt(a) * std::sin(w) / 0.7071752369554196;
  double a0 = (a + 1) - (a - 1) * c + k;
  Stage shelf{a * ((a + 1) + (a - 1) * c + k) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
              a * ((a + 1) + (a - 1) * c - k) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
              ((a + 1) - (a - 1) * c - k) / a0};
  w = 2 * pi * 38.13547087602444 / rate, c = std::cos(w);
  const double alpha = std::sin(w) / (2 * 0.5003270373238773);
  a0 = 1 + alpha;
  Stage high{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  std::vector<double> out(s.size());
  for (int lap = loop ? 0 : 1; lap < 2; ++lap)
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = high.run(shelf.run(s[i]));
  return out;
}

/// The mean power of windows of `window` seconds, `hop` seconds apart. On a loop they run on round the
/// seam; on an event they stay inside it, one window over the whole of a sound shorter than that.
inline std::vector<double> powers(std::span<const double> s, int rate, bool loop, double window = kWindow,
                                  double hop = kHop) {
  const std::size_t n = s.size();
  if (n == 0) return {};
  std::size_t len = std::max(1L, std::lround(window * rate));
  const std::size_t step = std::max(1L, std::lround(hop * rate));
  len = std::min(len, n);
  std::vector<double> sum(n + 1);  // running sums of squares
  for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + s[i] * s[i];
  std::vector<double> out;
  const std::size_t starts = loop ? n : n - len + 1;
  for (std::size_t a = 0; a < starts; a += step) {
    const std::size_t b = a + len;
    const double e = b <= n ? sum[b] - sum[a] : sum[n] - sum[a] + sum[b - n];
    out.push_back(e / static_cast<double>(len));
  }
  return out;
}

/// Active loudness, in dB of mean power (a full-scale sine of 1 kHz reads about -2.6): the mean weighted
/// power of the short-term windows within kActiveGate of the loudest, so that neither silence nor the
/// faint end of a tail lowers it.
inline double activeLoudness(std::span<const float> s, int rate, bool loop) {
  const std::vector<double> w = weighted(s, rate, loop), p = powers(w, rate, loop);
  if (p.empty()) return decibels(0);
  const double gate = *std::max_element(p.begin(), p.end()) * std::pow(10, -kActiveGate / 10);
  double total = 0;
  int count = 0;
  for (double x : p)
    if (x >= gate) total += x, ++count;
  return decibels(total / count);
}

/// What a loop does where its last sample runs on into its first.
struct Seam {
  double step;         ///< across the seam, last sample to first
  double typicalStep;  ///< root mean square of the other steps within kSeamSpan either side
  double level;        ///< dB, over the kSeamSpan either side
  double quietLevel;   ///< dB, the loop's quiet moments over spans of that length (kQuietPercentile)

  /// A jump of `by` here would click: so would starting the loop from silence with too large a sample.
  bool jumps(double by) const { return by > kInaudibleStep && by > kSeamStep * typicalStep; }
  bool clicks() const { return jumps(step); }
  bool dips() const { return level < quietLevel - kSeamDrop; }
};

inline Seam seamOf(std::span<const float> s, int rate) {
  const long n = static_cast<long>(s.size());
  if (n < 4) return Seam{0, 0, decibels(0), decibels(0)};
  const long k = std::clamp(std::lround(kSeamSpan * rate), 1L, n / 2 - 1);
  auto at = [&](long i) { return static_cast<double>(s[static_cast<std::size_t>((i % n + n) % n)]); };
  double steps = 0, power = 0;
  for (long i = -k + 1; i <= k; ++i) {
    if (i != 0) steps += (at(i) - at(i - 1)) * (at(i) - at(i - 1));
    power += at(i - 1) * at(i - 1);
  }
  const std::vector<double> raw(s.begin(), s.end());
  std::vector<double> p = powers(raw, rate, true, 2 * kSeamSpan, kSeamSpan / 2);
  std::sort(p.begin(), p.end());
  const double quiet = p[static_cast<std::size_t>(kQuietPercentile * static_cast<double>(p.size() - 1))];
  return Seam{std::abs(at(0) - at(-1)), std::sqrt(steps / double(2 * k - 1)), decibels(power / double(2 * k)),
              decibels(quiet)};
}

}  // namespace measure

/// The last stage of every sound, which makes it meet its family's measures: an event loses its tail
/// and its leading silence and gets soft edges; a loop keeps its wrapped time whole; both are brought
/// to their family's loudness with no peak above -1 dBFS.
void master(Take& take, measure::Family family);

}  // namespace tools::synth
