#pragma once
// The course of a level-based scene (the runner, the rocket's flight, the helicopter): the framework's
// Recorrido, which the obstacle step takes as it is (the obstacle lists, the template group, the
// checkpoints, how far the course has run and the current return post), over the scene's pieces (the
// planes, the signs, the particles) and its newspaper frame, with the share of the scene's build, main
// step, pause and teardown that is the same in all three. Each scene holds one as its `curso` and calls
// these where its own order puts them, for instance the runner:
//
//   fAtributos:        curso.fCrearGeneradores();  // the signs' raise, then the particles'
//   fCargar_Nivel:     curso.check = fPuntosControl(datos); ... the planes into curso.scrolls ...
//                      curso.fondoPeriodico = fFondoPeriodico(); curso.fCrearObstaculos(datos, *sprites);
//   main step:         fGenerarObstaculos(bruvelo, curso, ...); then curso.fPasoColisiones(...);
//   pause edges:       curso.fPausarObstaculos(p); curso.fPausarCarteles(p);
//   fDestructorClase:  curso.fQuitarPlantillas(); ... curso.fDetener(true);
//   the opaque frame:  curso.fRetirarPeriodico(); ... its own pieces ...; curso.fRetirar(ui);
//
// The course is owned by its scene and lives as long as it; the pieces' own frame handlers are under
// their own tokens and go with their teardowns.

#include <memory>

#include "core/cGraficos.hpp"
#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/Recorrido.hpp"
#include "gameplay/cCartel.hpp"
#include "gameplay/cParticulas.hpp"
#include "gameplay/cScroll.hpp"
#include "gameplay/cUI.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

class Curso : public gameplay::Recorrido {
 public:
  std::shared_ptr<gameplay::cScroll> scrolls;
  std::shared_ptr<gameplay::cCartel> cartel;
  std::shared_ptr<gameplay::cParticulas> particulas;
  platform::ImagePtr fondoPeriodico;

  std::shared_ptr<gameplay::iScroll> fPlanos() const override { return scrolls; }
  std::shared_ptr<gameplay::iCartel> fCarteles() const override { return cartel; }
  std::shared_ptr<gameplay::iParticulas> fParticulas() const override { return particulas; }

  // ---- The build.

  /// The sign generator, then the particle generator; each registers its frame handler now.
  void fCrearGeneradores();
  /// The catalogue from the sets loaded now, then the obstacle lists of the ordered course and the
  /// template group. False when an item's kind is not in the catalogue: the lists stay empty.
  bool fCrearObstaculos(const gameplay::DatosNivel& datos, const core::TablaSprites& sprites);

  // ---- Every running frame.

  /// One collision step (`centrado`, `modo` and `cohete` as fColision takes them); gives the lives it
  /// leaves. The planes are held for the call, as the obstacle step holds its pieces.
  int fPasoColisiones(bool centrado, gameplay::EstadoProta& bruvelo, int vidas,
                      const std::shared_ptr<gameplay::cUI>& ui, int modo,
                      const gameplay::AccionesMiniJuego& acciones, bool cohete = false);
  /// A mishap's nudge: the course runs on 4 px and every obstacle, on screen or not, is placed at its
  /// base x less the distance (each on its own, so the order they are placed in is not seen).
  void fEmpujon();

  // ---- Pause and resume.

  /// Pauses (true) or plays the sprite of every obstacle on screen but holes and triggers.
  void fPausarObstaculos(bool pausar);
  /// Pauses (true) or resumes the signs, while the generator exists.
  void fPausarCarteles(bool pausar);

  // ---- The layering pass.

  /// The top of every course: the particles, the newspaper frame, then the layer-5 obstacles with the
  /// finish post and collected pickups.
  void fSubirEncima();

  // ---- The teardown.

  /// The obstacle step's pending restart and finish, and the template group with its sprites.
  void fQuitarPlantillas();
  /// With `planos`, the planes stop at once; then every obstacle on screen is paused.
  void fDetener(bool planos);
  /// The first removal of the opaque frame: the newspaper frame.
  void fRetirarPeriodico();
  /// The last of the opaque frame: every obstacle on screen, the signs (let go), the particles, the
  /// interface and the planes.
  void fRetirar(const std::shared_ptr<gameplay::cUI>& ui);
  /// A course whose build was refused: the signs, the particles, the interface and the planes, the
  /// frame and the template group go at once, and the particles are let go.
  void fAbandonar(const std::shared_ptr<gameplay::cUI>& ui);
};

}  // namespace minigames
