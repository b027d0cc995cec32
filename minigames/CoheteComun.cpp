#include "minigames/CoheteComun.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

platform::SpritePtr fNuevoSprite(const core::TablaSprites& sprites, const std::string& campo,
                                 const std::string& secuencia, const platform::GroupPtr& padre, double x,
                                 double y) {
  platform::Display& d = core::plataforma().display();
  auto s = d.newSprite(padre, sprites[campo]);
  s->prepare(secuencia);
  s->x = x;
  s->y = y;
  return s;
}

platform::ImagePtr fFondoPeriodico() {
  const core::Globals& g = core::G();
  return core::plataforma().display().newImage(nullptr, "scrolls/fondo_periodico.png", g.ancho / 2 - 575,
                                               g.alto / 2 - 365);
}

void fCartel(gameplay::iCartel& cartel, const std::string& texto, double tamano, double espaciado, double x,
             double y, gameplay::AnimacionLetras animacion, double tiempoVida,
             gameplay::Desvanecimiento desvanecimiento) {
  gameplay::ParametrosCartel p;
  p.texto = texto;
  p.tamano = tamano;
  p.espaciado = espaciado;
  p.centrado = 5;
  p.x = x;
  p.y = y;
  p.opacidad = 0;
  p.aleatorio = false;
  p.animacionLetras = animacion;
  p.tiempoVida = tiempoVida;
  p.desvanecimiento = desvanecimiento;
  cartel.fNuevoCartel(p);
}

}  // namespace minigames
