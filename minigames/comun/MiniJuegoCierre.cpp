#include "minigames/comun/MiniJuegoCierre.hpp"

#include <string>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Comun.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::Existencia;
using gameplay::motor;

/// The running cover: its rectangle, its frame handler and what it does when opaque.
struct Telon : std::enable_shared_from_this<Telon> {
  platform::RectPtr rect;
  PlanCierre plan;
  std::optional<int> carta;  ///< the card the results gave, once opaque
  bool opaco = false;
  platform::HandlerId paso;
  core::Vida<Telon> vida{*this};  ///< holds the cover while its step runs: the last step lets it go
};

std::shared_ptr<Telon> fTelon() {
  return std::static_pointer_cast<Telon>(core::G().modulos.telonMiniJuego);
}

/// The frame after the opaque one: the scene is gone, the sheets go and the next screen comes.
void fSiguientePantalla(Telon& t) {
  motor().removeFrameHandler(t.paso);
  motor().log().line("[-] fDestructorClase: OK [ Instacia MiniJuego Eliminada ]");
  motor().log().line("[!] Fin de la partida !!!");
  core::Globals& g = core::G();
  if (g.sprites) g.sprites->fDescargarSprites();
  const core::Pantallas& pantallas = core::pantallas();
  if (t.carta) {
    if (pantallas.cMenu_2)
      g.menu = pantallas.cMenu_2(*t.carta);
    else
      motor().log().line("[-] fDestructorClase_final: NO [ cMenu_2 sin construir ]");
  } else {
    if (pantallas.cMenu)
      g.menu = pantallas.cMenu(true);
    else
      motor().log().line("[-] fDestructorClase_final: NO [ cMenu sin construir ]");
  }
  t.rect->removeSelf();
  // The match is over: the slot lets it go (this handler belongs to the cover, not to the match).
  g.partida.reset();
  g.modulos.telonMiniJuego.reset();
}

void fPasoCierre(Telon& t) {
  if (t.opaco) return fSiguientePantalla(t);
  // Whatever other handlers raise (the signs, the particles) stays under the cover.
  t.rect->toFront();
  if (const auto alpha = fPasoTelon(t.rect->alpha)) {
    t.rect->alpha = *alpha;
    return;
  }
  t.rect->alpha = 1;
  t.opaco = true;
  if (t.plan.fRetirar) t.plan.fRetirar();
  if (t.plan.fCarta) t.carta = t.plan.fCarta();
}

}  // namespace

std::optional<double> fPasoTelon(double alpha) {
  const double siguiente = alpha + 0.03;
  if (siguiente <= 1) return siguiente;
  return std::nullopt;
}

bool fCerrarMiniJuego(PlanCierre plan) {
  if (fCierreEnCurso()) {
    motor().log().line("[-] fDestructorClase_final: NO [ Telon Ya En Curso ]");
    return false;
  }
  const core::Globals& g = core::G();
  auto t = std::make_shared<Telon>();
  t->plan = std::move(plan);
  t->rect = motor().display().newRect(nullptr, 0, 0, g.ancho + 200, g.alto + 200);
  t->rect->setFillColor(230, 230, 230);
  t->rect->x = g.ancho / 2;
  t->rect->y = g.alto / 2;
  t->rect->alpha = 0;
  // Frames while paused count too: the handler does not look at `run`.
  t->paso = t->vida.fCadaFrame([cual = t.get()] { fPasoCierre(*cual); });
  core::G().modulos.telonMiniJuego = t;
  return true;
}

bool fCierreEnCurso() {
  return static_cast<bool>(fTelon());
}

void fSoltarBucle(platform::Channel& canal) {
  if (!canal) return;
  motor().audio().release(canal);
  canal = {};
}

void fRetirarObstaculos(gameplay::Obstaculos& obstaculos) {
  for (int pos = obstaculos.size(); pos >= 1; --pos) {
    gameplay::Obstaculo& o = obstaculos.en(pos);
    if (o.exist == Existencia::Fuera) continue;
    if (o.vista) {
      if (o.vista->animador) motor().removeFrameHandler(o.vista->animador);
      o.vista->grupo->removeSelf();
      o.vista.reset();
    }
    o.exist = Existencia::Fuera;
  }
}

void fRetirarPiezas(std::shared_ptr<gameplay::cCartel>& cartel,
                    const std::shared_ptr<gameplay::cParticulas>& particulas,
                    const std::shared_ptr<gameplay::cUI>& ui,
                    const std::shared_ptr<gameplay::cScroll>& scrolls) {
  if (cartel) cartel->fDestructorClase();
  cartel.reset();
  if (particulas) particulas->fDestructorClase();
  if (ui) ui->fDestructorClase();
  if (scrolls) scrolls->fDestructorClase();
}

void fVolverATarjetas(platform::Owner vida, int tarjeta) {
  motor().post(std::move(vida), [tarjeta] {
    if (core::pantallas().cMenu_2) core::G().menu = core::pantallas().cMenu_2(tarjeta);
  });
}

std::shared_ptr<gameplay::cPopUp> fPanelGameOver(std::function<void()> salida) {
  return gameplay::cPopUp::new2({{"gameover.png"}, "Continuar.png"}, {50, 50, 50, 200, 230, 230, 230, 255},
                                {600, 0, 0, false}, std::move(salida));
}

std::shared_ptr<gameplay::cResultados> fResultadosMostrados(const gameplay::cUI& ui, double puntosExtra,
                                                            int nivelReal, bool pasado,
                                                            std::function<void()> salida) {
  const auto mostrado = [](const platform::TextPtr& t) { return gameplay::fNumeroMostrado(t).value_or(0); };
  return gameplay::cResultados::nuevo(mostrado(ui.links.puntos) + puntosExtra,
                                      mostrado(ui.links.monedas_texto), mostrado(ui.links.vidas_texto),
                                      nivelReal, pasado, std::move(salida));
}

}  // namespace minigames
