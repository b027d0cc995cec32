#include "gameplay/cScroll.hpp"

#include <algorithm>
#include <cmath>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

double fVelocidadSuelo() {
  return core::G().velocidadSuelo.value_or(0);
}

/// Step d of the frame step: an accelerating object gains a fifteenth of its target a frame and is
/// set to the target on the first frame it is found above it (so it may pass it for one frame).
void fAcelerar(double& velocidad, int& activo, double velocidadFija, bool rapido) {
  if (activo != 3) return;
  const double objetivo = velocidadFija * (rapido ? 3 : 1);
  if (velocidad <= objetivo) {
    velocidad += objetivo / 15;
  } else {
    velocidad = objetivo;
    activo = 0;
  }
}

int fEntero(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

std::shared_ptr<cScroll> cScroll::nuevo() {
  auto s = std::make_shared<cScroll>();
  s->planos = core::plataforma().display().newGroup();
  return s;
}

Plano* cScroll::plano(int numPlano) {
  if (numPlano < 1 || numPlano > static_cast<int>(lista.size())) return nullptr;
  return &lista[static_cast<std::size_t>(numPlano) - 1];
}

const Plano* cScroll::plano(int numPlano) const {
  return const_cast<cScroll*>(this)->plano(numPlano);
}

const Plano* cScroll::fPlanoPedido(int numPlano, const char* metodo) const {
  const Plano* p = plano(numPlano);
  if (!p) fSinParte(metodo, "Plano " + std::to_string(numPlano));
  return p;
}

void cScroll::fCrearScrollesVarios(const Origen& origen, double yPorcentaje, double velocidadPorcentaje,
                                   int direccion, bool siempreMov, bool suelo) {
  platform::Display& d = core::plataforma().display();
  const core::Globals& g = core::G();
  const double velocidadSuelo = fVelocidadSuelo();
  const double velocidad = suelo ? velocidadSuelo : velocidadSuelo * velocidadPorcentaje / 100;
  const double alturaY = g.alto * yPorcentaje / 100;

  Plano p;
  p.grupo = d.newGroup(planos);
  p.velocidad = p.velocidadFija = velocidad;
  p.direccion = direccion;

  std::vector<platform::SpritePtr> superpuestas;  // the overlays of the first element
  if (const auto* nombre = std::get_if<std::string>(&origen)) {
    // Three copies side by side: centred on the screen, one width to the right, one to the left.
    for (double desplazamiento : {0.0, 1.0, -1.0}) {
      auto copia = d.newImage(p.grupo, "scrolls/" + *nombre);
      p.ancho = copia->width();
      copia->x = g.ancho / 2 + desplazamiento * p.ancho;
      copia->y = alturaY + copia->height() / 2;
    }
  } else {
    const TablaPlano& t = std::get<TablaPlano>(origen);
    for (const PiezaPlano& pieza : t.piezas) {
      ElementoPlano e;
      if (const auto* secuencia = std::get_if<std::string>(&pieza.forma)) {
        auto sprite = d.newSprite(p.grupo, t.clase);
        sprite->prepare(*secuencia);
        sprite->xScale = sprite->yScale = pieza.escala;
        sprite->x = sprite->y = 0;  // by its centre at the plane's origin
        e.ancho = sprite->width() * pieza.escala;
        e.vista = sprite;
      } else {
        // Parts chain by their left edges; an overlay sits after the chain's end without moving it.
        auto grupo = d.newGroup(p.grupo);
        const bool primero = p.elementos.empty();
        double fin = 0;
        for (const PiezaPlano::Parte& parte : std::get<std::vector<PiezaPlano::Parte>>(pieza.forma)) {
          auto sprite = d.newSprite(grupo, parte.clase ? parte.clase : t.clase);
          sprite->prepare(parte.secuencia);
          const double escala = parte.escala.value_or(pieza.escala);
          sprite->xScale = sprite->yScale = escala;
          sprite->setReferencePoint(platform::RefPoint::CenterLeft);
          sprite->x = fin + parte.x;
          sprite->y = parte.y;
          if (!parte.noAcumXY)
            fin += sprite->width() * escala + parte.x;
          else if (primero)
            superpuestas.push_back(sprite);
        }
        e.ancho = fin;
        e.vista = grupo;
        p.compuesto = true;
      }
      e.velocidad = e.velocidadFija = velocidad;
      e.direccion = direccion;
      p.elementos.push_back(std::move(e));
    }
    p.grupo->x = g.ancho + 200;
    p.grupo->y = alturaY;
    p.tableado = true;
    if (const auto* rango = std::get_if<TablaPlano::Rango>(&t.espera)) {
      p.espera = rango->minimo * velocidadSuelo;
      p.esperaRango = TablaPlano::Rango{rango->minimo * velocidadSuelo, rango->maximo * velocidadSuelo};
    } else {
      p.espera = std::get<double>(t.espera) * velocidadSuelo;
    }
    p.esperaFijo = p.espera;
    p.count = p.espera + 1;  // the first element goes at once
    p.desfase = t.desfase;
    p.veces = t.veces;
    p.esperaInicial = t.esperaInicial;
    p.planos = t.planos;
  }

  p.siempreMov = siempreMov;
  p.activo = 0;
  p.suelo = suelo;
  // In the first element of a compound plane the overlays are drawn over the parts they decorate;
  // the later elements keep their parts in the order listed.
  for (const auto& s : superpuestas) s->toFront();
  lista.push_back(std::move(p));
}

void cScroll::fLanzarAnimacionPlanos() {
  if (m_paso || m_destruido) return;
  m_paso = m_vida.fCadaFrame([this] { fAnimarPlanos(); });
}

void cScroll::fAnimarPlanos() {
  if (!core::G().run) return;
  for (Plano& p : lista) fPasoPlano(p);
}

void cScroll::fPasoPlano(Plano& p) {
  // The start gate: the plane waits until the ground has travelled its initial wait, counted back
  // during a rewind; once open it stays open.
  if (p.esperaInicial && !p.arrancado) {
    if (*p.esperaInicial > p.espeIniCount) {
      const double v = fVelocidadSuelo();
      if (v != 0) p.espeIniCount += (p.direccion == 1 ? v : -v) / 100;
      return;
    }
    p.arrancado = true;
  }
  if (!p.tableado) {
    fMoverPlano(p);
    return;
  }
  const std::optional<int> veces = p.veces;  // as at the start of the plane's turn
  const bool abierta = !veces || *veces > 0;
  for (std::size_t j = 0; j < p.elementos.size(); ++j) {
    if (p.direccion == 1) p.espeReemCount += 1;
    if (!abierta) continue;  // a frozen plane: nothing of it moves
    ElementoPlano* actual = &p.elementos[j];
    if (p.espeReemCount >= p.esperaReempiece) {
      p.count += rapido ? 3 : 1;
      const bool hayLibre = std::any_of(p.elementos.begin(), p.elementos.end(),
                                        [](const ElementoPlano& e) { return !e.salido; });
      if (hayLibre && actual->activo != 2) {
        if (p.count >= p.espera) actual = &fLanzar(p);
      } else {
        p.count = 0;
      }
    }
    fMoverElemento(p, *actual, veces);
  }
}

ElementoPlano& cScroll::fLanzar(Plano& p) {
  platform::System& sys = core::plataforma().system();
  p.count = 0;
  if (p.esperaRango)
    p.esperaFijo = sys.random(fEntero(p.esperaRango->minimo), fEntero(p.esperaRango->maximo));
  std::vector<std::size_t> libres;
  for (std::size_t i = 0; i < p.elementos.size(); ++i)
    if (!p.elementos[i].salido) libres.push_back(i);
  ElementoPlano& k =
      p.elementos[libres[static_cast<std::size_t>(sys.random(static_cast<int>(libres.size())) - 1)]];
  p.salidos += 1;
  k.salido = true;
  // A new height, far enough from the last one unless that was 0; the far end of the range always is.
  const int desfase = fEntero(p.desfase);
  int y = 0;
  do {
    y = sys.random(-desfase, desfase);
  } while (p.desfaseUlti != 0 && std::abs(y - p.desfaseUlti) < 0.7 * p.desfase);
  p.desfaseUlti = y;
  k.vista->y = y;
  p.espera = p.esperaFijo + k.ancho;  // a wide element is followed by a longer gap
  if (k.direccion == 0) k.vista->x = -(core::G().ancho + k.ancho);
  return k;
}

void cScroll::fMoverPlano(Plano& p) {
  if (p.activo == 1 && !p.siempreMov) {
    p.velocidad -= p.velocidad / 15;
    if (p.velocidad <= 0.6) fPararTodo();  // the slowest plane decides
  }
  fAcelerar(p.velocidad, p.activo, p.velocidadFija, rapido);
  if (p.activo != 2) {
    platform::Group& g = *p.grupo;
    if (p.direccion == 1) {
      g.x -= p.velocidad;
      if (g.x <= 150 - p.ancho) g.x += p.ancho;  // wraps keeping the fraction of a pixel
    } else {
      g.x += p.velocidad;
      if (g.x + 150 >= p.ancho) g.x = -150;
    }
  }
  if (p.suelo) core::G().velocidadSuelo = p.velocidad;
}

void cScroll::fMoverElemento(Plano& p, ElementoPlano& e, const std::optional<int>& veces) {
  fAcelerar(e.velocidad, e.activo, e.velocidadFija, rapido);
  if (e.activo == 2 || !e.salido) return;
  platform::Node& v = *e.vista;
  if (e.direccion == 1) {
    v.x -= e.velocidad;
    // Well past the left edge it comes back to rest at the plane's origin, and a pass is counted.
    if (v.x <= -(core::G().ancho + 150 + 2 * e.ancho)) {
      v.x = 0;
      e.salido = false;
      p.salidos -= 1;
      if (p.veces) p.veces = *veces - 1;
    }
  } else {
    v.x += e.velocidad;  // running back with the world: never reset
  }
}

void cScroll::fPararTodo() {
  for (Plano& p : lista) {
    if (p.siempreMov) continue;
    if (p.tableado) {
      for (ElementoPlano& e : p.elementos) {
        e.activo = 2;
        e.velocidad = 0;
      }
    } else {
      p.activo = 2;
      p.velocidad = 0;
    }
  }
  core::G().velocidadSuelo = 0.0;
}

void cScroll::fDetenerPlanos(bool inmediato) {
  for (Plano& p : lista) {
    if (p.siempreMov) continue;
    auto detener = [inmediato](double& velocidad, int& activo) {
      if (inmediato) {
        velocidad = 0;
        activo = 2;
      } else {
        activo = 1;  // picture planes brake; elements run on until the braking ends
      }
    };
    if (p.tableado)
      for (ElementoPlano& e : p.elementos) detener(e.velocidad, e.activo);
    else
      detener(p.velocidad, p.activo);
  }
}

void cScroll::fReactivarPlanos(bool instantaneo) {
  for (Plano& p : lista) {
    if (p.tableado) {
      for (ElementoPlano& e : p.elementos) {
        e.velocidad = 0;
        e.activo = 3;
      }
    } else if (instantaneo) {
      p.velocidad = p.velocidadFija;
      p.activo = 0;
      if (p.suelo) core::G().velocidadSuelo = p.velocidad;
    } else {
      p.velocidad = 0;
      p.activo = 3;
    }
  }
}

void cScroll::fInvertirSentidoPlanos() {
  for (Plano& p : lista) {
    for (ElementoPlano& e : p.elementos) {
      e.direccion = 1 - e.direccion;
      // Turning back, the plane remembers how far it had counted: launches resume only once it has
      // counted as far again after the next reversal.
      if (e.direccion == 0) p.esperaReempiece = p.espeReemCount;
    }
    p.espeReemCount = 0;
    p.direccion = 1 - p.direccion;
  }
}

void cScroll::fPonerQuitarAvanceRapido() {
  rapido = !rapido;
}

void cScroll::fCambiarVelocidadPlanos(double nuevaVelocidad) {
  core::G().velocidadSuelo = nuevaVelocidad;
  for (Plano& p : lista) {
    p.velocidad = nuevaVelocidad * p.velocidadFija / 100;
    p.activo = 0;
  }
}

double cScroll::fVelocidadPlano(int numPlano) const {
  const Plano* p = fPlanoPedido(numPlano, "fVelocidadPlano");
  return p ? p->velocidad : 0;
}

void cScroll::fCambiarXY(int numPlano, double dx, double dy) {
  if (!fPlanoPedido(numPlano, "fCambiarXY")) return;
  platform::Group& g = *plano(numPlano)->grupo;
  g.x += dx;
  g.y += dy;
}

std::optional<cScroll::Coordenadas> cScroll::fCoordsPlano(int numPlano) const {
  const Plano* p = fPlanoPedido(numPlano, "fCoordsPlano");
  if (!p) return std::nullopt;
  return Coordenadas{p->grupo->x, p->grupo->y};
}

void cScroll::fOscurecerPlanos(double decremento) {
  for (Plano& p : lista) p.grupo->alpha = std::max(0.0, p.grupo->alpha - decremento);
}

void cScroll::fDestructorClase() {
  if (m_destruido) return;
  m_destruido = true;
  core::plataforma().removeFrameHandler(m_paso);
  m_vida.fSoltar();
  for (auto it = lista.rbegin(); it != lista.rend(); ++it) it->grupo->removeSelf();
  lista.clear();
  planos->removeSelf();
  core::plataforma().log().line("[-] fDestructorClase: OK [ Instacia Scroll Eliminada ]");
}

}  // namespace gameplay
