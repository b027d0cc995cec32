#include "core/cIO.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/Globals.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"

namespace core::cIO {

namespace {

constexpr const char* kOpciones = "opciones.txt";
constexpr const char* kNivel = "nivel.txt";
constexpr const char* kNivelActual = "nivelActual.txt";
constexpr const char* kOpcionesDefecto = "medio/1/1/1/0/";

void registro(const std::string& linea) {
  plataforma().log().line(linea);
}

/// A field that may be absent, as a number.
std::optional<double> aNumero(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return fNumero(*s);
}

std::optional<std::string> campo(const std::vector<std::string>& campos, std::size_t posicion) {
  if (posicion < 1 || posicion > campos.size()) return std::nullopt;
  return campos[posicion - 1];
}

std::string unir(const std::vector<std::string>& campos) {
  std::string s;
  for (const auto& c : campos) s += c + "/";
  return s;
}

std::optional<std::vector<std::string>> leer(const std::string& archivo) {
  auto texto = plataforma().files().read(archivo);
  if (!texto) return std::nullopt;
  return split(*texto, '/');
}

/// A record file's fields: as `leer`, but a last field that lost its "/" (a file cut short) and still
/// reads as a number is kept as that number, so that it is compared, shown and rewritten, not lost.
std::optional<std::vector<std::string>> leerRecord(const std::string& archivo) {
  auto texto = plataforma().files().read(archivo);
  if (!texto) return std::nullopt;
  auto campos = split(*texto, '/');
  if (campos.size() < 3) {
    const std::size_t fin = texto->rfind('/');
    std::string resto = fin == std::string::npos ? *texto : texto->substr(fin + 1);
    resto.erase(resto.find_last_not_of(" \t\n\v\f\r") + 1);  // a line end is no part of the field
    if (fNumero(resto)) campos.push_back(std::move(resto));
  }
  return campos;
}

/// A file that is there but could not be read (the platform has said why). It is never replaced: what
/// it holds is not known, and a default written over it could be a record lost.
bool ilegible(const std::string& archivo) {
  return plataforma().files().exists(archivo);
}

bool escribir(const std::string& archivo, const std::string& texto) {
  return plataforma().files().write(archivo, texto);
}

/// Makes a missing file with its first record and says so, as the game does.
bool crear(const std::string& archivo, const std::string& texto, const char* que) {
  const bool ok = escribir(archivo, texto);
  registro(std::string("[+] fPuntuacion: ") + (ok ? "OK" : "NO") + " [ " + que + " ]");
  return ok;
}

bool esDificultad(const std::string& d) {
  return d == "facil" || d == "medio" || d == "dificil";
}

/// The three fields of a score or unlock record; an absent field is written as "0".
std::array<std::string, 3> tres(const std::vector<std::string>& campos) {
  std::array<std::string, 3> t;
  for (std::size_t i = 0; i < 3; ++i) t[i] = campo(campos, i + 1).value_or("0");
  return t;
}

/// Column of a difficulty, from 0; an unknown one counts as the middle column.
std::size_t columna(const std::string& dificultad) {
  if (dificultad == "facil") return 0;
  if (dificultad == "dificil") return 2;
  return 1;
}

/// The options record with its prize flag replaced; fields that are missing take their defaults.
std::string opcionesConPremio(const std::vector<std::string>& campos, int premio) {
  const std::vector<std::string> defecto = split(kOpcionesDefecto, '/');
  std::vector<std::string> r;
  for (std::size_t i = 1; i <= 4; ++i) r.push_back(campo(campos, i).value_or(defecto[i - 1]));
  r.push_back(std::to_string(premio));
  return unir(r);
}

/// "n1" to "n10": the record of a level card.
std::string claveCarta(int carta) {
  std::string clave = "n";
  clave += std::to_string(carta);
  return clave;
}

bool esClaveRecord(const std::string& clave) {
  if (clave == "total") return true;
  for (int i = 1; i <= 10; ++i)
    if (clave == claveCarta(i)) return true;
  return false;
}

}  // namespace

std::optional<double> fNumero(const std::string& campo) {
  const char* begin = campo.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end || !std::isfinite(v)) return std::nullopt;  // "inf" and "nan" are no numbers of ours
  return v;
}

