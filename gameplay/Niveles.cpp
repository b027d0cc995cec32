/*
 * Turns a level's embedded JSON text into a list of course items, or into nothing and one log line
 * naming the first problem met. fNuevoNivel finds the text by key and hands it to fLeerNivel,
 * which parses it, reads the items one by one and then checks the course as a whole: kinds, runner
 * posts, references. The checks run in that order because the later ones dereference optional
 * fields that the earlier ones have proved present. Helpers return a `Fallo` for a problem and an
 * empty optional for success. The list comes back in file order; sorting is left to the caller.
 */
#include "gameplay/Niveles.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Obstaculo.hpp"
#include "gameplay/cTipos.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

/// The files of gameplay/levels/, as the build wrote them into the program: (stem, text).
std::vector<std::pair<std::string, std::string>> fNivelesIncrustados();

namespace {

using json = nlohmann::json;

/// What went wrong, and where; turned into the one log line.
struct Fallo {
  // Says which item and field, without the file's name, which fLeerNivel puts in front.
  std::string detalle;
};

/// The item's role, as the obstacle lists will read it.
Papel fPapelDe(const ElementoNivel& e) {
  return fPapel(e.tipoObjeto.value_or(""));
}

// Items are counted from 1 in messages: index 0 is reported as "elemento 1".
std::string fDonde(std::size_t elemento, std::string_view campo) {
  return "elemento " + std::to_string(elemento + 1) + ", campo \"" + std::string(campo) + "\"";
}

/// A number, or a text that is one number and nothing else (the optional fields may be either).
std::optional<double> fNumero(const json& v, bool admiteTexto) {
  if (v.is_number()) return v.get<double>();
  if (!admiteTexto || !v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  double d = 0;
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  // The text must be used up to its end: "12" gives 12, while "12px" stops early and " 12" fails
  // at once, as from_chars skips no spaces.
  if (ec != std::errc() || fin != s.data() + s.size() || s.empty()) return std::nullopt;
  return d;
}

bool fEntero(double d) {
  // The finite test is needed because infinity equals its own floor. 3.0 counts as whole, 3.5 does
  // not.
  return std::isfinite(d) && d == std::floor(d);
}

const std::set<std::string_view>& fCamposConocidos() {
  // Built once and kept for the run; the views point at string literals, which last as long. A
  // field added to the item reader must be listed here too, or every level that uses it is
  // refused.
  static const std::set<std::string_view> campos = {"tipo",
                                                    "x",
                                                    "y",
                                                    "z",
                                                    "tamx",
                                                    "tamy",
                                                    "ancho",
                                                    "alto",
                                                    "ang",
                                                    "alfa",
                                                    "capa",
                                                    "tipoObjeto",
                                                    "secuencia",
                                                    "esperaSecuencia",
                                                    "indDisparador",
                                                    "disparadorAsociado",
                                                    "esperaDisparo",
                                                    "indObjeto"};
  return campos;
}

/// One item of the array, field by field.
std::optional<Fallo> fLeerElemento(const json& e, std::size_t i, ElementoNivel& out) {
  if (!e.is_object()) return Fallo{"elemento " + std::to_string(i + 1) + ": no es un objeto"};
  // Unknown names are refused before anything is read, so a misspelt optional field is reported
  // instead of passing for an absent one.
  for (const auto& [nombre, valor] : e.items()) {
    (void)valor;
    if (!fCamposConocidos().count(nombre)) return Fallo{fDonde(i, nombre) + ": campo desconocido"};
  }

  // An empty result means no problem, not no value. An absent optional field also succeeds and
  // leaves `destino` as it was, while a JSON null is present and fails as not a number.
  auto numero = [&](const char* campo, bool obligatorio, bool admiteTexto,
                    std::optional<double>& destino) -> std::optional<Fallo> {
    const auto it = e.find(campo);
    if (it == e.end()) {
      if (obligatorio) return Fallo{fDonde(i, campo) + ": falta"};
      return std::nullopt;
    }
    destino = fNumero(*it, admiteTexto);
    // The finite test matters for the fields that admit text, since from_chars also accepts "inf"
    // and "nan".
    if (!destino || !std::isfinite(*destino)) return Fallo{fDonde(i, campo) + ": no es un número"};
    return std::nullopt;
  };
  // Reads through `numero` first, so the same rules on absence and text apply. A value written 2.0
  // is taken as 2, and 2.5 is refused.
  auto entero = [&](const char* campo, bool obligatorio, bool admiteTexto,
                    std::optional<int>& destino) -> std::optional<Fallo> {
    std::optional<double> d;
    if (auto f = numero(campo, obligatorio, admiteTexto, d)) return f;
    if (!d) return std::nullopt;
    if (!fEntero(*d)) return Fallo{fDonde(i, campo) + ": no es un número entero"};
    // A layer, a key or a position held as an `int`: a larger one is no value of any course.
    if (*d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
      return Fallo{fDonde(i, campo) + ": fuera de rango"};
    // Converted only after the range test, because casting a double that does not fit an `int` is
    // undefined behaviour.
    destino = static_cast<int>(*d);
    return std::nullopt;
  };
  auto texto = [&](const char* campo, bool obligatorio,
                   std::optional<std::string>& destino) -> std::optional<Fallo> {
    const auto it = e.find(campo);
    if (it == e.end()) {
      if (obligatorio) return Fallo{fDonde(i, campo) + ": falta"};
      return std::nullopt;
    }
    if (!it->is_string()) return Fallo{fDonde(i, campo) + ": no es un texto"};
    destino = it->get<std::string>();
    return std::nullopt;
  };

  // The required fields have no optional in the item, so they are read into locals first. Each
  // read returns on failure, and therefore the dereferences further down always find a value.
  std::optional<std::string> tipo;
  std::optional<double> x, y, ancho, alto;
  std::optional<int> capa;
  if (auto f = texto("tipo", true, tipo)) return f;
  if (auto f = numero("x", true, false, x)) return f;
  if (auto f = numero("y", true, false, y)) return f;
  if (auto f = numero("ancho", true, false, ancho)) return f;
  if (auto f = numero("alto", true, false, alto)) return f;
  if (auto f = entero("capa", true, false, capa)) return f;
  if (auto f = entero("z", false, false, out.z)) return f;
  // Zero is accepted as a key, and so is no key at all at this point; only a runner course insists
  // on one, in fComprobarCorredor.
  if (out.z && *out.z < 0) return Fallo{fDonde(i, "z") + ": es negativo"};
  if (auto f = numero("tamx", false, false, out.tamx)) return f;
  if (auto f = numero("tamy", false, false, out.tamy)) return f;
  if (auto f = numero("ang", false, false, out.ang)) return f;
  if (auto f = numero("alfa", false, false, out.alfa)) return f;
  if (auto f = texto("tipoObjeto", false, out.tipoObjeto)) return f;
  if (auto f = texto("secuencia", false, out.secuencia)) return f;
  // From here on the fields may be numbers or texts: 60 and "60" give the same value.
  if (auto f = numero("esperaSecuencia", false, true, out.esperaSecuencia)) return f;
  if (auto f = numero("esperaDisparo", false, true, out.esperaDisparo)) return f;
  if (auto f = entero("indDisparador", false, true, out.indDisparador)) return f;
  if (auto f = entero("disparadorAsociado", false, true, out.disparadorAsociado)) return f;
  if (auto f = entero("indObjeto", false, true, out.indObjeto)) return f;
  out.tipo = *tipo;
  out.x = *x;
  out.y = *y;
  out.ancho = *ancho;
  out.alto = *alto;
  out.capa = *capa;
  // Zero sizes pass. When both are negative, only the width is named.
  if (out.ancho < 0 || out.alto < 0)
    return Fallo{fDonde(i, out.ancho < 0 ? "ancho" : "alto") + ": es negativo"};

  // The fields each special role needs.
  if (!out.tipoObjeto) return std::nullopt;
  const std::string& rol = *out.tipoObjeto;
  // Must come before each dereference below, since the role's fields are still optional in the
  // item.
  auto falta = [&](const char* campo, bool presente) -> std::optional<Fallo> {
    if (presente) return std::nullopt;
    return Fallo{fDonde(i, campo) + ": falta (\"" + rol + "\")"};
  };
  const Papel papel = fPapel(rol);
  if (papel == Papel::Secuencia) {
    if (auto f = falta("secuencia", out.secuencia.has_value())) return f;
    if (auto f = falta("esperaSecuencia", out.esperaSecuencia.has_value())) return f;
    // "0110" passes; an empty text or "012" does not. The step that plays the pattern looks only
    // for "0" and "1".
    if (out.secuencia->empty() || out.secuencia->find_first_not_of("01") != std::string::npos)
      return Fallo{fDonde(i, "secuencia") + ": ha de ser de \"0\" y \"1\", al menos uno"};
    // A pattern's period lasts at least one frame, whereas an associated object, below, may have a
    // wait of 0.
    if (*out.esperaSecuencia < 1) return Fallo{fDonde(i, "esperaSecuencia") + ": menor que 1"};
  } else if (papel == Papel::Disparador) {
    if (auto f = falta("indDisparador", out.indDisparador.has_value())) return f;
  } else if (papel == Papel::Asociado) {
    if (auto f = falta("disparadorAsociado", out.disparadorAsociado.has_value())) return f;
    if (auto f = falta("esperaDisparo", out.esperaDisparo.has_value())) return f;
    if (auto f = falta("esperaSecuencia", out.esperaSecuencia.has_value())) return f;
    if (*out.esperaSecuencia < 0) return Fallo{fDonde(i, "esperaSecuencia") + ": es negativo"};
    if (*out.esperaDisparo < 0) return Fallo{fDonde(i, "esperaDisparo") + ": es negativo"};
  } else if (papel == Papel::SombraObjeto || papel == Papel::Escalera) {
    if (auto f = falta("indObjeto", out.indObjeto.has_value())) return f;
  } else {
    // A text that is none of the five roles is refused rather than treated as an ordinary item.
    return Fallo{fDonde(i, "tipoObjeto") + ": \"" + rol + "\" no es un papel conocido"};
  }
  return std::nullopt;
}

/// The name of the sequence an item's sprite shows; "" for the kinds drawn as a rectangle.
std::string fSecuenciaDe(const std::string& tipo) {
  if (fEsAgujeroODisparador(tipo)) return "";
  // The kinds that fEsPoste accepts share one sequence, so their own names are not looked for in
  // the sheet.
  if (fEsPoste(tipo)) return "separador";
  if (tipo == "moneda_lenta") return "moneda";
  return tipo;
}

/// The catalogue's rule for every item: a known kind, drawable from the loaded sets.
std::optional<Fallo> fComprobarTipos(const DatosNivel& d, const Catalogo& tipos, bool conHojas) {
  for (std::size_t i = 0; i < d.size(); ++i) {
    const TipoObstaculo* t = fBuscarTipo(tipos, d[i].tipo);
    if (!t) return Fallo{fDonde(i, "tipo") + ": \"" + d[i].tipo + "\" no está en el catálogo"};
    // The change animation runs to frame number `frames`, so a sequence obstacle needs a catalogue
    // row that gives at least 1.
    if (fPapelDe(d[i]) == Papel::Secuencia && !(t->frames && *t->frames >= 1))
      return Fallo{fDonde(i, "tipo") + ": \"" + d[i].tipo + "\" no da \"frames\" de al menos 1"};
    const std::string secuencia = fSecuenciaDe(d[i].tipo);
    // Without loaded sheets only the catalogue rules apply. Rectangle kinds skip the sheet test in
    // either case, as they have no sequence to find.
    if (!conHojas || secuencia.empty()) continue;
    // A missing sheet is told apart from a sheet that lacks the sequence, and this test also
    // guards the lookup that follows.
    if (!t->clase)
      return Fallo{fDonde(i, "tipo") + ": \"" + d[i].tipo + "\" sin la hoja \"" + t->campo + "\" cargada"};
    if (!t->clase->find(secuencia))
      return Fallo{fDonde(i, "tipo") + ": la hoja \"" + t->campo + "\" no tiene la secuencia \"" + secuencia +
                   "\""};
  }
  return std::nullopt;
}

/// A runner course: one start post before every other post, one finish post after them, and a `z`
/// on every item.
std::optional<Fallo> fComprobarCorredor(const DatosNivel& d) {
  // Positions are gathered in a first pass because a post may stand in the file before the start
  // or the finish it is compared with.
  std::optional<std::size_t> inicio, final;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (!d[i].z) return Fallo{fDonde(i, "z") + ": falta"};
    if (d[i].tipo == "inicio") {
      if (inicio) return Fallo{fDonde(i, "tipo") + ": un segundo \"inicio\""};
      inicio = i;
    } else if (d[i].tipo == "final") {
      if (final) return Fallo{fDonde(i, "tipo") + ": un segundo \"final\""};
      final = i;
    }
  }
  if (!inicio) return Fallo{"falta el poste \"inicio\""};
  if (!final) return Fallo{"falta el poste \"final\""};
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (!fEsPoste(d[i].tipo) || i == *inicio) continue;
    // Equality is refused too: with the start at 100 and the finish at 5000, a "check" at 100 or
    // 5000 fails and one at 101 passes.
    if (d[i].x <= d[*inicio].x) return Fallo{fDonde(i, "x") + ": un poste antes del \"inicio\""};
    if (i != *final && d[i].x >= d[*final].x)
      return Fallo{fDonde(i, "x") + ": un \"check\" tras el \"final\""};
  }
  return std::nullopt;
}

/// The triggers' numbers and the references to them, in the order the minigame puts the items in.
std::optional<Fallo> fComprobarReferencias(const DatosNivel& d, bool porZ) {
  // Positions are sorted, not the items, so the course keeps its file order and messages still
  // name an item by its place in the file.
  std::vector<std::size_t> orden(d.size());
  for (std::size_t i = 0; i < d.size(); ++i) orden[i] = i;
  const auto vaAntes = porZ ? fVaAntesPorZ : fVaAntesPorX;
  // The same exchange procedure the courses are ordered with, so items with equal keys fall in the
  // order that it gives them. Another sort could number the triggers differently.
  fIntercambiar(orden, [&](std::size_t a, std::size_t b) { return vaAntes(d[a], d[b]); });

  int disparadores = 0, asociados = 0;
  for (std::size_t i : orden) {
    if (fPapelDe(d[i]) == Papel::Disparador) {
      ++disparadores;
      // The triggers must be numbered 1, 2, 3 in sorted order: if the second one met says 3, the
      // message reads "3, se esperaba 2".
      if (*d[i].indDisparador != disparadores)
        return Fallo{fDonde(i, "indDisparador") + ": " + std::to_string(*d[i].indDisparador) +
                     ", se esperaba " + std::to_string(disparadores)};
    }
    // Associated objects carry no number of their own; `indObjeto` counts them, so their total is
    // its upper limit.
    if (fPapelDe(d[i]) == Papel::Asociado) ++asociados;
  }
  // A second pass, because a reference may be sorted ahead of what it points to and the totals are
  // known only now. With two triggers, 1 and 2 are accepted, 0 and 3 refused.
  for (std::size_t i : orden) {
    if (fPapelDe(d[i]) == Papel::Asociado &&
        (*d[i].disparadorAsociado < 1 || *d[i].disparadorAsociado > disparadores))
      return Fallo{fDonde(i, "disparadorAsociado") + ": no hay disparador " +
                   std::to_string(*d[i].disparadorAsociado)};
    if ((fPapelDe(d[i]) == Papel::SombraObjeto || fPapelDe(d[i]) == Papel::Escalera) &&
        (*d[i].indObjeto < 1 || *d[i].indObjeto > asociados))
      return Fallo{fDonde(i, "indObjeto") + ": no hay objeto asociado " + std::to_string(*d[i].indObjeto)};
  }
  return std::nullopt;
}

void fAnotar(const std::string& texto) {
  // With no engine there is no log to write to; the line is dropped and the caller still gets its
  // empty result.
  if (core::G().engine) core::plataforma().log().line("[+] fNuevoNivel: NO [ " + texto + " ]");
}

}  // namespace

