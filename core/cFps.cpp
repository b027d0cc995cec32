/*
 * Builds one overlay, kept in the globals, whose frame handler times each frame and rewrites both
 * texts. Rates go into a ring of samples, from which the lowest is taken.
 */
#include "core/cFps.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core {

namespace {
constexpr const char* kFuenteSistema = "DejaVu Sans";
}

std::shared_ptr<PerformanceOutput> PerformanceOutput::nuevo() {
  auto& unico = G().modulos.fps;
  if (unico) return unico;
  // A shared_ptr must hold the overlay before fCadaFrame binds to it, as fLigar asserts.
  auto o = std::make_shared<PerformanceOutput>();
  platform::Display& d = plataforma().display();
  o->group = d.newGroup();
  auto banda = d.newRect(o->group, -25, 0, 120, 32);
  banda->setFillColor(0, 0, 0, 90);
  o->memory = d.newText(o->group, "0/10", 20, 0, kFuenteSistema, 12);
  o->framerate = d.newText(o->group, "0", 33, o->memory->height(), kFuenteSistema, 12);
  o->memory->setTextColor(255, 255, 255);
  o->framerate->setTextColor(255, 255, 255);
  o->group->xScale = o->group->yScale = 2;
  o->group->x = G().ancho - 200;
  o->group->y = 0;
  // The frame handler is never removed: it lives as long as the overlay, which is kept for the run.
  o->m_vida.fCadaFrame([raw = o.get()] { raw->fPaso(plataforma().system().getTimer()); });
  unico = o;
  return o;
}

void PerformanceOutput::aPrimerPlano() {
  // Does nothing until nuevo has built the overlay.
  if (auto& o = G().modulos.fps) o->group->toFront();
}

int PerformanceOutput::fTasa(double ms) {
  // 16 ms gives 62.5, shown as 62. The tiny addition keeps a quotient a hair below a whole number
  // from losing a frame.
  return static_cast<int>(std::floor(1000.0 / std::max(ms, 1.0) + 1e-9));
}

void PerformanceOutput::fPaso(double ahora) {
  const int tasa = fTasa(ahora - m_anterior);
  m_anterior = ahora;
  m_muestras[m_posicion] = tasa;
  // After slot 29 comes 0, overwriting the oldest sample.
  m_posicion = (m_posicion + 1) % kMuestras;
  m_guardadas = std::min(m_guardadas + 1, kMuestras);
  // Starts above fTasa's ceiling of 1000, and slots not yet written are left out, or their zeros
  // would win.
  int minimo = 10000;
  for (int i = 0; i < m_guardadas; ++i) minimo = std::min(minimo, m_muestras[i]);
  framerate->setText("FPS: " + std::to_string(tasa) + " (min: " + std::to_string(minimo) + ")");
  char mem[64];
  std::snprintf(mem, sizeof mem, "Mem: %.2f mb",
                static_cast<double>(plataforma().display().context().textures().bytesInUse()) / 1000000.0);
  memory->setText(mem);
  // Raised each frame, so objects added since do not cover it.
  group->toFront();
}

}  // namespace core