std::vector<std::string> split(const std::string& texto, char separador) {
  std::vector<std::string> r;
  std::size_t desde = 0;
  for (std::size_t i = 0; i < texto.size() && r.size() < 5; ++i) {
    if (texto[i] == separador) {
      r.push_back(texto.substr(desde, i - desde));
      desde = i + 1;
    }
  }
  return r;
}

Opciones fLeerOpciones() {
  auto campos = leer(kOpciones);
  if (!campos) {
    if (!ilegible(kOpciones)) crear(kOpciones, kOpcionesDefecto, "Archivo Opciones Creado");
    return Opciones{"medio", true, true, true, 0};
  }
  const auto bandera = [&](std::size_t p) { return aNumero(campo(*campos, p)) != 0.0; };
  Opciones o;
  // A damaged difficulty reads as the middle one, so the game never plays an unknown difficulty.
  o.dificultad = campo(*campos, 1).value_or("");
  if (!esDificultad(o.dificultad)) o.dificultad = "medio";
  o.musica = bandera(2);
  o.sonidos = bandera(3);
  o.vibracion = bandera(4);
  o.premio = aNumero(campo(*campos, 5));
  registro("[+] fPuntuacion: OK [ Opciones leidas ]");
  return o;
}

void fGuardarOpciones(const std::optional<std::string>& dificultad, std::optional<bool> musica,
                      std::optional<bool> sonidos, std::optional<bool> vibracion,
                      std::optional<double> premio) {
  if (!dificultad || !musica || !sonidos || !vibracion || !premio) return;
  if (!esDificultad(*dificultad)) return;  // an unknown difficulty must not replace the stored options
  auto campos = leer(kOpciones);
  if (!campos && ilegible(kOpciones)) return;  // the stored prize flag cannot be known, nor kept
  // A prize once earned or redeemed survives every save.
  const auto guardado = campos ? aNumero(campo(*campos, 5)) : std::nullopt;
  const std::string flag = (guardado && *guardado != 0) ? fNumeroTexto(*guardado) : fNumeroTexto(*premio);
  const std::string registroNuevo =
      unir({*dificultad, *musica ? "1" : "0", *sonidos ? "1" : "0", *vibracion ? "1" : "0", flag});
  if (!campos) {
    // A missing file is made with the player's choices, so they are not lost.
    crear(kOpciones, registroNuevo, "Archivo Opciones Creado");
    return;
  }
  if (escribir(kOpciones, registroNuevo)) registro("[+] fPuntuacion: OK [ Opciones guardadas ]");
}

Records fPuntuacion(const std::string& clave, std::optional<Puntos> puntos) {
  if (!esClaveRecord(clave)) return Records{};
  const std::string archivo = clave + ".txt";
  auto campos = leerRecord(archivo);
  if (!campos) {
    const std::vector<std::string> nuevo =
        puntos ? std::vector<std::string>{fNumeroTexto(puntos->facil), fNumeroTexto(puntos->medio),
                                          fNumeroTexto(puntos->dificil)}
               : std::vector<std::string>{"0", "0", "0"};
    // An unreadable record answers as one that could not be made: nothing compared, nothing written.
    if (!ilegible(archivo)) crear(archivo, unir(nuevo), "Archivo Record Creado");
    return Records{nuevo, std::nullopt};
  }

  static const char* const kNombres[] = {"Facil", "Normal", "Dificil"};
  const std::size_t col = columna(G().dificultad);
  Records r{*campos, *campos};
  bool batido = false;
  bool guardado = true;
  if (puntos) {
    const double nuevo = col == 0 ? puntos->facil : col == 1 ? puntos->medio : puntos->dificil;
    // A 0 is how the screens read a record: it never writes. A field that is not a number holds no
    // record, so any real score replaces it; a real record is replaced only by a greater score.
    const auto anterior = aNumero(campo(*campos, col + 1));
    batido = nuevo > 0 && (!anterior || nuevo > *anterior);
    if (batido) {
      std::array<std::string, 3> t = tres(*campos);
      t[col] = fNumeroTexto(nuevo);
      const std::vector<std::string> nuevoRecord{t[0], t[1], t[2]};
      // A record that could not be written is not kept, and the line says the update failed.
      guardado = escribir(archivo, unir(nuevoRecord));
      if (guardado) r.despues = nuevoRecord;
    }
  }
  const std::string nombre = kNombres[col];
  if (batido)
    registro(std::string("[+] fPuntuacion: ") + (guardado ? "OK" : "NO") + " [ Record " + nombre +
             " Actualizado ]");
  else
    registro("[+] fPuntuacion: NO [ Record " + nombre + " No Superado ]");
  return r;
}

