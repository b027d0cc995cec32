#pragma once
// The saved data: options with the prize flag, unlocked cards, the best scores. Each record is a small
// text file in the documents folder, every field followed by "/". No state is kept between calls.

#include <optional>
#include <string>
#include <vector>

namespace core::cIO {

/// `EstadoPremio`, the last field of the options.
enum EstadoPremio { premioNinguno = 0, premioConseguido = 1, premioCanjeado = 2 };

/// The segments of `texto` that end at `separador`, at most five.
std::vector<std::string> split(const std::string& texto, char separador);

/// A stored field as the number it holds: the whole text, blanks around it allowed, finite; nothing
/// when it holds none. Every reader of the records goes through it, so that a screen shows what the
/// results compare.
std::optional<double> fNumero(const std::string& campo);

struct Opciones {
  std::string dificultad;
  bool musica = true;
  bool sonidos = true;
  bool vibracion = true;
  std::optional<double> premio;  ///< absent when the stored field is not a number
};
Opciones fLeerOpciones();

/// Stores the options; with any argument absent nothing is stored.
void fGuardarOpciones(const std::optional<std::string>& dificultad, std::optional<bool> musica,
                      std::optional<bool> sonidos, std::optional<bool> vibracion,
                      std::optional<double> premio);

struct Records {
  std::vector<std::string> despues;               ///< the record after the call
  std::optional<std::vector<std::string>> antes;  ///< the record as read; absent when the file was made
};
struct Puntos {
  double facil, medio, dificil;
};
/// Keeps a card's best score for the current difficulty ("n1" to "n10", or "total").
Records fPuntuacion(const std::string& clave, std::optional<Puntos> puntos);

/// Sets one column ("facil", "normal" or "dificil") to 0 in every record file.
void fBorrarPuntuacion(const std::string& columna);

/// The unlocked card count of the stored difficulty, raised when `nivel` reaches it.
int fDesbloquearNivel(int nivel);

void fPremio();
void fcanjearPremio();
double fGuardarNivelActual(std::optional<double> nivel);

}  // namespace core::cIO
