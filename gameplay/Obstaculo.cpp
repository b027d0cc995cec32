#include "gameplay/Obstaculo.hpp"

#include <algorithm>

namespace gameplay {

namespace {

/// The game's texts of each role and kind, beside their names.
template <class T>
struct Nombre {
  std::string_view texto;
  T valor;
};
constexpr Nombre<Papel> kPapeles[] = {
    {"", Papel::Ninguno},          {"secuencia", Papel::Secuencia},        {"disparador", Papel::Disparador},
    {"asociado", Papel::Asociado}, {"sombra_objeto", Papel::SombraObjeto}, {"escalera", Papel::Escalera},
};
constexpr Nombre<Golpe> kGolpes[] = {
    {"", Golpe::Ninguno},
    {"colision", Golpe::Colision},
    {"muerte", Golpe::Muerte},
    {"puntos", Golpe::Puntos},
    {"caida", Golpe::Caida},
    {"caida_instantanea", Golpe::CaidaInstantanea},
    {"disparador", Golpe::Disparador},
};

template <class T, std::size_t N>
T fLeer(const Nombre<T> (&nombres)[N], std::string_view texto, T otro) {
  for (const Nombre<T>& n : nombres)
    if (n.texto == texto) return n.valor;
  return otro;
}

}  // namespace

Papel fPapel(std::string_view tipoObjeto) {
  return fLeer(kPapeles, tipoObjeto, Papel::Otro);
}

Golpe fGolpe(std::string_view jostia) {
  return fLeer(kGolpes, jostia, Golpe::Otro);
}

bool fEsInvisible(Golpe g) {
  return fEsAgujero(g) || g == Golpe::Disparador;
}

bool fEsAgujero(Golpe g) {
  return g == Golpe::Caida || g == Golpe::CaidaInstantanea;
}

std::string Obstaculo::fPasoSecuencia() const {
  if (!secuencia || secuencia->empty()) return "";
  // The clamp keeps a counter that has run past either end inside the pattern: with "0", "1",
  // index 3 reads "1".
  const int i = std::clamp(indiceSecuencia, 1, static_cast<int>(secuencia->size()));
  return (*secuencia)[static_cast<std::size_t>(i) - 1];
}

double Obstaculo::fAnchoGrupo() const {
  return vista ? vista->grupo->width() : 0;
}

double Obstaculo::fAltoGrupo() const {
  return vista ? vista->grupo->height() : 0;
}

void Obstaculo::fColocar() const {
  if (!vista) return;
  vista->grupo->x = x;
  vista->grupo->y = y;
}

Obstaculo* ObstaculosBD::fDisparador(int numero) {
  if (numero < 1 || numero > static_cast<int>(disparadores.size())) return nullptr;
  return &en(disparadores[static_cast<std::size_t>(numero) - 1]);
}

Obstaculo* ObstaculosBD::fAsociado(int indice) {
  if (indice < 1 || indice > static_cast<int>(asociados.size())) return nullptr;
  return &en(asociados[static_cast<std::size_t>(indice) - 1]);
}

}  // namespace gameplay
