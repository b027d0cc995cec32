/*
 * Builds sounds sample by sample in a Take and saves them as WAV. The generators work out one
 * value per frame and add it to what the take already holds, so layers pile up and a loop's
 * wrapping is settled in Take::add. Note text becomes a list of notes that play turns into calls
 * of tone. Operations on a whole take rewrite its buffer in place. Mastering belongs after all
 * mixing and before writeWav, because it measures the finished sum, and a layer added later could
 * pass the ceiling.
 */
#include "tools/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace tools::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rounds to the nearest frame instead of cutting down, so 0.001 s is 44 frames (44.1).
long frames(double seconds) {
  return std::lround(seconds * kRate);
}

/// Where a sweep stands at fraction `u` (0 to 1) of its course.
double along(double from, double to, double u) {
  // A target of 0 means no slide, and the logarithm below needs both ends above zero.
  if (to <= 0 || from <= 0) return from;
  // Equal fractions cover equal ratios, as pitch is heard: 150 to 45 Hz stands at about 82 Hz
  // halfway, not 97.5. The clamp holds the end value once `u` passes 1, as it does in a note's
  // release.
  return from * std::exp(std::log(to / from) * std::clamp(u, 0.0, 1.0));
}

// Low byte first whatever the host's byte order, as WAV needs: 44100 (0xAC44) in four bytes goes
// out as 44 AC 00 00.
void putLittle(std::ofstream& f, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

// At least one frame, even for zero seconds, so the remainder in add never divides by zero.
Take::Take(double seconds, bool loop)
    : m_samples(static_cast<std::size_t>(std::max(1L, frames(seconds)))), m_loop(loop) {}

void Take::add(long i, double v) {
  const long n = static_cast<long>(m_samples.size());
  if (m_loop) {
    // The remainder keeps the sign of `i`, hence the correction after it: with 100 frames, 250
    // lands on 50 and -1 on 99.
    i %= n;
    if (i < 0) i += n;
  } else if (i < 0 || i >= n) {
    return;
  }
  // Sums without clamping, so a busy mix may pass 1 until limit or writeWav deals with it.
  m_samples[static_cast<std::size_t>(i)] += static_cast<float>(v);
}

Noise::Noise(std::uint32_t seed) : m_state(seed * 2654435761u ^ 0x9e3779b9u) {
  // Zero is the one state xorshift cannot leave: every later value would be zero too.
  if (m_state == 0) m_state = 0x2545f491u;
  for (int i = 0; i < 8; ++i) next();  // neighbouring seeds part ways before the first sample
}

double Noise::next() {
  return unit() * 2 - 1;
}

double Noise::unit() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // The state is never zero, so the result lies strictly between 0 and 1.
  return m_state / 4294967296.0;
}

double wave(Wave w, double phase, double duty) {
  // Floor, not truncation, so a negative phase wraps as well: -0.25 becomes 0.75.
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * p);
    case Wave::Square:
      return p < duty ? 1.0 : -1.0;
    case Wave::Saw:
      return p < 0.5 ? 2 * p : 2 * p - 2;  // starts at zero like the sine
    case Wave::Triangle:
      // Rises from 0 to 1 at a quarter cycle, falls through 0 to -1 at three quarters, then climbs
      // back to 0.
      return p < 0.25 ? 4 * p : (p < 0.75 ? 2 - 4 * p : 4 * p - 4);
  }
  return 0;
}

double level(const Envelope& e, double t, double gate) {
  // The level while the gate is open, also used to find where the release starts. An attack of 0
  // skips the first line, so nothing is divided by it.
  auto held = [&e](double s) {
    if (s < e.attack) return s / e.attack;
    if (e.decay <= 0) return e.sustain;
    // After one decay time e^-5, under 1 %, of the drop is left: with a sustain of 0.6 the level
    // is then about 0.603.
    return e.sustain + (1 - e.sustain) * std::exp(-5 * (s - e.attack) / e.decay);
  };
  if (t < 0) return 0;
  if (t < gate) return held(t);
  if (e.release <= 0 || t >= gate + e.release) return 0;
  // The release falls from the level actually reached, even if the gate closed during the attack
  // or decay, so there is no jump. For the kick's envelope and 0.02 s gate that is about 0.66, and
  // 0.33 halfway through the release.
  return held(gate) * (1 - (t - gate) / e.release);
}

