// The rocket's event sounds: the gauge's error, the fuse, ignition and take-off, the explosion, the
// splash, the paper plane picked up and the ducks hit in flight.

#include "tools/SoundRecipes.hpp"

namespace tools::sounds {

namespace {

using namespace synth;

Take contadorError(int) {
  Take t(0.55, false);
  for (int i = 0; i < 2; ++i) {
    const Envelope env{0.005, 0.05, 0.9, 0.03};
    const Sweep dull{Pass::Low, 2500, 0, 0.7};
    tone(t, 0.25 * i, 0.18,
         Voice{.wave = Wave::Square, .from = 120, .gain = 0.4, .env = env, .filter = dull});
    tone(t, 0.25 * i, 0.18,
         Voice{.wave = Wave::Square, .from = 127, .gain = 0.3, .env = env, .filter = dull});
  }
  return t;
}

/// The burning fuse: a bright hiss that flickers, sprinkled with sparks' crackles.
Take mecha(int) {
  Take t(2.4, false);
  Take hiss(2.4, false);
  noise(hiss, 0, 2.25, Hiss{301, 0.5, {0.05, 0.1, 1, 0.1}, Sweep{Pass::High, 3000, 0, 0.7}});
  Noise flicker(302);
  const double ease = 1 / (0.023 * kRate);  // the flicker's level wanders with a 23 ms lag
  double wobble = 1;
  shape(hiss, [&](double) {
    wobble += (0.6 + 0.4 * flicker.unit() - wobble) * ease;
    return wobble;
  });
  mix(t, hiss);
  Noise pick(303);
  for (int i = 0; i < 60; ++i) {
    const double at = 0.05 + pick.unit() * 2.2;
    noise(
        t, at, 0.001,
        Hiss{310u + i, 0.5 + 0.4 * pick.unit(), {0.0003, 0.004, 0, 0.004}, Sweep{Pass::High, 1500, 0, 0.7}});
  }
  return t;
}

/// Ignition: the whoosh of the charge catching, over a short rumble and a few sputters.
Take vueloCorto(int) {
  Take t(0.9, false);
  noise(t, 0, 0.3, Hiss{401, 0.7, {0.05, 0.2, 0.6, 0.35}, Sweep{Pass::Band, 300, 2500, 0.8}});
  noise(t, 0, 0.4, Hiss{402, 0.5, {0.02, 0.2, 0.6, 0.3}, Sweep{Pass::Low, 400, 0, 0.8}});
  for (int i = 0; i < 3; ++i)
    tone(t, 0.35 + 0.11 * i, 0.01,
         Voice{.from = 110 - 10.0 * i, .to = 50, .gain = 0.5, .env = {0.001, 0.06, 0, 0.06}});
  return t;
}

/// A steep ignition: a longer whoosh with the whistle of the rocket climbing, then its sputter.
Take vueloLargo(int) {
  Take t(1.6, false);
  noise(t, 0, 1.0, Hiss{411, 0.6, {0.08, 0.3, 0.7, 0.3}, Sweep{Pass::Band, 400, 3000, 0.9}});
  tone(t, 0.05, 1.1, Voice{.from = 500, .to = 1600, .gain = 0.3, .env = {0.1, 0.3, 0.8, 0.2}});
  for (int i = 0; i < 4; ++i)
    tone(t, 1.2 + 0.08 * i, 0.01, Voice{.from = 90, .to = 45, .gain = 0.35, .env = {0.001, 0.05, 0, 0.05}});
  return t;
}

/// The take-off roar: filtered noise swelling up over a low rumble, the band climbing as it leaves.
Take salida(int v) {
  const double length = v == 1 ? 1.8 : 2.0, cutoff = v == 1 ? 1200 : 900;
  Take t(length, false);
  const double gate = length - 0.6;
  noise(t, 0, gate, Hiss{500u + v, 0.7, {0.25, 0.3, 0.8, 0.55}, Sweep{Pass::Low, cutoff, 0, 0.7}});
  noise(t, 0.05, gate,
        Hiss{510u + v, 0.4, {0.3, 0.3, 0.8, 0.5}, Sweep{Pass::Band, 200.0 + 100 * v, 800.0 + 400 * v, 1}});
  tone(t, 0, gate,
       Voice{.from = 55,
             .to = 70,
             .gain = 0.5,
             .env = {0.2, 0.3, 0.8, 0.5},
             .vibratoRate = 7,
             .vibratoDepth = 0.5});
  if (v == 2)
    for (int i = 0; i < 12; ++i)
      noise(t, 0.1 + 0.11 * i, 0.001,
            Hiss{520u + i, 0.3, {0.0003, 0.005, 0, 0.005}, Sweep{Pass::High, 2000, 0, 0.7}});
  return t;
}

/// The engine blowing up: a noise blast whose brightness falls, a deep drop, then debris.
Take explosion(int) {
  Take t(1.6, false);
  noise(t, 0, 1.0, Hiss{601, 1.0, {0.002, 1.5, 0, 0.4}, Sweep{Pass::Low, 3000, 150, 0.8}});
  tone(t, 0, 0.3, Voice{.from = 90, .to = 28, .slide = 0.6, .gain = 0.9, .env = {0.002, 0.4, 0.4, 0.6}});
  Noise pick(602);
  for (int i = 0; i < 18; ++i) {
    const double at = 0.1 + 0.7 * pick.unit();
    noise(t, at, 0.002,
          Hiss{610u + i,
               0.35 * (1 - at),
               {0.0005, 0.02, 0, 0.02},
               Sweep{Pass::Band, 1500 + 2000 * pick.unit(), 0, 1.2}});
  }
  return t;
}

Take salpicon(int) {
  Take t(1.1, false);
  splash(t, 0, 2, 650);
  return t;
}

/// The paper plane picked up: a swoosh and a bright rising arpeggio (a refill, not a coin).
Take avion(int) {
  Take t(0.55, false);
  noise(t, 0, 0.12, Hiss{701, 0.3, {0.06, 0.05, 0.6, 0.08}, Sweep{Pass::Band, 800, 3000, 1}});
  const char* notes[] = {"G5", "B5", "D6", "G6"};
  for (int i = 0; i < 4; ++i)
    tone(t, 0.05 + 0.06 * i, 0.04,
         Voice{.wave = Wave::Triangle,
               .from = pitch(notes[i]),
               .gain = 0.5,
               .env = {0.002, 0.1, 0.3, i == 3 ? 0.2 : 0.05}});
  return t;
}

/// A duck hit: one loud cry, or a startled pair.
Take gritoPato(int v) {
  Take t(0.5, false);
  if (v == 1) {
    quack(t, 0, 540, 0.22, 0.8);
  } else {
    quack(t, 0, 620, 0.12, 0.8);
    quack(t, 0.17, 580, 0.14, 0.7);
  }
  noise(t, 0.02, 0.2, Hiss{720u + v, 0.12, {0.01, 0.1, 0.5, 0.1}, Sweep{Pass::Band, 1500, 0, 1}});
  return t;
}

constexpr Recipe kRocket[] = {
    {"cohete_contador_error", contadorError},
    {"cohete-mecha", mecha},
    {"cohete-fallo_vuelo_corto", vueloCorto},
    {"cohete-fallo_vuelo_largo", vueloLargo},
    {"cohete-salida_1", salida, 1},
    {"cohete-salida_2", salida, 2},
    {"cohete-explosion", explosion},
    {"cohete-salpicon", salpicon},
    {"cohete-avion", avion},
    {"cohete-grito_pato_1", gritoPato, 1},
    {"cohete-grito_pato_2", gritoPato, 2},
};

}  // namespace

std::span<const Recipe> rocketSounds() {
  return kRocket;
}

}  // namespace tools::sounds
