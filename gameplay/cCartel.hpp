#pragma once
// The flying signs: short messages built letter by letter in the title font, red with a grey shadow,
// at one of nine screen anchors plus an offset. The letters fly or fade in one after another, stay
// for a life time, fade out one after another and go; a sign goes with its last letter.
//
// Owned by its minigame, which hands it to the obstacle step, pauses and resumes its signs on the
// edges of `run` and tears it down. Its raise runs every frame in the frame-handler phase; every
// tween, life timer and delayed build is under the generator's own token, so nothing of it runs
// after the teardown.

#include <memory>
#include <vector>

#include "core/Vida.hpp"
#include "gameplay/Servicios.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

/// One letter: the group of a text object holding one character, and the stage of its life.
struct LetraCartel {
  platform::GroupPtr grupo;
  double destinoX = 0, destinoY = 0;  ///< its place in the sign (with a fly-in)
  int inice = 0;                      ///< its position in the text, from 1
  platform::TweenId transition;
  int transitionId = 0;  ///< 1 the fly-in, 2 the fade-out
  bool transitionActivo = false;
  platform::TimerId temporizador;
  bool temporizadorActivo = false;
  bool pausada = false;  ///< its tween or timer was stopped by a pause and waits for the resume
};

/// One sign: a group in `carteles` whose children are its letters in the order of the text.
struct Cartel {
  platform::GroupPtr grupo;
  ParametrosCartel params;
  double ancho = 0;                                  ///< its width when built
  double alto = 0;                                   ///< half its height when built
  double arreglo = 0;                                ///< 0.355 x its height when built
  std::vector<std::shared_ptr<LetraCartel>> letras;  ///< the letters it still holds
};

class cCartel : public iCartel, public std::enable_shared_from_this<cCartel> {
 public:
  /// Makes `carteles` and registers the raise; logs the generator's line.
  static std::shared_ptr<cCartel> nuevo(bool debug = false);

  /// Builds one sign, at once or after its `retardoAll`.
  void fNuevoCartel(const ParametrosCartel& p) override;
  /// True pauses every letter's tween and life timer, false starts them again at their full lengths.
  /// Pausing twice, or resuming twice, changes nothing more.
  void fPausarCarteles(bool pausar) override;
  void fEnviarAlante() override;
  /// Removes that sign with its letters.
  void fDestructorCartel(const std::shared_ptr<Cartel>& cartel);
  /// Stops the raise, every letter and every build still waiting; removes every sign and `carteles`;
  /// logs its line.
  void fDestructorClase();

  platform::GroupPtr carteles;
  std::vector<std::shared_ptr<Cartel>> lista;  ///< the signs, newest last
  /// The builds still waiting for their `retardoAll`: every one, not only the latest.
  std::vector<platform::TimerId> pendientes;
  bool debug = false;

 private:
  void fConstruirCartel(const ParametrosCartel& p);
  void fAnimarCartel(const std::shared_ptr<Cartel>& c);
  void fAnimarLetra(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l, int inice);
  /// The fly-in from the letter's present state: after `retardo`, to its place at opacity 1.
  void fEntrada(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l, double retardo);
  void fLlegada(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l);
  void fVida(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l);
  void fFinVida(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l);
  void fDesvanecer(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l, double retardo);
  void fEliminarLetra(const std::shared_ptr<Cartel>& c, const std::shared_ptr<LetraCartel>& l);
  void fLog(const std::string& linea) const;

  core::Vida<cCartel> m_vida{*this};
  platform::HandlerId m_subir;
  bool m_destruido = false;
};

}  // namespace gameplay