// Replaces the coefficients only. The stored samples stay, so a filter can be retuned in the
// middle of a sound without starting afresh.
void Biquad::set(Pass pass, double hz, double q) {
  m_pass = pass;
  if (pass == Pass::None) return;
  // The ceiling, 19845 Hz, stays under half the rate, which keeps alpha positive and the filter
  // stable.
  const double w0 = kTwoPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate;
  const double c = std::cos(w0), alpha = std::sin(w0) / (2 * std::max(q, 0.1));
  const double a0 = 1 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  // Low passes 0 Hz at a gain of 1, High does so at half the rate, and Band at its centre whatever
  // `q` is.
  switch (pass) {
    case Pass::Low:
      b0 = b2 = (1 - c) / 2;
      b1 = 1 - c;
      break;
    case Pass::High:
      b0 = b2 = (1 + c) / 2;
      b1 = -(1 + c);
      break;
    case Pass::Band:
      b0 = alpha;
      b2 = -alpha;
      break;
    case Pass::None:
      break;
  }
  m_b0 = b0 / a0;
  m_b1 = b1 / a0;
  m_b2 = b2 / a0;
  m_a1 = -2 * c / a0;
  m_a2 = (1 - alpha) / a0;
}

double Biquad::process(double x) {
  if (m_pass == Pass::None) return x;
  const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
  // The older value moves first; the other way round, both slots would hold the same sample.
  m_x2 = m_x1;
  m_x1 = x;
  m_y2 = m_y1;
  m_y1 = y;
  return y;
}

namespace {

/// Runs a swept filter over a sound of `n` frames, retuning every few frames.
class SweptFilter {
 public:
  SweptFilter(const Sweep& s, long n) : m_sweep(s), m_n(std::max(1L, n)) {}
  double process(long i, double x) {
    if (m_sweep.pass == Pass::None || m_sweep.from <= 0) return x;
    // Frame 0 tunes the filter before its first sample, so callers must count up from 0. Retuning
    // each 16 frames, about 0.36 ms, spares the sines and exponentials on the frames between.
    if (i % 16 == 0) m_bq.set(m_sweep.pass, along(m_sweep.from, m_sweep.to, double(i) / m_n), m_sweep.q);
    return m_bq.process(x);
  }

 private:
  Sweep m_sweep;
  long m_n;
  Biquad m_bq;
};

}  // namespace

void tone(Take& take, double at, double gate, const Voice& v) {
  // The release is part of the length rendered; whatever then falls outside the take is left to
  // Take::add.
  const long start = frames(at), n = frames(gate + v.env.release);
  const double slide = v.slide > 0 ? v.slide : gate;
  SweptFilter f(v.filter, n);
  double phase = 0;
  for (long i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    double hz = along(v.from, v.to, t / slide);
    // Depth is in semitones, twelve to a doubling, so a depth of 1 swings the pitch up to about
    // 1.059 times either way.
    if (v.vibratoDepth != 0) hz *= std::exp2(v.vibratoDepth / 12 * std::sin(kTwoPi * v.vibratoRate * t));
    const double s = wave(v.wave, phase, v.duty) * level(v.env, t, gate) * v.gain;
    take.add(start + i, f.process(i, s));
    // Phase is summed step by step, because working it out as pitch times time would make the wave
    // jump whenever the pitch moves.
    phase += hz / kRate;
    phase -= std::floor(phase);
  }
}

// Two passes: the first records each frame's step and counts the cycles, the second plays the same
// steps scaled by `trim`.
void drone(Take& take, const Voice& v) {
  const std::size_t n = take.size();
  // A vibrato rate is snapped too, so the modulation ends where it began. With a depth but a rate
  // of 0 it makes one swing per loop.
  const double seconds = take.seconds(), vibrato = snap(v.vibratoRate, seconds);
  std::vector<double> step(n);
  double cycles = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double hz = v.from;
    if (v.vibratoDepth != 0)
      hz *= std::exp2(v.vibratoDepth / 12 * std::sin(kTwoPi * vibrato * double(i) / kRate));
    step[i] = hz / kRate;
    cycles += step[i];
  }
  // A steady 440.3 Hz over 2 s makes 880.6 cycles, so the steps are stretched by 881/880.6 to
  // 440.5 Hz. A very low pitch still gets one full cycle.
  const double trim = std::max(1.0, std::round(cycles)) / cycles;
  // A buffer of its own, so the filter below touches this tone and not what `take` already holds.
  Take own(seconds, true);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    own.samples()[i] = static_cast<float>(wave(v.wave, phase, v.duty) * v.gain);
    phase += step[i] * trim;
    phase -= std::floor(phase);
  }
  if (v.filter.pass != Pass::None && v.filter.from > 0) filter(own, v.filter.pass, v.filter.from, v.filter.q);
  mix(take, own);
}

