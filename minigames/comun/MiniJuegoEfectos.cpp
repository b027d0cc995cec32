/*
 * Fills in the parameters of three particle bursts without setting them off. Each builder starts
 * from fCircular, which sets the place, count, spread and sprite set, then adds its own sequence,
 * angles, speed and scale. Only the feathers draw random numbers, from the platform's system.
 */
#include "minigames/comun/MiniJuegoEfectos.hpp"

#include <string>

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

/// What every burst of a set shares: circular, spreading both ways, at full opacity.
gameplay::ParametrosExplosion fCircular(const core::TablaSprites& sprites, const char* set, double x,
                                        double y, int num, double dispersion) {
  gameplay::ParametrosExplosion p;
  p.x = x;
  p.y = y;
  p.numParticulas = num;
  p.indDispersion = dispersion;
  p.circuOrectangu = "circular";
  p.clase = sprites[set];
  p.okIncreX = p.okIncreY = true;
  p.opacidad = 1;
  return p;
}

}  // namespace

gameplay::ParametrosExplosion fParametrosHumo(const core::TablaSprites& sprites, double x, double y, int num,
                                              double dispersion, double anguloInicial, double incremento,
                                              double multi, double escala, double velocidad) {
  gameplay::ParametrosExplosion p = fCircular(sprites, "explosiones", x, y, num, dispersion);
  p.sprite = gameplay::ListaSecuencias{{"humo_1", "humo_2"}, false};
  p.anguloInicial = anguloInicial;
  p.anguloIncremento = incremento;
  p.multiVelocidad = multi;
  p.escala = escala;
  p.porcentVelocidad = velocidad;
  return p;
}

gameplay::ParametrosExplosion fParametrosEstrellas(const core::TablaSprites& sprites, double x, double y) {
  gameplay::ParametrosExplosion p = fCircular(sprites, "explosiones", x, y, 10, 100);
  p.sprite = std::string("estrella");
  p.anguloInicial = 0;
  // Ten stars 36 degrees apart close the circle exactly, from 0 to 324, none doubled.
  p.anguloIncremento = 36;
  p.multiVelocidad = 3;
  p.gravedad = gameplay::Gravedad{1, 0.1, 4};
  p.escala = 1;
  p.porcentVelocidad = 1;
  return p;
}

gameplay::ParametrosExplosion fParametrosPlumas(const core::TablaSprites& sprites, double x, double y) {
  platform::System& azar = core::plataforma().system();
  // Number and spread are drawn in statements of their own because C++ leaves the evaluation order
  // of call arguments open; inside the call below they could swap places in the random sequence.
  const int num = azar.random(4, 8);
  const int dispersion = azar.random(20, 35);
  gameplay::ParametrosExplosion p = fCircular(sprites, "patos", x, y, num, dispersion);
  p.sprite = std::string("pluma");
  p.anguloInicial = 0;
  // The feathers need not close a circle: 4 at 60 degrees span 0 to 180, while 8 at 120 go round
  // more than twice over the same three directions.
  p.anguloIncremento = azar.random(60, 120);
  p.multiVelocidad = 2;
  p.escala = 2;
  p.escalaHacia = gameplay::ParametrosExplosion::Hacia{1, 0.1};
  p.porcentVelocidad = 0.5;
  return p;
}

}  // namespace minigames
