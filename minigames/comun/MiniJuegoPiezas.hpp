#pragma once
// What every minigame builds alike: the sound bank it plays from, its sound loops, the phone's shake,
// the newspaper frame round the play area and its signs.

#include <memory>
#include <string>

#include "core/cSonidos.hpp"
#include "gameplay/Servicios.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// The game's sound bank; when the game has none, an empty one made in `vacio`, which the scene keeps
/// for as long as it plays from it.
core::BancoSonidos* fBancoSonidos(std::unique_ptr<core::BancoSonidos>& vacio);

/// The play options of a sound loop: it repeats until it is stopped.
core::cAudio::Opciones fEnBucle();

/// A channel as the game's log prints it: its number, or "nil" when nothing plays.
std::string fCanal(const platform::Channel& c);

/// Shakes the phone, under the vibration option.
void fVibrar();

/// The newspaper frame round the play area, its top-left corner at (ancho / 2 - 575, alto / 2 - 365).
platform::ImagePtr fFondoPeriodico();

/// A sign: no random size, anchored on the screen's centre, from opacity 0, the letters in their order.
void fCartel(gameplay::iCartel& cartel, const std::string& texto, double tamano, double espaciado, double x,
             double y, gameplay::AnimacionLetras animacion, double tiempoVida,
             gameplay::Desvanecimiento desvanecimiento);

}  // namespace minigames