namespace {

/// The top of the noise the recipes shape: above it hiss turns from texture to sizzle, which a footstep
/// heard three times a second must not have.
constexpr double kNoiseTop = 11025;
/// The noise's gain, which keeps its power in each band of frequencies whatever the rate.
const double kNoiseGain = std::sqrt(kRate / (2 * kNoiseTop));

/// Seeded white noise below kNoiseTop.
class BandNoise {
 public:
  explicit BandNoise(std::uint32_t seed) : m_src(seed) { m_top.set(Pass::Low, kNoiseTop, 0.707); }
  // White noise spreads its power evenly up to half the rate, so a higher rate thins each band. At
  // 44100 the gain is the square root of 2, about 1.414.
  double next() { return m_top.process(m_src.next() * kNoiseGain); }

 private:
  Noise m_src;
  Biquad m_top;
};

}  // namespace

void noise(Take& take, double at, double gate, const Hiss& h) {
  const long start = frames(at), n = frames(gate + h.env.release);
  BandNoise src(h.seed);
  SweptFilter f(h.filter, n);
  for (long i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // The envelope comes after the filter here, so the filter's ringing fades with the burst; in
    // tone the filter comes last.
    take.add(start + i, f.process(i, src.next()) * level(h.env, t, gate) * h.gain);
  }
}

void whiteNoise(Take& take, std::uint32_t seed, double gain) {
  Take own(take.seconds(), take.isLoop());
  Noise src(seed);
  for (float& s : own.samples()) s = static_cast<float>(src.next() * gain * kNoiseGain);
  filter(own, Pass::Low, kNoiseTop);  // round twice on a loop, so the seam meets itself
  mix(take, own);
}

void filter(Take& take, Pass pass, double hz, double q) {
  Biquad bq;
  bq.set(pass, hz, q);
  auto& s = take.samples();
  if (take.isLoop())
    for (float x : s) bq.process(x);  // a first lap only to settle the state that the seam will meet
  for (float& x : s) x = static_cast<float>(bq.process(x));
}

// Time does not wrap here, so on a loop the gain curve must return to its starting value at the
// take's end, or the seam gets a step.
void shape(Take& take, const std::function<double(double)>& gainAt) {
  auto& s = take.samples();
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * gainAt(double(i) / kRate));
}

void mix(Take& into, const Take& from, double at, double gain) {
  const long start = frames(at);
  for (std::size_t i = 0; i < from.size(); ++i) into.add(start + static_cast<long>(i), from[i] * gain);
}

void echo(Take& take, double delay, double feedback, int repeats) {
  // Repeats are read from an untouched copy; reading the take itself would echo the echoes already
  // added. With a feedback of 0.5 the repeats come at 0.5, 0.25 and 0.125.
  const std::vector<float> dry = take.samples();
  const long d = frames(delay);
  double g = 1;
  for (int r = 1; r <= repeats; ++r) {
    g *= feedback;
    for (std::size_t i = 0; i < dry.size(); ++i) take.add(static_cast<long>(i) + r * d, dry[i] * g);
  }
}

void trimTail(Take& take, double floor) {
  auto& s = take.samples();
  float top = 0;
  for (float x : s) top = std::max(top, std::abs(x));
  // Relative to the peak, so the cut is the same at any gain. In a silent take every sample counts
  // as tail and the loop stops at one frame.
  const double below = top * floor;
  std::size_t end = s.size();
  while (end > 1 && std::abs(s[end - 1]) <= below) --end;
  // The minimum keeps this from lengthening a take whose sound runs to its end.
  s.resize(std::min(s.size(), end + static_cast<std::size_t>(frames(0.01))));  // a breath of the tail
}

