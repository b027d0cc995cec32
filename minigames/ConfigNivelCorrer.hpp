#pragma once
// The runner's five level rows as plain data: each row's course, sign, shadows, footsteps, hero and
// enemy sets and places, ambient and enemy loops and sprite keys; and the parallax planes of the two
// rows this edition plays (the waterside of row 1, the prison of row 3 with its 73-part wall). The
// runner (cCorrer) reads them when it builds a row.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/cScroll.hpp"
#include "minigames/ReglasCorrer.hpp"

namespace minigames {

/// One column of `ConfigNivelCorrer`. Sets are fields of the sprite table; an absent one is "none".
struct FilaCorrer {
  int fila;
  const char* nivel;  ///< the level key: the course is "nivel_" + this
  const char* cartel;
  double cartelY;  ///< the sign's offset, added to -100
  bool sombra;
  const char* pisadaTipo;   ///< "dura", "blanda" or "arena"
  const char* sombraUsar;   ///< the hero's shadow set, or nullptr
  const char* sombraUsarE;  ///< the enemy's shadow set, or nullptr
  const char* spritesD;     ///< the hero's set
  double heroeX, heroeY;    ///< `posicionD`: the hero's place
  double cajaX, cajaY;      ///< the hitbox's centre from the sprite's centre
  const char* enemigo;      ///< the enemy's set
  double enemigoX, enemigoY;
  const char* ambiente;             ///< `ost2`: a key of the bank's `ambientes`
  const char* sonidoEnemigo;        ///< a key of the bank's `correr`, or nullptr
  bool pasosPoli;                   ///< the policeman's steps and whistles (row 3)
  reglas::FilaCaida caida;          ///< how a fall into a hole plays on the row
  int tarjeta;                      ///< the card the match object builds it as; 0 none
  std::vector<std::string> claves;  ///< the row's own sprite keys, before the common ones
};

/// The five rows, row 1 first.
const std::vector<FilaCorrer>& fConfigNivelCorrer();
/// Row `fila` (1 to 5), or nothing.
const FilaCorrer* fFilaCorrer(int fila);
/// The keys every row loads after its own.
const std::vector<std::string>& fClavesComunesCorrer();

/// A file of the bank's `ambientes` by key, or nothing for a key the bank lacks ("playa", "calle").
std::optional<core::Archivo> fAmbiente(const core::BancoSonidos& banco, const std::string& clave);
/// A file of the bank's `correr` loops ("patos", "robot"), or nothing.
std::optional<core::Archivo> fBucleEnemigo(const core::BancoSonidos& banco, const std::string& clave);
/// The splash sound of a fall by its key ("bv_caida_gorra" of `correr`, "bv_ups" of `general`), or
/// nothing.
core::Efecto fSonidoSalpicadura(const core::BancoSonidos& banco, const std::string& clave);

/// One plane as the runner hands it to `fCrearScrollesVarios`, bottom first; the last is the ground.
struct PlanoCorrer {
  gameplay::cScroll::Origen origen;
  double yPorcentaje;
  double velocidadPorcentaje;
  bool suelo = false;
};
/// The planes of rows 1 and 3 over the loaded sets; nothing for the other rows.
std::vector<PlanoCorrer> fPlanosCorrer(int fila, const core::TablaSprites& sprites);

/// The prison wall of row 3: one compound element of 73 parts (44 wall pieces, 29 decorations).
gameplay::PiezaPlano fMuroCarcel(const core::TablaSprites& sprites);

}  // namespace minigames
