#pragma once
// The particle bursts the minigames set off alike: the smoke of a mishap, the ring of stars of a hit and
// the feathers of a duck hit in flight, as the parameters handed to the particle generator.

#include "core/cGraficos.hpp"
#include "gameplay/cParticulas.hpp"

namespace minigames {

/// `num` puffs of smoke ("humo_1" or "humo_2" of the "explosiones" set) leaving (x, y) around a
/// circle, from `anguloInicial` degrees and `incremento` apart, at full opacity.
gameplay::ParametrosExplosion fParametrosHumo(const core::TablaSprites& sprites, double x, double y, int num,
                                              double dispersion, double anguloInicial, double incremento,
                                              double multi, double escala, double velocidad);

/// The ten stars of a hit ("estrella" of the "explosiones" set) leaving (x, y) 36 degrees apart and
/// falling under a light gravity.
gameplay::ParametrosExplosion fParametrosEstrellas(const core::TablaSprites& sprites, double x, double y);

/// The feathers of a duck hit in flight ("pluma" of the "patos" set) leaving (x, y), shrinking as they
/// go: their number (4 to 8), their spread (20 to 35) and their angle apart (60 to 120 degrees) are
/// drawn in that order.
gameplay::ParametrosExplosion fParametrosPlumas(const core::TablaSprites& sprites, double x, double y);

}  // namespace minigames