void fadeEdges(Take& take, double inSeconds, double outSeconds) {
  auto& s = take.samples();
  const long n = static_cast<long>(s.size());
  // At least one frame, so the division is valid, and at most the whole take. The outermost sample
  // on each side is multiplied by exactly 0.
  const long in = std::min(n, std::max(1L, frames(inSeconds)));
  const long out = std::min(n, std::max(1L, frames(outSeconds)));
  for (long i = 0; i < in; ++i) s[static_cast<std::size_t>(i)] *= static_cast<float>(double(i) / in);
  for (long i = 0; i < out; ++i)
    s[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(double(i) / out);
}

void seam(Take& take, double withinSeconds) {
  auto& s = take.samples();
  const long n = static_cast<long>(s.size());
  const double quiet = measure::kInaudibleStep;
  if (n < 2 || (std::abs(s.front()) <= quiet && std::abs(s.back()) <= quiet)) return;
  const long within = std::min(n / 2, frames(withinSeconds));
  long best = 0;
  double bestStep = -1;
  for (long d = -within; d <= within; ++d) {
    // Wraps positions before the start: with 1000 frames, -3 becomes 997, whose neighbour before
    // it is 996.
    const long k = (d + n) % n;
    const float before = s[static_cast<std::size_t>((k + n - 1) % n)], here = s[static_cast<std::size_t>(k)];
    if (!(before < 0 && here >= 0)) continue;
    // A negative `bestStep` means no crossing yet. If none turns up, `best` stays 0 and the
    // rotation changes nothing.
    if (bestStep < 0 || here - before < bestStep) {
      best = k;
      bestStep = here - before;
    }
  }
  std::rotate(s.begin(), s.begin() + best, s.end());
}

namespace {

constexpr double kCeiling = 0.891;  ///< -1 dBFS, the highest peak a mastered sound keeps

/// Cuts an event's lead-in below the onset level, keeping the millisecond its fade-in will take.
void trimHead(Take& take) {
  auto& s = take.samples();
  const double start = measure::onset(s, kRate);
  // An onset at 0.05 s is frame 2205, so 2161 frames go and 44 stay ahead of it.
  const auto cut = std::max(0L, frames(start) - frames(0.001));
  // A sound that never reaches the onset level reports its whole length, so one sample is always
  // kept.
  s.erase(s.begin(), s.begin() + std::min(cut, static_cast<long>(s.size()) - 1));
}

void scale(Take& take, double gain) {
  for (float& x : take.samples()) x = static_cast<float>(x * gain);
}

/// Holds every peak at or under `ceiling` with a gain that eases down over 5 ms ahead of the peak and
/// back up over 5 ms after it (a loop's gain running round its seam), so a transient is tamed without
/// the crackle of a hard clip.
void limit(Take& take, double ceiling) {
  auto& s = take.samples();
  const long n = static_cast<long>(s.size()), r = frames(0.005);
  if (measure::peak(s) <= ceiling) return;
  // Reads past the ends: round the seam on a loop, the edge value repeated on an event.
  auto at = [&](const std::vector<double>& v, long i) {
    if (take.isLoop()) return v[static_cast<std::size_t>((i % n + n) % n)];
    return v[static_cast<std::size_t>(std::clamp(i, 0L, n - 1))];
  };
  std::vector<double> need(s.size()), held(s.size());
  for (long i = 0; i < n; ++i) {
    const double x = std::abs(s[static_cast<std::size_t>(i)]);
    need[static_cast<std::size_t>(i)] = x > ceiling ? ceiling / x : 1;
  }
  // the lowest gain any sample within r needs, then its mean over r: never above what a sample needs
  for (long i = 0; i < n; ++i) {
    double g = 1;
    for (long j = i - r; j <= i + r; ++j) g = std::min(g, at(need, j));
    held[static_cast<std::size_t>(i)] = g;
  }
  for (long i = 0; i < n; ++i) {
    // Each value averaged here is a minimum over a window that includes sample i, so none exceeds
    // what i needs and neither does their mean. The averaging turns the steps between minima into
    // ramps.
    double sum = 0;
    for (long j = i - r; j <= i + r; ++j) sum += at(held, j);
    s[static_cast<std::size_t>(i)] =
        static_cast<float>(s[static_cast<std::size_t>(i)] * sum / double(2 * r + 1));
  }
}

}  // namespace

void master(Take& take, measure::Family family) {
  const bool loop = take.isLoop();
  if (!loop) trimTail(take);
  // limiting lowers the loudness a little, so the level is brought back and held again, a few times
  const double target = measure::band(family).target;
  for (int pass = 0; pass < 4; ++pass) {
    // Decibels to an amplitude factor: 6 dB short of the target gives about 2. Limiting comes
    // second in each pass, so where the two conflict the ceiling wins over the loudness.
    scale(take, std::pow(10, (target - measure::activeLoudness(take.samples(), kRate, loop)) / 20));
    limit(take, kCeiling);
  }
  if (loop) {
    seam(take, measure::kLatestOnset / 2);  // turned by no more than that, its first beat stays prompt
    return;
  }
  // The onset level is absolute, so the head is cut only once the loudness is final. The fades
  // follow because the cut makes a new first sample; they only lower samples, so the ceiling still
  // holds.
  trimHead(take);
  fadeEdges(take);
}

double snap(double hz, double seconds) {
  // 5.3 Hz over 2 s is 10.6 cycles, rounded to 11, which gives 5.5 Hz. At least one cycle is kept,
  // and `seconds` must be above zero.
  return std::max(1.0, std::round(hz * seconds)) / seconds;
}

double pitch(std::string_view name) {
  // Semitones above C, because octave numbers change at C and not at A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitone[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // Exactly one octave digit must end the name, so "C10" fails. The length is tested first, so
  // "F#" is rejected before anything past its end is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
  // "F#5" gives 12 * 6 + 6 = 78, nine semitones above A4, or about 740 Hz. A flat may cross the
  // octave: "Cb4" is the same pitch as "B3".
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<Note> line(std::string_view text, double stepBeats, double startBeat, int transpose) {
  std::vector<Note> notes;
  double beat = startBeat;
  bool holding = false;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::string_view token = text.substr(i, end - i);
    i = end;
    if (token == "-") {
      // Holding is set only after a note is added, so back() has one to lengthen. A "-" at the
      // start or after a rest is just another rest.
      if (holding) notes.back().beats += stepBeats;
    } else if (const double hz = pitch(token); hz > 0) {
      notes.push_back(Note{beat, stepBeats, hz * std::exp2(transpose / 12.0)});
      holding = true;
    } else {
      holding = false;
    }
    // Each token moves time on, whatever it is. "C4 - . E4" in steps of 0.5 gives C4 at beat 0
    // lasting 1 and E4 at beat 1.5.
    beat += stepBeats;
  }
  return notes;
}

std::vector<double> hits(std::string_view grid, double stepBeats, double startBeat) {
  std::vector<double> beats;
  for (std::size_t i = 0; i < grid.size(); ++i)
    if (grid[i] == 'x') beats.push_back(startBeat + static_cast<double>(i) * stepBeats);
  return beats;
}

void play(Take& take, double bpm, const std::vector<Note>& notes, Voice v) {
  const double beat = 60.0 / bpm;
  for (const Note& n : notes) {
    v.from = n.hz;
    v.to = 0;
    // The gate closes after nine tenths of the note, which sets repeated notes apart: one beat at
    // 120 bpm is 0.5 s with a gate of 0.45 s.
    tone(take, n.beat * beat, n.beats * beat * 0.9, v);
  }
}

void kick(Take& take, double at, double gain) {
  // The slide outlasts the 0.02 s gate, so the pitch goes on falling during the release.
  tone(take, at, 0.02,
       Voice{.from = 150, .to = 45, .slide = 0.12, .gain = gain, .env = {0.001, 0.05, 0.6, 0.16}});
}

void snare(Take& take, double at, double gain, std::uint32_t seed) {
  noise(take, at, 0.01, Hiss{seed, gain, {0.001, 0.05, 0.4, 0.12}, Sweep{Pass::Band, 2200, 1600, 0.8}});
  tone(take, at, 0.01, Voice{.from = 200, .to = 170, .gain = gain * 0.5, .env = {0.001, 0.03, 0.3, 0.06}});
}

void hat(Take& take, double at, double gain, std::uint32_t seed) {
  // A sweep target of 0 holds the cutoff at 7000 Hz.
  noise(take, at, 0.005, Hiss{seed, gain, {0.001, 0.02, 0.2, 0.035}, Sweep{Pass::High, 7000, 0, 0.7}});
}

bool writeWav(const Take& take, const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // The error code above is not read; a folder that could not be made shows up as a failed open
  // here.
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const auto bytes = static_cast<std::uint32_t>(take.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the samples.
  putLittle(f, 36 + bytes, 4);
  f.write("WAVEfmt ", 8);
  putLittle(f, 16, 4);
  putLittle(f, 1, 2);  // PCM
  putLittle(f, 1, 2);  // mono
  putLittle(f, kRate, 4);
  // Bytes a second, then bytes a frame, then bits a sample; all three follow from 16-bit mono.
  putLittle(f, kRate * 2, 4);
  putLittle(f, 2, 2);
  putLittle(f, 16, 2);
  f.write("data", 4);
  putLittle(f, bytes, 4);
  for (float x : take.samples()) {
    // Clamped before scaling, so a loud sample flattens instead of wrapping to the opposite sign.
    // The range is symmetric, -32767 to 32767.
    const long v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * measure::kFullScale);
    putLittle(f, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
  }
  return static_cast<bool>(f);
}

}  // namespace tools::synth
