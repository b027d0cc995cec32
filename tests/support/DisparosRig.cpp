#include "tests/support/DisparosRig.hpp"

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/cSonidos.hpp"
#include "minigames/Registro.hpp"
#include "platform/runtime/Engine.hpp"
#include "sheets/sprites_disparos.hpp"

namespace disparos_rig {

// Positions 1 to 27 are the sheet's own: 1-2 the counters' heads, 3 the recoil, 4-8 the gun aimed
// from low to steep, 9 the clock, 10 the islet, 11-12 and 13-14 two swaying flowers, 15-19 the five
// weeds, 20 the dog, 21-23 its barks, 24-27 its tail. The rest pose is the gun held low (4).
const std::vector<int> kRepetidos = {
    4,  4,  4,  4, 5, 6, 7, 8, 4,  // 28-36: rest, rest, rest, the five aims, and the lowest aim again
    20, 20, 20,                    // 37-39: the dog without its tail, standing
};

const std::vector<SecuenciaDisparos> kSecuenciasDisparos = {
    {"cabecita_terodactilo", 1, 1, 1, 1},
    {"cabecita_pato", 2, 1, 1, 1},
    {"bruvelo_retroceso", 3, 1, 1, 1},
    // Sector 1's aim holds every aim, for the lowering of the gun (frames 4 to 8), and ends on its own.
    {"bruvelo_apuntando_1", 28, 9, 450, 1},
    {"bruvelo_apuntando_2", 4, 2, 100, 1},
    {"bruvelo_apuntando_3", 4, 3, 150, 1},
    {"bruvelo_apuntando_4", 4, 4, 200, 1},
    {"bruvelo_apuntando_5", 4, 5, 250, 1},
    {"reloj", 9, 1, 1, 1},
    {"islita", 10, 1, 1, 1},
    {"flor_animada1", 11, 2, 800, 0},
    {"flor_animada2", 13, 2, 1000, 0},
    {"hierbajo_fondo1", 15, 1, 1, 1},
    {"hierbajo_fondo2", 16, 1, 1, 1},
    {"hierbajo_fondo3", 17, 1, 1, 1},
    {"hierbajo_fondo4", 18, 1, 1, 1},
    {"hierbajo_fondo5", 19, 1, 1, 1},
    {"perro_sin_cola", 37, 3, 900, 0},
    {"perro_ladrando1", 20, 2, 300, 2},
    {"perro_ladrando2", 21, 2, 300, 2},
    {"perro_ladrando3", 21, 3, 450, -1},
    {"cola_agitandose", 24, 4, 400, -2},
};

void fCargarSetDisparos(core::cGraficos& registro) {
  const sheets::DatosHoja datos = sheets::sprites_disparos::getSpriteSheetData();
  sheets::DatosHoja vista = datos;
  for (int p : kRepetidos) vista.frames.push_back(datos.frames[static_cast<std::size_t>(p) - 1]);
  auto hoja = core::fNuevaHoja("sprites/sprites_disparos.png", vista);
  auto set = core::plataforma().display().newSpriteSet(hoja, 1, static_cast<int>(datos.frames.size()));
  for (const SecuenciaDisparos& s : kSecuenciasDisparos)
    set->add(s.nombre, s.primero, s.cuantos, s.ms, s.bucle);
  registro.sprites->set("disparos", set);
  registro.sheets.push_back(hoja);
}

minigames::SonidosCaza fSonidosCaza() {
  const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
  minigames::SonidosCaza c;
  c.hierbajo = b.correr.salto;
  c.escopeta_disparo = b.cohete.explosion;
  c.escopeta_cargar = b.cohete.mecha;
  c.grito_pato = b.cohete.grito_pato.front();
  c.grito_pterodactilo = b.correr.pulpo;
  c.salpicon = b.cohete.salpicon;
  c.pez = b.correr.pez;
  c.ladrido = b.correr.poli;
  return c;
}

Caza::Caza(Opciones o) {
  minigames::fRegistrarPantallas(core::pantallas());
  core::Globals& g = core::G();
  g.dificultad = o.dificultad;
  if (o.conSet) fCargarSetDisparos(*g.sprites);
  // No card key builds the hunt: the match is made as the cards make it, and given the scene.
  partida = gameplay::cJuego::nuevo(1, "disparos");
  g.partida = partida;
  auto escena = core::pantallas().cDisparos(o.nivel, o.nivelReal, partida->dificultad.value_or(2));
  caza = std::dynamic_pointer_cast<minigames::cDisparos>(escena);
  partida->miniJuego = escena;
  if (o.conSet) caza->caza = fSonidosCaza();
}

Caza::~Caza() {
  core::G().partida.reset();
}

void Caza::fPulsarPanel(gameplay::cPopUp& panel) {
  for (int i = 0; i < 900 && !panel.pulsacionOk; ++i) step();
  fPulsar(panel.boton);
}

void Caza::fCerrarIntro() {
  const auto intro = caza->popup;
  fPulsarPanel(*intro);
  fPulsarPanel(*intro);
}

void Caza::fPulsar(const platform::NodePtr& nodo) {
  const platform::Point c = testing_rig::fCentro(nodo);
  juego.tocar(platform::TouchPhase::Began, c.x, c.y);
  step();
  juego.tocar(platform::TouchPhase::Ended, c.x, c.y);
  step();
}

void Caza::fTocar(double x, double y) {
  juego.tocar(platform::TouchPhase::Began, x, y);
  step();
  juego.tocar(platform::TouchPhase::Ended, x, y);  // delivered with the next step
}

int Caza::fSonando(const std::string& archivo) const {
  const platform::Audio& audio = core::plataforma().audio();
  int n = 0;
  for (int c = 1; c <= platform::Audio::kChannels; ++c) {
    const auto s = audio.inspect(c);
    n += s.busy && s.sound == archivo ? 1 : 0;
  }
  return n;
}

std::string Caza::fTexto(const platform::TextPtr& t) {
  return t ? t->text() : "";
}

}  // namespace disparos_rig