// The table is filled on the first call and handed out by reference, so entries added or replaced
// by a caller are what fNuevoNivel finds afterwards.
std::map<std::string, ArchivoNivel>& fModulosNivel() {
  static std::map<std::string, ArchivoNivel> modulos = [] {
    std::map<std::string, ArchivoNivel> m;
    // Each stem becomes the key as it stands, and the text is moved out of the temporary list
    // instead of being copied. Of two equal stems the later one would win.
    for (auto& [nombre, texto] : fNivelesIncrustados())
      m[nombre] = ArchivoNivel{nombre + ".json", std::move(texto)};
    return m;
  }();
  return modulos;
}

bool fEsNivelCorredor(const std::string& clave) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test: "correr_1" is a runner course, "nivel_correr_1" is not.
  return clave.rfind("correr_", 0) == 0;
}

std::optional<DatosNivel> fLeerNivel(const std::string& clave, const std::string& archivo,
                                     const std::string& texto, const core::TablaSprites* sprites) {
  json raiz;
  try {
    // `parse_error` derives from `json::exception`, so its handler has to come first for the byte
    // position to reach the log.
    raiz = json::parse(texto);
  } catch (const json::parse_error& e) {
    fAnotar(archivo + ": JSON dañado cerca del byte " + std::to_string(e.byte));
    return std::nullopt;
  } catch (const json::exception&) {
    // The parser's one other failure: a number too large for a double.
    fAnotar(archivo + ": JSON con un número fuera de rango");
    return std::nullopt;
  }
  // An empty list is accepted here: a runner course then fails for want of its start post, and any
  // other comes back as a course without items.
  if (!raiz.is_array()) {
    fAnotar(archivo + ": no es una lista de elementos");
    return std::nullopt;
  }

  DatosNivel datos(raiz.size());
  for (std::size_t i = 0; i < raiz.size(); ++i) {
    // The first bad item ends the load, so no partly read course is ever returned.
    if (auto f = fLeerElemento(raiz[i], i, datos[i])) {
      fAnotar(archivo + ": " + f->detalle);
      return std::nullopt;
    }
  }

  // An empty table lets the catalogue be built when no sprites are given; whether sheets are
  // checked depends on the pointer, not on this table.
  const core::TablaSprites sinHojas;
  const Catalogo tipos = cTipos::nuevo(sprites ? *sprites : sinHojas);
  const bool corredor = fEsNivelCorredor(clave);
  // Each check runs only if the one before found nothing. The runner check precedes the references
  // because those are sorted by `z`, which it has proved present on every item.
  std::optional<Fallo> f = fComprobarTipos(datos, tipos, sprites != nullptr);
  if (!f && corredor) f = fComprobarCorredor(datos);
  if (!f) f = fComprobarReferencias(datos, corredor);
  if (f) {
    fAnotar(archivo + ": " + f->detalle);
    return std::nullopt;
  }
  return datos;
}

std::optional<DatosNivel> fNuevoNivel(const std::string& clave, const core::TablaSprites* sprites) {
  // The prefix is for the lookup only: the key "correr_1" finds the entry "nivel_correr_1", while
  // the bare key goes on to fLeerNivel, whose runner test expects it without the prefix.
  const std::string nombre = "nivel_" + clave;
  const auto it = fModulosNivel().find(nombre);
  if (it == fModulosNivel().end()) {
    fAnotar(nombre + ": no hay tal nivel");
    return std::nullopt;
  }
  return fLeerNivel(clave, it->second.archivo, it->second.texto, sprites);
}

}  // namespace gameplay
