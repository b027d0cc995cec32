/*
 * Fills in the parameters of two particle bursts, smoke and stars, without launching them. Both
 * start from fCircular, which sets the place, the count, the spread and the shared explosions set;
 * each then adds its sequences, angles, speed and scale.
 */
#include "minigames/EfectosMiniJuego.hpp"

#include <string>

namespace minigames {

namespace {

/// What every burst of the explosions set shares: circular, spreading both ways.
gameplay::ParametrosExplosion fCircular(const core::TablaSprites& sprites, double x, double y, int num,
                                        double dispersion) {
  gameplay::ParametrosExplosion p;
  p.x = x;
  p.y = y;
  p.numParticulas = num;
  p.indDispersion = dispersion;
  p.circuOrectangu = "circular";
  p.clase = sprites["explosiones"];
  p.okIncreX = p.okIncreY = true;
  p.opacidad = 1;
  return p;
}

}  // namespace

// The caller chooses the fan of the smoke through the first angle and the step between particles.
// Gravity is not set here, so it keeps the default of ParametrosExplosion.
gameplay::ParametrosExplosion fParametrosHumo(const core::TablaSprites& sprites, double x, double y, int num,
                                              double dispersion, double anguloInicial, double incremento,
                                              double multi, double escala, double velocidad) {
  gameplay::ParametrosExplosion p = fCircular(sprites, x, y, num, dispersion);
  p.sprite = gameplay::ListaSecuencias{{"humo_1", "humo_2"}, false};
  p.anguloInicial = anguloInicial;
  p.anguloIncremento = incremento;
  p.multiVelocidad = multi;
  p.escala = escala;
  p.porcentVelocidad = velocidad;
  return p;
}

gameplay::ParametrosExplosion fParametrosEstrellas(const core::TablaSprites& sprites, double x, double y) {
  gameplay::ParametrosExplosion p = fCircular(sprites, x, y, 10, 100);
  p.sprite = std::string("estrella");
  p.anguloInicial = 0;
  // Ten particles 36 degrees apart make 360, one full ring; a new count needs a new step to stay
  // even.
  p.anguloIncremento = 36;
  p.multiVelocidad = 3;
  p.gravedad = gameplay::Gravedad{1, 0.1, 4};
  p.escala = 1;
  p.porcentVelocidad = 1;
  return p;
}

}  // namespace minigames
