#pragma once
// The pop-up panel, through which the game shows every level intro, the game over and the results:
// over the play area a dim layer, optionally a flash layer that fades away, the card
// "popup/Fondo_PopUps.png", pages shown one at a time and one button. Each press brings the next
// page; the press on the last one ends the panel and runs the caller's exit. While shown, the panel
// breathes.
//
// The same module keeps an older generator of rounded text pop-ups that nothing in the game uses.
//
// A panel is owned by its minigame (its field `popup`); its entrance, fades and breathing are under
// the panel's own token, so a panel torn down early leaves nothing running.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "gameplay/Comun.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

/// A page: an image under "popup/", optionally aligned against the card ("izq", "dch" or another
/// value) and moved in by its margins (x, then y).
struct PaginaPopUp {
  PaginaPopUp(const char* imagen) : imagen(imagen) {}  // NOLINT: a bare name is a page
  PaginaPopUp(std::string imagen, std::optional<std::string> align = std::nullopt,
              std::array<double, 2> margen = {0, 0})
      : imagen(std::move(imagen)), align(std::move(align)), margen(margen) {}
  std::string imagen;
  std::optional<std::string> align;
  std::array<double, 2> margen{0, 0};
};

/// The pages, from 1, and the button's image under "popup/" ("Ok.png" when none is named).
struct ListaPopUp {
  std::vector<PaginaPopUp> paginas;
  std::optional<std::string> boton;
};

/// {flash layer's fade-out, dim layer's fade-in, card's and first page's fade-in (ms), noBorradoAuto}.
struct FundidosPopUp {
  double fundiTapiz2 = 0;
  double fundiTapiz = 0;       ///< 0 shows the dim layer at once
  double fundiPopup = 0;       ///< 0 shows the card and the first page at once
  bool noBorradoAuto = false;  ///< the last press only runs the exit; the caller removes the panel
};

class cPopUp : public std::enable_shared_from_this<cPopUp> {
 public:
  /// Builds the panel at once; its entrance starts 10 ms later. `color`: the dim layer's red, green,
  /// blue and opacity (0 to 255), and the flash layer's when 8 numbers are given. With `paraToFront`,
  /// each page that has come in raises that group and calls `funcionCompletado` instead of showing the
  /// button. An empty page list builds nothing.
  static std::shared_ptr<cPopUp> new2(ListaPopUp listPo, std::vector<double> color, FundidosPopUp fundidos,
                                      std::function<void()> funcionSalida,
                                      std::function<void()> funcionCompletado = {},
                                      platform::GroupPtr paraToFront = nullptr);

  /// Removes the panel; then runs the exit, unless `noBorradoAuto`. A second call does nothing.
  void fDestructorClase();
  /// Fades the button in (after 100 ms, over 500 ms); then it takes a press.
  void fAparecenBoton();
  /// Raises the dim layer, the card, the pages, the button and the flash layer, stopping at the
  /// first that is missing.
  void fEnviarAlante();

  std::vector<double> color;
  double fundiTapiz2 = 0, fundiTapiz = 0, fundiPopup = 0;
  bool noBorradoAuto = false;
  platform::ImagePtr fondo;
  ListaPopUp listPo;
  platform::GroupPtr popups;  ///< the group of the pages
  // The fields the game keeps on `popups`.
  platform::RectPtr tapiz;   ///< the dim layer
  platform::RectPtr tapiz2;  ///< the flash layer, when there is one
  int idActivo = 0;          ///< the page shown, from 1
  struct Pagina {
    platform::ImagePtr imagen;
    std::optional<platform::Point> coordenadas;  ///< an aligned page's offsets
  };
  std::vector<Pagina> paginas;
  platform::ImagePtr boton;
  bool pulsacionOk = false;
  std::function<void()> funcionSalida;
  std::function<void()> funcionCompletado;
  platform::GroupPtr paraToFront;

 private:
  void fConstruir();
  void fEntrada();
  void fPaginaDentro();
  bool fPulsacion(const platform::TouchEvent& e);
  void fFundir(const platform::NodePtr& n, double alpha, double ms, std::function<void()> despues = {});

  core::Vida<cPopUp> m_vida{*this};
  platform::HandlerId m_respiracion;
  Respiracion m_respira;
  bool m_destruido = false;
};

/// The older generator of rounded pop-ups: boxes with rounded corners holding lines of text, which
/// grow in from a small scale and whose last line then blinks. It has no teardown. Its touch handler
/// and frame handler are the module's: each new generator takes them over from the one before.
class cGeneradorPopUps : public core::Objeto, public std::enable_shared_from_this<cGeneradorPopUps> {
 public:
  /// Makes `popups`, logs the generator's line and takes over the touch handler.
  static std::shared_ptr<cGeneradorPopUps> nuevo(bool debug = false);

  struct Linea {
    std::string texto;
    double tamano = 20;
    std::array<double, 4> color{0, 0, 0, 255};
    double separacion = 0;  ///< space above the line
  };
  struct Contorno {
    std::array<double, 4> color;
    double grosor;
  };
  /// A pop-up's description as `fNuevoPopUp` takes it.
  struct Parametros {
    double ancho = 0, alto = 0;
    std::array<double, 2> margen{0, 0};
    double redondeo = 0;
    std::string centrado;  ///< "arriba" stacks the lines from the box's top
    std::array<double, 4> color{255, 255, 255, 255};
    std::optional<Contorno> grosor;
    std::optional<std::array<double, 4>> tapiz;
    std::vector<Linea> contenido;
    std::array<double, 4> efecto{0, 0, 1, 0};  ///< x scale step, y scale step, starting scale, opacity step
    double tiempoVida = 0;                     ///< only printed
  };
  /// One pop-up: its group (box, then lines) and its state.
  struct PopUp {
    platform::GroupPtr grupo;
    platform::GroupPtr lineas;
    std::vector<double> angulos;  ///< each line's blink phase
    platform::RectPtr tapiz;
    Parametros params;
    bool listo = false;
    int id = 0;
  };

  /// Stops the world, records the description and builds the pop-up, which becomes the active one.
  void fNuevoPopUp(const Parametros& p);
  /// Registers the frame handler that grows and blinks the pop-ups.
  void fLanzarPopUps();

  platform::GroupPtr popups;
  int activo = 0;  ///< the `id` of the active pop-up
  std::vector<PopUp> lista;
  bool debug = false;

 private:
  void fPulsacion();
  void fAnimacionPopUps();

  core::Vida<cGeneradorPopUps> m_vida{*this};
  platform::ListenerId m_toque;
  platform::HandlerId m_animacion;
};

}  // namespace gameplay
