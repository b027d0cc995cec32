#pragma once
// The game's sounds as recipes for the synthesiser, one a file, in tables by family; and the pieces
// that several recipes share (a quack, a splash, a bird's chirp).

#include <cstdint>
#include <span>

#include "tools/Synth.hpp"

namespace tools::sounds {

/// One file: the stem the game names it by (written as stem + ".wav") and the recipe that makes it;
/// `variant` tells apart the members of a random list made by one recipe. A recipe gives the raw take;
/// the generator masters it with its table's family.
struct Recipe {
  const char* stem;
  synth::Take (*make)(int variant);
  int variant = 0;
};

/// Short sounds played on an event: menus, general, the bees.
std::span<const Recipe> menuAndGeneralSounds();
/// The runner's events.
std::span<const Recipe> runnerSounds();
/// The runner's footsteps on hard, soft and sandy ground.
std::span<const Recipe> footstepSounds();
/// The rocket launch's and flight's events.
std::span<const Recipe> rocketSounds();
/// Effects the game loops: engines, gauges, rewind, the enemies' loops.
std::span<const Recipe> loopingSounds();
/// The music and the ambiences, looped without end.
std::span<const Recipe> musicAndAmbiences();

/// A duck's quack: a nasal buzz that drops in pitch.
void quack(synth::Take& take, double at, double hz, double gate, double gain);
/// Something falling into water: `size` 0.5 for a cap, 1 for the hero, 2 for a rocket.
void splash(synth::Take& take, double at, double size, std::uint32_t seed);
/// A small bird's chirp: a quick sine sweep.
void chirp(synth::Take& take, double at, double from, double to, double length, double gain);

}  // namespace tools::sounds
