/*
 * Keeps no state between calls: each function checks its pointers and then moves nodes to the
 * front at once, so depth depends only on the order in which the caller makes the calls.
 */
#include "minigames/comun/MiniJuegoCapas.hpp"

#include "gameplay/cPausa.hpp"

namespace minigames::capas {

void fSubirObstaculos(gameplay::Obstaculos& obstaculos, int z, bool conApartados) {
  // Positions count from 1, so the last one equals `size()`.
  for (int pos = 1; pos <= obstaculos.size(); ++pos) {
    const gameplay::Obstaculo& o = obstaculos.en(pos);
    using gameplay::Existencia;
    const bool sube = o.exist == Existencia::EnPantalla || (conApartados && o.exist == Existencia::Apartado);
    if (o.z != z || !sube || !o.vista) continue;
    fSubir(o.vista->grupo);
  }
}

void fSubir(const platform::NodePtr& nodo) {
  // A held pointer can outlive the node's removal from the stage, hence the second test.
  if (nodo && !nodo->isRemoved()) nodo->toFront();
}

void fSubirParticulas(const std::shared_ptr<gameplay::cParticulas>& particulas) {
  if (particulas) particulas->fEnviarAlante();
}

void fSubirCarteles(const std::shared_ptr<gameplay::cCartel>& cartel) {
  if (cartel) cartel->fEnviarAlante();
}

void fSubirPausa(const std::shared_ptr<gameplay::cUI>& ui) {
  if (!ui || !ui->menu) return;
  fSubir(ui->menu->menu);
  // Raised after `menu`, or the card would cover the buttons.
  fSubir(ui->menu->submenu);
}

void fSubirInterfaz(const std::shared_ptr<gameplay::cUI>& ui) {
  if (!ui) return;
  fSubir(ui->ui);
  fSubirPausa(ui);
}

}  // namespace minigames::capas
