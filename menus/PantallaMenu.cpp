#include "menus/PantallaMenu.hpp"

#include "core/Ajustes.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

/// A bank with no sounds, for a screen built before the bank (nothing then plays).
const core::BancoSonidos& bancoVacio() {
  static const core::BancoSonidos vacio{};
  return vacio;
}

}  // namespace

PantallaMenu::PantallaMenu(const FilaPantalla& fila) : m_fila(fila) {
  const auto& ref = core::G().sonidosRef;
  sonidos = ref && ref->sonidos ? ref->sonidos.get() : &bancoVacio();
}

bool PantallaMenu::fFundidoActivo() const {
  auto& e = core::plataforma();
  // The frame form counts as running while its id is set, so whoever removes that handler must
  // also clear the id.
  return m_fila.entrada == FilaPantalla::Entrada::Frames ? static_cast<bool>(m_fundidoFrames)
                                                         : e.timers().isActive(m_fundidoTicks);
}

void PantallaMenu::fCallarHijos(const platform::GroupPtr& padre) {
  for (int i = padre->numChildren(); i >= 1; --i) m_vida.fCallar(padre->child(i));
}

platform::RectPtr PantallaMenu::fCrearNegro(const platform::GroupPtr& padre) {
  return fNuevoNegro(padre, 1250, 720);
}

void PantallaMenu::fFundido() {
  // Both forms lower the cover by the same step and stop where the next step would go below 0.
  const auto paso = [this] { return fPasoAlfa(*negro, -kPasoEntrada); };
  if (m_fila.entrada == FilaPantalla::Entrada::Frames) {
    pulsar = false;
    m_fundidoFrames = m_vida.fCadaFrame([this, paso] {
      if (paso()) return;
      core::plataforma().removeFrameHandler(m_fundidoFrames);
      m_fundidoFrames = {};
      pulsar = true;
    });
  } else if (paso()) {
    m_vida.fCadaTick(m_fundidoTicks, paso);
  }
}

bool PantallaMenu::fPulsar(const platform::SpritePtr& boton, const core::Efecto& sonido,
                           std::function<void()> accion) {
  if (!pulsar) return false;
  // Nothing in the pulse switches input back on, so an `accion` that stays on the screen has to do
  // so.
  pulsar = false;
  core::cAudio::fReproducirEfecto(sonido);
  fLatido(boton, 5, std::move(accion));
  return true;
}

void PantallaMenu::fLatido(const platform::SpritePtr& boton, int ultimoEncoge, std::function<void()> accion) {
  constexpr double kPaso = 0.05;
  m_vida.fTemporizador(
      1,
      [boton, ultimoEncoge, accion = std::move(accion)](const platform::TimerEvent& e) {
        if (e.count <= 2) {
          boton->xScale += kPaso;
          boton->yScale += kPaso;
        } else if (e.count <= ultimoEncoge) {
          boton->xScale -= kPaso;
          boton->yScale -= kPaso;
        } else if (e.count == 6) {
          accion();
        }
      },
      20);
}

platform::SpritePtr PantallaMenu::fCrearVolver(const platform::GroupPtr& padre) {
  return hoja.fBoton(padre, "menu", 1, 840, 55);
}

void PantallaMenu::fSalida(Salida pasos) {
  if (m_saliendo) return;
  m_saliendo = true;
  pulsar = false;
  m_salida = std::move(pasos);
  const auto paso = [this] {
    if (fPasoAlfa(*negro, m_fila.pasoSalida)) {
      if (m_salida.alSubir) m_salida.alSubir();
      return true;
    }
    fOpaco();
    return false;
  };
  const bool sigue = paso();
  if (m_salida.trasPrimerPaso) m_salida.trasPrimerPaso();
  core::plataforma().log().line(m_fila.lineaSalida);
  if (sigue) m_vida.fCadaTick(m_subida, paso);
}

void PantallaMenu::fOpaco() {
  // An entry fade still running (the main menu left during its fade-in) ends here, so the cover
  // stays opaque through the wait and nothing writes to it once it is gone.
  if (m_fundidoFrames) core::plataforma().removeFrameHandler(m_fundidoFrames);
  m_fundidoFrames = {};
  core::plataforma().timers().cancel(m_fundidoTicks);
  if (m_salida.alOpaco) m_salida.alOpaco();
  m_vida.fTemporizador(kEsperaOpaco, [this] {
    if (m_salida.sucesor) m_salida.sucesor();
    if (m_salida.retirar) m_salida.retirar();
    hoja.fLiberar();
  });
}

bool fPasoAlfa(platform::Node& nodo, double paso) {
  const double nuevo = nodo.alpha + paso;
  // Landing exactly on 0 or 1 still answers true, and the next call answers false. From 0.95 a
  // step of 0.1 would pass 1, so alpha becomes 1 and the answer is false at once.
  if (nuevo >= 0 && nuevo <= 1) {
    nodo.alpha = nuevo;
    return true;
  }
  nodo.alpha = paso < 0 ? 0 : 1;
  return false;
}

core::cIO::Opciones fLeerOpcionesGlobales() {
  core::Globals& g = core::G();
  const core::cIO::Opciones leidas = core::cIO::fLeerOpciones();
  g.dificultad = leidas.dificultad;
  g.musica = leidas.musica;
  g.sonidos = leidas.sonidos;
  g.vibracion = leidas.vibracion;
  return leidas;
}

platform::RectPtr fNuevoNegro(const platform::GroupPtr& padre, double ancho, double alto) {
  auto r = core::plataforma().display().newRect(padre, -80, -40, ancho, alto);
  r->setFillColor(kGris, kGris, kGris);
  r->alpha = 1;
  return r;
}

void fPonerEnMenu(std::shared_ptr<core::Objeto> nueva) {
  core::plataforma().retire(core::G().menu);
  core::G().menu = std::move(nueva);
}

void fMusicaMenu(const core::BancoSonidos& sonidos) {
  core::Globals& g = core::G();
  platform::Audio& audio = core::plataforma().audio();
  if (g.musica) {
    if (g.ost) {
      audio.resume(g.ost);
    } else {
      core::cAudio::Opciones o;
      o.loops = -1;
      g.ost = core::cAudio::fReproducirSonido(sonidos.ambientes.principal, o, true);
    }
  } else if (g.ost) {
    audio.stop(g.ost);
    audio.release(g.ost);
    // Emptied after the release, so switching music on later starts a new sound instead of
    // resuming a released one.
    g.ost = {};
  }
}

void fAbrirTienda() {
  core::plataforma().browser().openURL(core::G()._URL_FULL);
}

}  // namespace menus
