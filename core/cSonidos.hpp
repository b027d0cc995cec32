#pragma once
// The sound bank: every sound of the game by category and key, built once at start-up.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.hpp"

namespace core {

using Efecto = platform::SoundPtr;         ///< an event sound, loaded when the bank is filled
using ListaEfectos = std::vector<Efecto>;  ///< event sounds of which one is picked at random
using Archivo = std::string;               ///< a file played through fReproducirSonido

struct BancoSonidos {
  struct Ambientes {
    Archivo pesca, helicoptero, lago, principal, principal_rapido, caza, aire_puro;
  } ambientes;
  struct General {
    Efecto bv_colision, bv_humillo, bv_ups, fin_fase;
    ListaEfectos moneda;
    Efecto wawawa;
    Archivo rebobinar;
  } general;
  struct Correr {
    Efecto burro, castillo_arena, vaca, pez, preso_colision, preso_risa, tuberia_gorgoteo;
    Archivo perro_corriendo, patos, robot;
    ListaEfectos poli;
    Efecto pulpo, salto, salto_doble, bv_salpicon, bv_caida_gorra, bv_frenazo, bv_caida_suelo,
        bv_caida_agujero;
  } correr;
  struct Pasos {
    ListaEfectos duro, blando, arena;
  } pasos;
  struct Cohete {
    Archivo contador_angulo, contador_potencia;
    Efecto contador_error, mecha, explosion, vuelo_corto, vuelo_largo, salpicon, avion;
    ListaEfectos salida;
    Archivo volar_lento, volar_rapido;
    ListaEfectos grito_pato;
  } cohete;
  struct Menus {
    Efecto click, volver, vineta;
    ListaEfectos on_off;
    Efecto popup_abrir, popup_cerrar;
  } menus;

  // The channels the minigames keep here; none until one is started (number 0).
  platform::Channel ost;  ///< the minigame's music (not the menu music of the globals)
  platform::Channel ost2;
  platform::Channel rebobionado;
  platform::Channel contador_1;
  platform::Channel contador_2;
};

/// The holder of the bank, kept in the global `sonidosRef` for the whole run.
class cSonidos {
 public:
  /// Fills the bank and logs "[+] Carga Sonidos: OK".
  static std::shared_ptr<cSonidos> nuevo();

  std::unique_ptr<BancoSonidos> sonidos;
  void fCarga();
};

namespace cAudio {

/// Plays an event sound when the effects option is on.
void fReproducirEfecto(const Efecto& sonido, bool sinUso = true, bool aleatorio = false);
/// Plays one member of a list, picked at random, when the effects option is on.
void fReproducirEfecto(const ListaEfectos& sonido, bool sinUso, bool aleatorio);

/// The play options a caller may give; any others are not read.
struct Opciones {
  std::optional<int> channel;
  std::optional<int> loops;
  std::optional<double> duration;
  std::optional<double> fadein;
  std::function<void(const platform::AudioCompletion&)> onComplete;
  platform::Owner owner;  ///< onComplete is dropped once this is gone
};

/// Loads and plays a file as music (under the music option) or as a sound (under the effects
/// option); the channel it plays on, or none when the option is off.
platform::Channel fReproducirSonido(const Archivo& archivo, const Opciones& opciones, bool esMusica);

}  // namespace cAudio

}  // namespace core
