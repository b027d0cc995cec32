#pragma once
// The rocket launch, the first scene of card 2: Bruvelo on his rocket by a lake, a power gauge that
// drains and refills until the first touch, an angle arrow that runs up and down until the second, and
// then the take-off (the flight scene follows) or a failed launch (a crash into the lake or an engine
// explosion), which costs a life and builds the scene again, or ends the match.
//
// Built by the match object through the screen table and kept in its `miniJuego`; it asks the match
// (the global `partida`) for the scene change from inside its own frame handler, and the match frees
// it at the end of that frame. Everything it registers is under the scene's own token, reset by the
// teardown; the final fade belongs to the shared cover of the minigames.
//
// Frame handlers, in the order they run: the signs' and the particles' own (made first), the gauge
// step (built with the scene), the retry cover's fade (retries), the layering and pause pass (start of
// play), then the take-off's handlers as the launch starts them.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/cCartel.hpp"
#include "gameplay/cParticulas.hpp"
#include "gameplay/cPopUp.hpp"
#include "gameplay/cScroll.hpp"
#include "gameplay/cUI.hpp"
#include "minigames/ReglasCohete.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

class cCohete : public gameplay::MiniJuego, public std::enable_shared_from_this<cCohete> {
 public:
  /// Builds and starts the scene. `primeraVez`: the card's first launch, with the instruction pages;
  /// otherwise a retry under the light-grey cover. `nivelReal` (the card) goes into the title.
  static std::shared_ptr<cCohete> nuevo(int nivel, int nivelReal, int dificultad, bool primeraVez);
  ~cCohete() override;

  /// `modo` 0: game over (the panel shows, nothing else; answers false). 1 or 2: the scene removes
  /// itself at once for the next one (true). None (the pause menu's leave): the fading end to the
  /// main menu (true).
  bool fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo) override;
  /// The launch from the arrow's reading and the power; `tipo` none good, 0 flat, 90 steep.
  void fCalcularDisparo(double medida, int potencia, std::optional<int> tipo = std::nullopt);

  // ---- The scene's fields.
  core::BancoSonidos* sonidos =
      nullptr;  ///< the bank; its `ost`, `contador_1`, `contador_2` are this scene's
  std::shared_ptr<core::TablaSprites> sprites;
  std::shared_ptr<core::cGraficos> spritesBase;
  /// The water, the weeds and the gauges.
  struct Graficos {
    platform::GroupPtr grupo;
    bool animando = false;
    platform::SpritePtr flecha;
    double yInicio = 0, yFin = 0;  ///< the arrow's bottom and top
    platform::SpritePtr grados;    ///< the angle gauge
  } graficos;
  platform::GroupPtr escenario;  ///< the two separators
  platform::SpritePtr tierra;
  std::shared_ptr<gameplay::cScroll> scrolls;
  /// The hero on his rocket: the group at (600, 500) and its four children.
  struct Heroe {
    platform::GroupPtr grupo;
    platform::SpritePtr bruvelo, mecha, cohete, humo;
    double angulo = 0;            ///< the take-off shake's wobble
    bool pulsacion = false;       ///< touches count
    platform::SpritePtr quemado;  ///< the burnt hero while an engine explosion shows
  } bruvelo;
  platform::ImagePtr fondoPeriodico;
  std::shared_ptr<gameplay::cUI> ui;
  std::shared_ptr<gameplay::cCartel> cartel;
  std::shared_ptr<gameplay::cParticulas> particulas;
  /// A smoke puff of a failed launch's trail.
  struct Humo {
    platform::SpritePtr sprite;
    double xIncre = 0, yIncre = 0, velocidad = 20;
  };
  std::vector<std::shared_ptr<Humo>> explosiones;
  std::shared_ptr<gameplay::cPopUp> popup;
  platform::NodePtr flash;  ///< the retry cover, the engine explosion's group or the failure fade
  platform::TimerId temporizador;
  std::vector<platform::SpritePtr> contadores;  ///< the three power cells' fills, top first

  // ---- The gauges.
  int fase = 1;  ///< 1 power, 2 angle
  bool corriendo = true;
  MedidorPotencia medidor;
  double pasoFlecha = 30;
  std::optional<int> potencia;
  std::optional<double> medida;
  int desviacion = 0;

  int nivel = 1, nivelReal = 2, dificultad = 2;
  bool primeraVez = true;

 private:
  cCohete() = default;
  void fAtributos();
  void fCargarMiniJuego();
  void fCargarIndicadores();
  void fCoberturaReintento();
  void fPopUp();
  void fPoderPulsar();
  void fCapas();
  void fPasoIndicadores();
  bool fTocar(const platform::TouchEvent& e);

  // The take-off and the failed launches.
  void fSecuenciaLanzamiento(std::optional<int> tipo);
  void fFaseLanzamiento();
  void fEsperarFin(const platform::SpritePtr& sprite);
  void fLanzamientoNulo90();
  void fLanzamientoNulo0();
  /// A crash into the lake: `vuelo` moves the hero one frame and answers whether he has reached the
  /// water; then the splash, and 30 frames later the step after the failure.
  void fCaidaAlLago(std::function<bool(cCohete&, platform::Group&)> vuelo, double dxChapuzon,
                    double yChapuzon);
  void fChapuzon(double x, double y);
  void fEstelaHumo();
  void fAnadirHumo();
  void fExplosionMotor();
  void fFundidoExplosion();
  void fTrasFallo();

  void fDestructorClase_final(bool aMenu, std::optional<int> modo);
  void fRetirarEscena();
  void fSoltarBucles();

  /// A frame handler under the scene's token, kept so that the teardown removes it.
  platform::HandlerId fRegistrar(std::function<void()> fn);
  void fQuitar(platform::HandlerId& id);

  core::Vida<cCohete> m_vida{*this};
  std::vector<platform::HandlerId> m_manejadores;
  platform::ListenerId m_toque;
  platform::HandlerId m_indicadores, m_capas, m_lanzamiento, m_estela;
  bool m_pausado = false;  ///< the pass's paused flag
  bool m_terminado = false;

  // The launch sequence's state.
  struct Lanzar {
    std::optional<int> tipo;
    SecuenciaLanzamiento secuencia;
  } m_lanzar;
  int m_cuentaEstela = 0;
  std::vector<platform::SpritePtr> m_salpicaduras;  ///< the splashes still playing
  platform::SpritePtr m_estallido;                  ///< the blast picture in the explosion's group
};

}  // namespace minigames
