/*
 * Fills the sound bank and plays from it. Event sounds are loaded while fCarga runs and go through
 * fReproducirEfecto, while ambient and looping sounds are stored as file names and loaded by
 * fReproducirSonido at each call. Both paths check the player's options in the globals first, so
 * callers need not. The engine must be running before the bank is built, because loading goes
 * through its audio.
 */
#include "core/cSonidos.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core {

namespace {

Efecto efecto(const std::string& archivo) {
  return plataforma().audio().loadSound(archivo);
}

/// "prefijo1.mp3" to "prefijoN.mp3".
ListaEfectos lista(const std::string& prefijo, int n) {
  ListaEfectos l;
  // File numbers start at 1 while list positions start at 0: lista("general-moneda_", 3) puts
  // general-moneda_1.mp3 at position 0 and general-moneda_3.mp3 at position 2.
  for (int i = 1; i <= n; ++i) l.push_back(efecto(prefijo + std::to_string(i) + ".mp3"));
  return l;
}

}  // namespace

std::shared_ptr<cSonidos> cSonidos::nuevo() {
  auto s = std::make_shared<cSonidos>();
  s->fCarga();
  plataforma().log().line("[+] Carga Sonidos: OK");
  return s;
}

void cSonidos::fCarga() {
  // Filled apart and handed over at the end, so `sonidos` does not point to a half-filled bank
  // during loading.
  auto b = std::make_unique<BancoSonidos>();

  auto& a = b->ambientes;
  a.pesca = "pesca-ambiente.mp3";
  a.helicoptero = "helicoptero-ambiente.mp3";
  a.lago = "lago-ambiente.mp3";
  a.principal = "musica-principal.mp3";
  a.principal_rapido = "musica-principal_rapida.mp3";
  a.caza = "caza-ambiente.mp3";
  a.aire_puro = "aire_puro-ambiente.mp3";

  auto& g = b->general;
  g.bv_colision = efecto("general-bv_colision.mp3");
  g.bv_humillo = efecto("general-bv_humillo.mp3");
  g.bv_ups = efecto("bv-ups.mp3");
  g.fin_fase = efecto("general-fin_fase.mp3");
  g.moneda = lista("general-moneda_", 3);
  g.wawawa = efecto("general-wawawa.mp3");
  // A plain file name, not a loaded sound: the member's type decides which play function accepts
  // it, and the file extension plays no part.
  g.rebobinar = "rebobinar.wav";

  auto& c = b->correr;
  c.burro = efecto("correr-burro.mp3");
  c.castillo_arena = efecto("correr-castillo_arena.mp3");
  c.vaca = efecto("correr-vaca.mp3");
  c.pez = efecto("correr-pez-coletazo.mp3");
  c.preso_colision = efecto("correr-preso_colision.mp3");
  c.preso_risa = efecto("correr-preso_risa.mp3");
  c.tuberia_gorgoteo = efecto("correr-tuberia_gorgoteo.mp3");
  c.perro_corriendo = "correr-perro_corriendo.wav";
  c.patos = "aire_puro-patos.wav";
  c.robot = "correr-robot.wav";
  c.poli = lista("correr-poli_", 4);
  c.pulpo = efecto("correr-pulpo_ataque.mp3");
  c.salto = efecto("correr-salto.mp3");
  c.salto_doble = efecto("correr-salto_doble.mp3");
  c.bv_salpicon = efecto("correr-bv_salpicon.mp3");
  c.bv_caida_gorra = efecto("pesca-caida_gorra.mp3");
  c.bv_frenazo = efecto("correr-bv_frenazo.mp3");
  c.bv_caida_suelo = efecto("correr-bv_caida_suelo.mp3");
  c.bv_caida_agujero = efecto("correr-bv_caida_agujero.mp3");

  auto& p = b->pasos;
  p.duro = lista("correr-bv_paso_duro_", 8);
  p.blando = lista("correr-bv_paso_blando_", 5);
  p.arena = lista("correr-bv_paso_arena_", 5);

  auto& k = b->cohete;
  k.contador_angulo = "cohete-contador_angulo.wav";
  k.contador_potencia = "cohete-contador_potencia.wav";
  k.contador_error = efecto("cohete_contador_error.mp3");
  k.mecha = efecto("cohete-mecha.mp3");
  k.explosion = efecto("cohete-explosion.mp3");
  k.vuelo_corto = efecto("cohete-fallo_vuelo_corto.mp3");
  k.vuelo_largo = efecto("cohete-fallo_vuelo_largo.mp3");
  k.salpicon = efecto("cohete-salpicon.mp3");
  k.avion = efecto("cohete-avion.wav");
  k.salida = lista("cohete-salida_", 2);
  k.volar_lento = "cohete-volar_lento.wav";
  k.volar_rapido = "cohete-volar_rapido.wav";
  k.grito_pato = lista("cohete-grito_pato_", 2);

  auto& m = b->menus;
  m.click = efecto("menu-click.mp3");
  m.volver = efecto("menus-boton_grande.mp3");
  m.vineta = efecto("menus-nivel.mp3");
  m.on_off = lista("menu-on_off_", 2);
  m.popup_abrir = efecto("menu-popup_abrir.mp3");
  m.popup_cerrar = efecto("menu-popup_cerrar.mp3");

  // Running fCarga again destroys the previous bank together with the channels stored in it, so a
  // sound still playing could no longer be reached through them.
  sonidos = std::move(b);
}

namespace cAudio {

// The two flags change nothing for a single sound; they let it be called with the same arguments
// as a list.
void fReproducirEfecto(const Efecto& sonido, bool, bool) {
  if (!G().sonidos || !sonido) return;
  plataforma().audio().play(sonido);
}

void fReproducirEfecto(const ListaEfectos& sonido, bool, bool aleatorio) {
  if (!G().sonidos || sonido.empty()) return;
  // Without `aleatorio` the first member plays. With it, random(n) draws from 1 to n and the minus
  // 1 makes that a position: for the eight hard steps, draws 1 to 8 become 0 to 7. The empty check
  // above keeps both cases inside the list.
  const std::size_t i =
      aleatorio ? static_cast<std::size_t>(plataforma().system().random(static_cast<int>(sonido.size())) - 1)
                : 0;
  plataforma().audio().play(sonido[i]);
}

platform::Channel fReproducirSonido(const Archivo& archivo, const Opciones& opciones, bool esMusica) {
  // Music and effects have separate switches, and only the one that applies is read. When it is
  // off, nothing is loaded and onComplete is not called, so a caller must not wait for it to move
  // on.
  if (esMusica ? !G().musica : !G().sonidos) return {};
  platform::PlayOptions p;
  // Options that were not given leave the platform's defaults in place.
  if (opciones.channel) p.channel = opciones.channel;
  if (opciones.loops) p.loops = *opciones.loops;
  if (opciones.duration) p.duration = opciones.duration;
  if (opciones.fadein) p.fadein = opciones.fadein;
  if (opciones.onComplete) {
    p.onComplete = opciones.onComplete;
    // The owner matters only for the callback, so it is passed on only with one.
    p.owner = opciones.owner;
  }
  platform::Audio& audio = plataforma().audio();
  // Music would be streamed; every sound is decoded whole, so music and sounds load alike.
  return audio.play(audio.loadStream(archivo), std::move(p));
}

}  // namespace cAudio

}  // namespace core
