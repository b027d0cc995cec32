/*
 * Builds bursts of animated sprites and moves them frame by frame. fNuevaExplosion copies the
 * settings, sets the particles round a point with their directions and keeps the burst in lista,
 * which fAnimarParticulas then walks, moving the particles while the global run is true and
 * pausing them otherwise. A particle leaves through its sprite's end event, not through the frame
 * step. Bursts need nuevo first, since it makes the explosiones group and registers the frame
 * handler; after fDestructorClase, requests for new ones are ignored.
 */
#include "gameplay/cParticulas.hpp"

#include <algorithm>
#include <cmath>

#include "core/Globals.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

using core::fNumeroTexto;

/// The direction of a particle at `angulo` degrees (0 right, 90 down): the cosine and sine, or for a
/// "rectangular" burst each rounded to -1, 0 or 1 (a half going up).
platform::Point fDireccion(double angulo, const std::string& forma) {
  const double r = angulo * M_PI / 180.0;
  platform::Point d{std::cos(r), std::sin(r)};
  // Rounding puts the particles on a square: 45 degrees gives (1, 1), a longer move than the (1,
  // 0) of 20 degrees.
  if (forma == "rectangular") d = {std::floor(d.x + 0.5), std::floor(d.y + 0.5)};
  return d;
}

}  // namespace

std::shared_ptr<cParticulas> cParticulas::nuevo(bool debug) {
  auto g = std::make_shared<cParticulas>();
  platform::Engine& e = core::plataforma();
  g->explosiones = e.display().newGroup();
  g->debug = debug;
  e.log().line("[+] Instancia CGPMC: Clase Generadora de Particulas Mega Cools v.01");
  // The handler holds a plain pointer, so it doesn't keep the generator alive; fDestructorClase
  // removes it through m_paso.
  g->m_paso = g->m_vida.fCadaFrame([p = g.get()] { p->fAnimarParticulas(); });
  return g;
}

void cParticulas::fDescribir(const ParametrosExplosion& p) const {
  platform::Log& log = core::plataforma().log();
  log.line("------------------------------------------  ---   --   -");
  log.line("[+] Num.Particulas: " + std::to_string(p.numParticulas) + " | Dispersion: " +
           fNumeroTexto(p.indDispersion) + " | Velocidad: x" + fNumeroTexto(p.multiVelocidad));
  if (p.gravedad)
    log.line("[+] Gravedad Velocidad Inicial: " + fNumeroTexto(p.gravedad->velG) + " | Incremento: " +
             fNumeroTexto(p.gravedad->increG) + " | Direccion: " + std::to_string(p.gravedad->direG));
  log.line(std::string("[+] Escala Aleatoria: ") + (p.escalaAleatoria ? "OK" : "NO"));
  log.line("[+] Coordenadas x: " + fNumeroTexto(p.x) + "px | y: " + fNumeroTexto(p.y) +
           "px | Forma: " + p.circuOrectangu);
  log.line("[+] Angulo Inicial: " + fNumeroTexto(p.anguloInicial) +
           " grados | Incremento: " + fNumeroTexto(p.anguloIncremento) + " grados");
  const auto* lista = std::get_if<ListaSecuencias>(&p.sprite);
  const std::string grafico =
      lista ? "Table_x" + std::to_string(lista->nombres.size()) : std::get<std::string>(p.sprite);
  // A burst without a fade says so.
  log.line("[+] Grafico: '" + grafico + "' | Opacidad: " + fNumeroTexto(p.opacidad) +
           " | Fundido: " + (p.fundido ? fNumeroTexto(*p.fundido) : "NO"));
}

