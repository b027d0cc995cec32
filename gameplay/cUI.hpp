#pragma once
// The in-game interface: along the top right the pause button and the counters of lives, coins and
// points; at the top left the hero's name and the level title; by minigame a fuel gauge, the flight's
// distance and speed, a clock and two target counters. The counters' texts are the score itself:
// every change reads the number shown and writes the new one back, and the minigames read the points,
// coins and lives back from them at the end of a level.
//
// Owned by its minigame, which raises `ui` in its layering pass and removes the interface with
// `fDestructorClase`. The title fade is a frame handler and the pause pulse a timer, both under the
// interface's own token; the pause menu it opens is kept in `menu` until that menu closes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Servicios.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

class cPausa;

/// The parts of the interface, by the game's names; a part the layout did not make is empty. Every
/// text is the text inside its text object (whose group is the part of `ui`).
struct LinksUI {
  platform::TextPtr pausa;
  bool pausaActiva = false;  ///< the pause button takes presses
  platform::SpritePtr vidas_icono;
  platform::TextPtr vidas_texto;
  platform::SpritePtr monedas_icono;
  platform::TextPtr monedas_texto;
  platform::TextPtr puntos;
  platform::SpritePtr gasolina_marco;
  platform::SpritePtr gasolina_mascara;  ///< the fill under its mask; maskX is the fuel level
  /// The group of the distance text (its child 1 is the text) and the metres it shows.
  struct Distancia {
    platform::GroupPtr grupo;
    double metros = 0;
  };
  std::optional<Distancia> distancia;
  std::optional<double> distanciaSinLetras;  ///< one increment ahead of the metres shown
  platform::TextPtr velocidad;
  platform::TextPtr titulo_bruvelo;
  platform::TextPtr titulo_nivel;
  platform::SpritePtr tiempo_icono;
  platform::TextPtr tiempo_texto;
  platform::SpritePtr terodactilos_icono;
  platform::TextPtr terodactilos_texto;
  platform::TextPtr terodactilos_texto_2;  ///< the limit: "/" and 2 digits
  platform::SpritePtr patos_icono;
  platform::TextPtr patos_texto;
};

/// The number a counter's text reads as; nothing for an absent text or one that is not a number.
std::optional<double> fNumeroMostrado(const platform::TextPtr& texto);

class cUI : public iUI, public std::enable_shared_from_this<cUI> {
 public:
  /// `vidas` nothing (the game's false) leaves out the whole counters row; `monedas` adds the coins;
  /// `gasolina` the fuel gauge, in the rocket's look with `cohete`, which also adds the distance and
  /// speed texts. Nothing shows before `fCargarInterfaz`.
  static std::shared_ptr<cUI> nuevo(std::shared_ptr<core::TablaSprites> sprites, std::string titulo,
                                    std::optional<int> vidas, bool monedas, bool gasolina = false,
                                    bool cohete = false);

  /// Lays the interface out once. `modo`: "", "helicoptero", "disparos", "notas" or "paseo";
  /// `tiempo`: the clock's first value, or nothing for no clock.
  void fCargarInterfaz(const std::string& modo = "", std::optional<double> tiempo = std::nullopt);

  void fActualizarPuntuacion(double incremento) override;
  void fActualizarVidas(double incremento) override;
  void fActualizarMonedas(double incremento) override;
  /// The first target counter becomes `valor` when given, else shown + incremento.
  void fActualizarTerodactilos(double incremento, std::optional<double> valor = std::nullopt);
  void fActualizarTerodactilosLimite(double limite);
  void fActualizarPatos(double incremento, std::optional<double> valor = std::nullopt);
  void fActualizarTiempo(double incremento, std::optional<double> valor = std::nullopt);
  /// Moves the gauge's mask within -80 (empty) .. 0 (full); `llenar` fills it. True when empty.
  bool fActualizarGasolina(double incremento, bool llenar = false) override;
  bool fNivelGasolina() const override;
  void fActualizarDistancia(double incremento);
  void fActualizarVelocidad(double valor);
  void fActivarPausa(bool activa) override;
  /// Closes an open pause menu, stops the pause pulse and the title fade, removes every part, the
  /// last made first, and `ui`; logs its line.
  void fDestructorClase();

  std::shared_ptr<core::TablaSprites> sprites;
  platform::GroupPtr ui;
  LinksUI links;
  std::shared_ptr<cPausa> menu;  ///< the open pause menu; it clears this when it closes

  // What `new` was given.
  std::string titulo;
  std::optional<int> vidas;
  bool monedas = false, gasolina = false, cohete = false;

 private:
  /// The layouts `fCargarInterfaz` names; any other name lays out as "".
  enum class Disposicion { Ninguna, Helicoptero, Disparos, Notas, Paseo };
  static Disposicion fDisposicion(const std::string& modo);
  // The layout's parts, in the order it makes them; the top-right row moves `cursor` left.
  void fBotonPausa(double& cursor);
  void fContadores(double& cursor, bool sinPuntos);
  void fIndicadorGasolina();
  void fDistanciaYVelocidad();
  void fTitulos();
  void fReloj(double tiempo);
  void fObjetivos(bool notas);
  std::vector<platform::NodePtr> fObjetivosMostrados() const;
  /// The title fade, when the layout has items of its own for the top left.
  void fPrepararFundido(Disposicion d, bool conTiempo);

  platform::TextPtr fTexto(const std::string& texto, double tamano, const char* color, double alfa, double y,
                           bool centrado = false);
  platform::SpritePtr fIcono(const char* set, const char* secuencia);
  void fPulsacionPausa();
  void fPulso(int tick);
  void fFundidoTitulos();
  /// The counter shown + incremento, or nothing (and a log line) when the part is missing or unread.
  std::optional<double> fLeer(const platform::TextPtr& texto, const char* metodo, const char* parte) const;
  void fContador(const platform::TextPtr& texto, double incremento, std::optional<double> valor,
                 const char* metodo, const char* parte);

  core::Vida<cUI> m_vida{*this};
  platform::GroupPtr m_pausaGrupo;
  platform::HandlerId m_fundido;
  platform::TimerId m_pulso;
  std::vector<platform::NodePtr> m_fundidosEntran;  ///< what the title fade brings in
  int m_fotogramasFundido = 0;
  bool m_cargada = false, m_destruida = false;
};

}  // namespace gameplay
