#pragma once
// Every text the game draws: a group holding an optional drop shadow and then the text, coloured by a
// key of the colour table, at an opacity from 0 to 255, optionally showing a zero-padded number.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Display.hpp"

namespace core {

struct RGB {
  double r, g, b;
};

/// The colour keys: rojo, verde, azul, amarillo, blanco, negro, gris, grisOscuro, beige, rojoBruvelo.
const std::map<std::string, RGB>& fTablaColores();

/// A number as the game writes it: whole numbers without a decimal point.
std::string fNumeroTexto(double valor);

/// `valor` as text with "0" put in front until it is `n` characters long; never cut.
std::optional<std::string> formatear(const std::optional<std::string>& valor, int n);
std::string formatear(double valor, int n);

class cTexto {
 public:
  struct Opciones {
    std::string texto;
    bool centrado = true;  ///< false: each text's reference point is its top-left corner
    double x = 0, y = 0;
    std::string fuente;
    double tamano = 20;
    bool sombra = false;
    double desplazamientoSombra = 0;
    std::string color = "blanco";
    std::string colorSombra;
    double alfa = 255;
    std::optional<double> puntuacion;
    std::optional<int> digitos;
  };

  /// Builds the group into the stage; the owner moves it into its own group and removes it.
  explicit cTexto(const Opciones& o);

  std::map<std::string, RGB> colores;
  platform::GroupPtr textos;
  std::optional<double> puntuacion;
  std::optional<int> digitos;

  /// Shows `puntuacion` padded to `digitos` in the text and its shadow; nothing when it is absent.
  void fActualizarPuntuacion();

  /// A plain text without shadow, its centre at (x, y) of a new group at the origin; `rgb` red, green,
  /// blue (0 to 255). With both `ancho` and `alto`, a box of that width whose lines wrap (alto 0: as
  /// tall as its lines).
  static cTexto fNuevoTexto_SinSombra(const std::string& texto, double x, double y, const std::string& fuente,
                                      double tamano, const std::vector<double>& rgb, double alfa,
                                      std::optional<double> ancho = std::nullopt,
                                      std::optional<double> alto = std::nullopt);

 private:
  cTexto() = default;
};

}  // namespace core