void fBorrarPuntuacion(const std::string& columnaNombre) {
  std::size_t col = 0;
  if (columnaNombre == "facil")
    col = 0;
  else if (columnaNombre == "normal")
    col = 1;
  else if (columnaNombre == "dificil")
    col = 2;
  else
    return;  // an unknown column leaves every record as it is
  std::vector<std::string> archivos;
  for (int i = 1; i <= 10; ++i) archivos.push_back(claveCarta(i) + ".txt");
  archivos.push_back("total.txt");
  for (const auto& archivo : archivos) {
    auto campos = leerRecord(archivo);
    if (!campos) {
      // An unreadable record keeps its other two columns: it is left as it is.
      if (!ilegible(archivo)) crear(archivo, "0/0/0/", "Archivo Record Creado");
      continue;
    }
    std::array<std::string, 3> t = tres(*campos);
    t[col] = "0";
    escribir(archivo, unir({t[0], t[1], t[2]}));
  }
  registro("[+] fPuntuacion: [ Puntuacion eliminada ]");
}

int fDesbloquearNivel(int nivel) {
  if (nivel >= 10) return 10;
  const std::string dificultad = fLeerOpciones().dificultad;
  auto campos = leer(kNivel);
  if (!campos) {
    if (!ilegible(kNivel)) crear(kNivel, "3/3/3/", "Archivo Nivele Desb Creado");
    return 3;
  }
  const std::size_t col = columna(dificultad);
  // A damaged count reads as the count every player starts with.
  const int cuenta = static_cast<int>(std::clamp(aNumero(campo(*campos, col + 1)).value_or(3), 0.0, 10.0));
  if (nivel > cuenta - 1) {
    const int nuevo = nivel + 1;
    std::array<std::string, 3> t = tres(*campos);
    t[col] = std::to_string(nuevo);
    // Easier columns get the new count too, but an unlock never takes progress away.
    for (std::size_t c = 0; c < col; ++c) {
      const auto antes = aNumero(t[c]);
      if (!antes || *antes < nuevo) t[c] = std::to_string(nuevo);
    }
    // An unlock that could not be written is not one: the line says so and the stored count stands.
    const bool guardado = escribir(kNivel, unir({t[0], t[1], t[2]}));
    registro(std::string("[+] fPuntuacion: ") + (guardado ? "OK" : "NO") + " [ Nuevo nivel desbloqueado ]");
    return guardado ? nuevo : cuenta;
  }
  registro("[+] fPuntuacion: NO [ No ha se ha desbloqueado un nivel]");
  return cuenta;
}

void fPremio() {
  if (G().dificultad != "medio" && G().dificultad != "dificil") return;
  auto campos = leer(kOpciones);
  if (!campos) {
    if (!ilegible(kOpciones)) crear(kOpciones, kOpcionesDefecto, "Archivo Opciones Creado");
    return;
  }
  if (aNumero(campo(*campos, 5)).value_or(0) == 0) {
    if (escribir(kOpciones, opcionesConPremio(*campos, premioConseguido)))
      registro("[+] fPuntuacion: OK [ Premio conseguido ]");
  } else {
    registro("[+] fPuntuacion: OK [ Premio no conseguido ]");
  }
}

void fcanjearPremio() {
  auto campos = leer(kOpciones);
  if (!campos) {
    if (!ilegible(kOpciones)) crear(kOpciones, "medio/1/1/1/2/", "Archivo Opciones Creado");
    return;
  }
  if (escribir(kOpciones, opcionesConPremio(*campos, premioCanjeado)))
    registro("[+] fPuntuacion: OK [ Premio canjeado ]");
}

double fGuardarNivelActual(std::optional<double> nivel) {
  auto texto = plataforma().files().read(kNivelActual);
  if (!texto) {
    if (!ilegible(kNivelActual)) escribir(kNivelActual, "1");
    return 0;
  }
  if (nivel && *nivel > 0) {
    escribir(kNivelActual, fNumeroTexto(*nivel + 1));
    return *nivel;
  }
  return aNumero(texto).value_or(1) - 1;
}

}  // namespace core::cIO
