/*
 * Builds a helicopter match on the headless rig and flies it for a test. The constructor fills the
 * screen table, makes the match and gives it the minigame. The other methods work through `heli`,
 * which must not be null, by sending touches or writing into the course lists; both take effect in
 * the next step.
 */
#include "tests/support/HelicopteroRig.hpp"

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Registro.hpp"
#include "minigames/Registro.hpp"
#include "platform/runtime/Engine.hpp"
#include "sheets/sprites_helicoptero.hpp"

namespace helicoptero_rig {

using platform::TouchPhase;

void fCargarSetHelicoptero() {
  core::cGraficos& registro = *core::G().sprites;
  const platform::SheetPtr hoja =
      core::fNuevaHoja("sprites/sprites_helicoptero.png", sheets::sprites_helicoptero::getSpriteSheetData());
  const platform::SetPtr set = core::plataforma().display().newSpriteSet(hoja, 1, 19);
  // The numbers are first frame, frame count, milliseconds and loops, with 0 loops for ever: 3, 4
  // covers frames 3 to 6.
  set->add("bruvelo", 1, 2, 400, 0);
  set->add("bruvelo_jostion", 1, 2, 100, 0);
  set->add("bruvelo_caida", 3, 4, 400, 0);
  set->add("helicoptero_roto1", 7, 1, 1000, 0);
  set->add("helicoptero_roto2", 8, 1, 1000, 0);
  set->add("vuelo", 9, 2, 200, 0);
  set->add("humo", 11, 6, 600, 1);
  set->add("rotor", 17, 3, 100, 0);
  registro.sprites->set("helicoptero", set);
  registro.sheets.push_back(hoja);
}

Vuelo::Vuelo(const std::string& dificultad, bool conSet) {
  core::Pantallas& tabla = core::pantallas();
  gameplay::fRegistrarPantallas(tabla);
  minigames::fRegistrarPantallas(tabla);
  core::G().dificultad = dificultad;
  if (conSet) fCargarSetHelicoptero();
  // No card key builds the helicopter: the match is made as for any key, and then given its scene.
  core::G().partida = tabla.cJuego(1, "helicoptero");
  partida = std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
  if (!partida) return;
  partida->miniJuego = tabla.cHelicoptero_2(1, 8, partida->dificultad.value_or(2));
  heli = std::dynamic_pointer_cast<minigames::cHelicoptero_2>(partida->miniJuego);
}

void Vuelo::fCerrarIntro() {
  // Copied first, so both presses go to the same panel whatever `heli->popup` becomes after the
  // first.
  const auto intro = heli->popup;
  fPulsarPanel(intro);
  fPulsarPanel(intro);
}

void Vuelo::fDedo(bool abajo) {
  juego.tocar(abajo ? TouchPhase::Began : TouchPhase::Ended, 600, 300);
}

void Vuelo::fPilotar(int frames) {
  for (int f = 0; f < frames; ++f) {
    const double y = heli->bruvelo.grupo->y;
    // Heights grow downwards, so above 300 means too low. The finger is toggled, not just pressed:
    // a press that started no climb is lifted now and repeated a frame later. Between 200 and 300
    // it stays as it is.
    if (y > 300 && !heli->vuelo.subiendo) {
      // A finger that did not count (flight was off) is lifted first.
      fDedo(!m_dedo);
      m_dedo = !m_dedo;
    } else if (y < 200 && m_dedo) {
      fDedo(false);
      m_dedo = false;
    }
    step();
  }
}

void Vuelo::fSinPatos() {
  for (int p = 1; p <= heli->curso.obstaculos.size(); ++p)
    if (heli->curso.obstaculos.en(p).tipo.rfind("pato", 0) == 0)
      heli->curso.obstaculos.en(p).y = heli->curso.obstaculosBD.en(p).y = -1000;
}

int Vuelo::fPatoEncima() {
  minigames::cHelicoptero_2& h = *heli;
  const platform::Group& grupo = *h.bruvelo.grupo;
  // The duck's hitbox (70% by 55% of its sprite, 13 px in and 20 px down) over the middle of the
  // helicopter's 100 x 90 box.
  const double x = grupo.x + h.bruvelo.hitbox->x + 5;
  const double y = grupo.y + h.bruvelo.hitbox->y;
  for (int p = 1; p <= h.curso.obstaculos.size(); ++p) {
    gameplay::Obstaculo& o = h.curso.obstaculos.en(p);
    if (o.tipo.rfind("pato", 0) != 0 || o.exist != gameplay::Existencia::Fuera || o.x < 2 * core::G().ancho)
      continue;
    gameplay::Obstaculo& base = h.curso.obstaculosBD.en(p);
    // Course positions run ahead of the screen by `acumMov`, which the next step raises by the
    // ground speed: for x 400, acumMov 5000 and speed 18 the duck goes to 5418 and shows at 400.
    base.x = x + h.curso.acumMov + core::G().velocidadSuelo.value_or(0);
    base.y = o.y = y;
    return p;
  }
  // Positions start at 1, so 0 is free to mean that no duck waits two screens ahead.
  return 0;
}

// Without a mask it gives 0, the same as a full gauge.
double Vuelo::fGasolina() const {
  return heli->ui->links.gasolina_mascara ? heli->ui->links.gasolina_mascara->maskX : 0;
}

}  // namespace helicoptero_rig