void cParticulas::fNuevaExplosion(const ParametrosExplosion& p) {
  if (m_destruido) return;
  if (debug) fDescribir(p);
  platform::Engine& e = core::plataforma();
  platform::System& sys = e.system();
  auto b = std::make_shared<Explosion>();
  b->params = p;
  // The speed starts from the settings but is kept in the burst, because the frame step changes
  // it.
  b->velG = p.gravedad ? p.gravedad->velG : 0;
  b->grupo = e.display().newGroup();
  const auto* nombres = std::get_if<ListaSecuencias>(&p.sprite);
  for (int i = 1; i <= p.numParticulas; ++i) {
    Particula q;
    q.sprite = e.display().newSprite(b->grupo, p.clase);
    if (!nombres) {
      q.sprite->prepare(std::get<std::string>(p.sprite));
    } else if (!nombres->nombres.empty()) {
      const int n = static_cast<int>(nombres->nombres.size());
      // In order, the names repeat: with three, the fourth particle takes the first again. The
      // random draw counts from 1, hence the subtraction. An empty list leaves the sprite
      // unprepared.
      const int k = nombres->ordenado ? (i - 1) % n : sys.random(n) - 1;
      q.sprite->prepare(nombres->nombres[static_cast<std::size_t>(k)]);
    }
    // A random scale is drawn between whole bounds, as the base loses its fraction: 2.7 with a
    // spread of 1 gives bounds of 1 and 3.
    const double escala = p.escalaAleatoria ? sys.random(static_cast<int>(p.escala) - *p.escalaAleatoria,
                                                         static_cast<int>(p.escala) + *p.escalaAleatoria)
                                            : p.escala;
    q.sprite->xScale = q.sprite->yScale = escala;
    double angulo = (i - 1) * p.anguloIncremento + p.anguloInicial;
    // From 270 in steps of 15, the seventh particle stays at 360 and the eighth goes from 375 to
    // 15.
    if (angulo > 360) angulo -= 360;
    const platform::Point d = fDireccion(angulo, p.circuOrectangu);
    q.xIncremen = d.x;
    q.yIncremen = d.y;
    // The dispersion is the starting distance from the centre, along the same direction the
    // particle later moves in.
    q.sprite->x = p.x + p.indDispersion * q.xIncremen;
    q.sprite->y = p.y + p.indDispersion * q.yIncremen;
    q.sprite->rotation = sys.random(1, 359);
    q.sprite->alpha = p.opacidad;
    q.sprite->timeScale = p.porcentVelocidad;
    // A particle lives until its sequence ends.
    m_vida.fAlSprite(q.sprite, [wb = std::weak_ptr<Explosion>(b)](const platform::SpriteEvent& ev) {
      // The weak pointer keeps the sprite's callback from owning the burst that owns the sprite.
      if (ev.phase != platform::SpritePhase::Ended) return;
      ev.target->removeSelf();
      if (auto burst = wb.lock())
        std::erase_if(burst->particulas, [&](const Particula& x) { return x.sprite == ev.target; });
    });
    q.sprite->play();
    b->particulas.push_back(std::move(q));
  }
  // With every burst under one parent, a single toFront raises them all.
  explosiones->insert(b->grupo);
  lista.push_back(b);
}

void cParticulas::fAnimarParticulas() {
  if (lista.empty()) return;
  const bool run = core::G().run;
  for (auto b = lista.rbegin(); b != lista.rend(); ++b) {
    Explosion& x = **b;
    const ParametrosExplosion& p = x.params;
    for (auto q = x.particulas.rbegin(); q != x.particulas.rend(); ++q) {
      platform::Sprite& s = *q->sprite;
      if (!run) {
        if (s.isPlaying()) s.pause();
        continue;
      }
      if (!s.isPlaying()) s.play();
      // With a speed of 0, an increment of 0.1 and ten particles, the first one handled moves 0.1
      // and the last 1.0 in the same frame.
      if (p.gravedad) {
        // The speed belongs to the burst: it grows once for every particle moved.
        x.velG += p.gravedad->increG;
        switch (p.gravedad->direG) {
          case 1:
            s.x -= x.velG;
            break;
          case 2:
            s.y -= x.velG;
            break;
          case 3:
            s.x += x.velG;
            break;
          default:
            s.y += x.velG;
            break;
        }
      }
      if (p.okIncreX) s.x += q->xIncremen * p.multiVelocidad;
      if (p.okIncreY) s.y += q->yIncremen * p.multiVelocidad;
      // The last step is cut short so that the opacity ends at exactly 0: 0.25 with a fade of 0.1
      // goes 0.15, 0.05, 0. The invisible sprite still stays until its sequence ends.
      if (p.fundido) {
        if (s.alpha - *p.fundido >= 0)
          s.alpha -= *p.fundido;
        else if (s.alpha > 0)
          s.alpha = 0;
      }
      // This only shrinks, stopping exactly at the target: from 1 to 0.5 by 0.2 goes 0.8, 0.6,
      // 0.5. A particle already below the target keeps its scale.
      if (p.escalaHacia) {
        const auto& h = *p.escalaHacia;
        if (s.xScale - h.escalaIncremento >= h.escalaDestino) {
          s.xScale -= h.escalaIncremento;
          s.yScale -= h.escalaIncremento;
        } else if (s.xScale > h.escalaDestino) {
          s.xScale = s.yScale = h.escalaDestino;
        }
      }
    }
  }
  if (run) explosiones->toFront();
}

// Unlike the frame step, this raises the bursts even while the world is stopped.
void cParticulas::fEnviarAlante() {
  if (!lista.empty()) explosiones->toFront();
}

void cParticulas::fDestructorClase() {
  if (m_destruido) return;
  m_destruido = true;
  platform::Engine& e = core::plataforma();
  // The frame handler goes before the sprites and lists it works on are taken apart.
  e.removeFrameHandler(m_paso);
  m_vida.fSoltar();
  for (auto b = lista.rbegin(); b != lista.rend(); ++b) {
    for (auto q = (*b)->particulas.rbegin(); q != (*b)->particulas.rend(); ++q) q->sprite->removeSelf();
    (*b)->grupo->removeSelf();
  }
  lista.clear();
  explosiones->removeSelf();
  e.log().line("[-] fDestructorClase: OK [ Instacia Particulas Eliminada ]");
}

}  // namespace gameplay
