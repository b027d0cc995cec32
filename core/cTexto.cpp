/*
 * Builds text groups and the number formatting behind them. The constructor puts an optional
 * shadow and the main line in one group, and fActualizarPuntuacion later rewrites both from the
 * score, so they cannot drift apart. Numbers go through fNumeroTexto and then formatear, which
 * pads them with zeros.
 */
#include "core/cTexto.hpp"

#include <cmath>
#include <cstdio>

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core {

const std::map<std::string, RGB>& fTablaColores() {
  static const std::map<std::string, RGB> tabla = {
      {"rojo", {255, 0, 0}},          {"verde", {0, 255, 0}},       {"azul", {0, 0, 255}},
      {"amarillo", {255, 255, 0}},    {"blanco", {255, 255, 255}},  {"negro", {0, 0, 0}},
      {"gris", {150, 150, 150}},      {"grisOscuro", {20, 20, 20}}, {"beige", {252, 216, 178}},
      {"rojoBruvelo", {189, 37, 52}},
  };
  return tabla;
}

std::string fNumeroTexto(double valor) {
  char buffer[64];
  // Whole numbers print without a decimal part: 12.0 gives "12" and 0.5 gives "0.5". The limit
  // keeps the cast within the range of long long; from 1e15 on the other format takes over and
  // gives "1e+15".
  if (std::isfinite(valor) && valor == std::floor(valor) && std::abs(valor) < 1e15)
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(valor));
  else
    std::snprintf(buffer, sizeof buffer, "%.14g", valor);
  return buffer;
}

std::optional<std::string> formatear(const std::optional<std::string>& valor, int n) {
  if (!valor) return std::nullopt;
  std::string s = *valor;
  // Pads on the left only: "7" with n = 3 becomes "007", while "1234" is kept whole.
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<std::size_t>(n) - s.size(), '0');
  return s;
}

std::string formatear(double valor, int n) {
  return *formatear(std::optional<std::string>(fNumeroTexto(valor)), n);
}

namespace {

/// A colour key that the table lacks draws white, so a mistyped key still shows its text.
RGB colorDe(const std::map<std::string, RGB>& colores, const std::string& clave) {
  auto it = colores.find(clave);
  return it != colores.end() ? it->second : RGB{255, 255, 255};
}

platform::TextPtr nuevaLinea(const platform::GroupPtr& grupo, const std::string& texto, double left,
                             double top, const std::string& fuente, double tamano, bool centrado,
                             const RGB& c, double alfa) {
  auto t = plataforma().display().newText(grupo, texto, left, top, fuente, tamano);
  t->setReferencePoint(centrado ? platform::RefPoint::Center : platform::RefPoint::TopLeft);
  t->setTextColor(c.r, c.g, c.b, alfa);
  return t;
}

}  // namespace

cTexto::cTexto(const Opciones& o) : colores(fTablaColores()), puntuacion(o.puntuacion), digitos(o.digitos) {
  textos = plataforma().display().newGroup();
  // The shadow enters the group before the main line, which makes it the first child and the main
  // line the second.
  if (o.sombra)
    nuevaLinea(textos, o.texto, o.desplazamientoSombra, o.desplazamientoSombra, o.fuente, o.tamano,
               o.centrado, colorDe(colores, o.colorSombra), o.alfa);
  auto principal =
      nuevaLinea(textos, o.texto, 0, 0, o.fuente, o.tamano, o.centrado, colorDe(colores, o.color), o.alfa);
  textos->x = o.x;
  const double alto = principal->height() + (o.sombra ? o.desplazamientoSombra : 0);
  textos->y = o.y + 0.25 * alto;
  fActualizarPuntuacion();
}

void cTexto::fActualizarPuntuacion() {
  // Without a score the text given at construction stays.
  if (!puntuacion) return;
  const std::string s = formatear(*puntuacion, digitos.value_or(0));
  // Children count from 1; the cap of 2 covers shadow and main line and leaves later additions to
  // the group alone.
  for (int i = 1; i <= std::min(textos->numChildren(), 2); ++i)
    if (auto t = std::dynamic_pointer_cast<platform::Text>(textos->child(i))) t->setText(s);
}

cTexto cTexto::fNuevoTexto_SinSombra(const std::string& texto, double x, double y, const std::string& fuente,
                                     double tamano, const std::vector<double>& rgb, double alfa,
                                     std::optional<double> ancho, std::optional<double> alto) {
  cTexto t;
  t.textos = plataforma().display().newGroup();
  platform::Display& d = plataforma().display();
  // The box needs both sizes; a width or height given alone is ignored.
  platform::TextPtr linea = (ancho && alto) ? d.newText(t.textos, texto, 0, 0, *ancho, *alto, fuente, tamano)
                                            : d.newText(t.textos, texto, 0, 0, fuente, tamano);
  linea->x = x;  // the centre: the reference point of a new text
  linea->y = y;
  // Missing channels count as full, so {200, 100} draws as 200, 100, 255 and an empty list as
  // white.
  const auto canal = [&](std::size_t i) { return i < rgb.size() ? rgb[i] : 255.0; };
  linea->setTextColor(canal(0), canal(1), canal(2), alfa);
  return t;
}

}  // namespace core
