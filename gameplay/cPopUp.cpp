/*
 * Shows a panel over the screen page by page, and separately grows and blinks rounded text boxes.
 * For the panel, `new2` stores the settings and builds all the objects hidden or shown, then a
 * short timer starts the entrance. From there control loops: a page comes in, the button is
 * opened, a press closes it again and brings the next page or the end. `pulsacionOk` is the gate
 * for presses and `m_destruido` the one for teardown. The box generator shares one module slot, so
 * its touch and frame handlers belong to the newest instance.
 */
#include "gameplay/cPopUp.hpp"

#include "core/cCalculos.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

/// The full-screen layer of the four colour numbers from `desde`.
platform::RectPtr fCapa(const std::vector<double>& color, std::size_t desde) {
  // Reads four numbers without a range check: `new2` refuses fewer than 4, and the second layer is
  // asked for only when there are exactly 8.
  return fCapaPantalla(nullptr, color[desde], color[desde + 1], color[desde + 2], color[desde + 3]);
}

}  // namespace

// --- the panel ------------------------------------------------------------------------------------------

std::shared_ptr<cPopUp> cPopUp::new2(ListaPopUp listPo, std::vector<double> color, FundidosPopUp fundidos,
                                     std::function<void()> funcionSalida,
                                     std::function<void()> funcionCompletado,
                                     platform::GroupPtr paraToFront) {
  auto p = std::make_shared<cPopUp>();
  p->color = std::move(color);
  p->fundiTapiz2 = fundidos.fundiTapiz2;
  p->fundiTapiz = fundidos.fundiTapiz;
  p->fundiPopup = fundidos.fundiPopup;
  p->noBorradoAuto = fundidos.noBorradoAuto;
  p->listPo = std::move(listPo);
  p->funcionSalida = std::move(funcionSalida);
  p->funcionCompletado = std::move(funcionCompletado);
  p->paraToFront = std::move(paraToFront);
  if (p->listPo.paginas.empty() || p->color.size() < 4) {
    // Nothing to show: no panel, and so no exit either.
    core::plataforma().log().line("[-] new2: NO [ PopUp Sin Paginas O Sin Color ]");
    // Marks the panel as already torn down, so `fDestructorClase` and `fAparecenBoton` return
    // before they reach images that were never made. The caller still gets a usable pointer.
    p->m_destruido = true;
    return p;
  }
  // Comes after the fields are filled, because building reads the colours, the pages and the fade
  // times.
  p->fConstruir();
  return p;
}

void cPopUp::fConstruir() {
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();
  const double W = core::G().ancho, H = core::G().alto;

  popups = d.newGroup();
  tapiz = fCapa(color, 0);
  tapiz->alpha = fundiTapiz > 0 ? 0 : 1;
  // Only a length of exactly 8 gives a flash layer; 6 or 9 numbers leave `tapiz2` null.
  if (color.size() == 8) tapiz2 = fCapa(color, 4);
  fondo = d.newImage(nullptr, "popup/Fondo_PopUps.png");
  fondo->x = W / 2;
  fondo->y = H / 2;
  if (fundiPopup > 0) fondo->alpha = 0;
  // Measured before the breathing starts to scale the card; the page offsets and the button's
  // place derive from this size.
  const double bw = fondo->width(), bh = fondo->height();

  for (const PaginaPopUp& p : listPo.paginas) {
    Pagina pagina;
    pagina.imagen = d.newImage(popups, "popup/" + p.imagen, 0, 0);
    pagina.imagen->alpha = 0;
    // The offsets run from the card's centre. With a card 600 wide, a page 200 wide and a margin
    // of 50, "izq" gives -300 + 100 + 50 = -150 and "dch" gives 300 - 100 - 50 = 150. "dch" also
    // aligns to the bottom, where "izq" aligns to the top. Any other value uses the margins
    // themselves as the offset.
    if (p.align) {
      const double w = pagina.imagen->width(), h = pagina.imagen->height();
      const auto [mx, my] = p.margen;
      if (*p.align == "izq")
        pagina.coordenadas = platform::Point{-bw / 2 + w / 2 + mx, -bh / 2 + h / 2 + my};
      else if (*p.align == "dch")
        pagina.coordenadas = platform::Point{bw / 2 - w / 2 - mx, bh / 2 - h / 2 - my};
      else
        pagina.coordenadas = platform::Point{mx, my};
    }
    paginas.push_back(std::move(pagina));
  }
  // The pages are centred across the card by the widest one, their top 35 px below the card's top.
  popups->setReferencePoint(platform::RefPoint::TopLeft);
  popups->x = fondo->x - popups->width() / 2;
  popups->y = fondo->y - bh / 2 + 35;
  popups->toFront();
  // Counts from 1 while `paginas` is indexed from 0, which explains the -1 and -2 in `fPulsacion`.
  idActivo = 1;
  if (tapiz2) tapiz2->toFront();
  // The offsets wait until the group is placed: they add `popups->y`, and moving the pages earlier
  // could change the group width used to centre it.
  for (Pagina& p : paginas) {
    if (!p.coordenadas) continue;
    p.imagen->x += p.coordenadas->x;
    p.imagen->y += p.coordenadas->y + popups->y;
  }

  if (listPo.boton) {
    boton = d.newImage(nullptr, "popup/" + *listPo.boton);
    boton->x = fondo->x + bw / 2 - boton->width() + 75;
    boton->y = fondo->y + bh / 2 - boton->height() + 70;
  } else {
    boton = d.newImage(nullptr, "popup/Ok.png");
    boton->x = fondo->x + bw / 2 - boton->width() + 40;
    boton->y = fondo->y + bh / 2 - boton->height() + 105;
  }
  boton->alpha = 0;
  // The handler is in place from the start, but `fPulsacion` ignores touches until `pulsacionOk`
  // is set.
  m_vida.fAlTocar(boton, [this](const platform::TouchEvent& ev) { return fPulsacion(ev); });

  // The breathing runs whether or not the world runs.
  m_respiracion = m_vida.fCadaFrame([this] {
    // One step per frame drives all the scales, so the parts stay in rhythm. A step of 0.02 gives
    // the card and the pages 1.01 and the button 1.04.
    const double w = m_respira.fPaso();
    fondo->xScale = fondo->yScale = 1 + w / 2;
    for (Pagina& pagina : paginas) pagina.imagen->xScale = pagina.imagen->yScale = 1 + w / 2;
    boton->xScale = boton->yScale = 1 + 2 * w;
  });
  // The delay lets `new2` return first. With `fundiPopup` at 0 a direct call would run
  // `funcionCompletado` before the caller holds the panel.
  m_vida.fTemporizador(10, [this] { fEntrada(); });
}

void cPopUp::fFundir(const platform::NodePtr& n, double alpha, double ms, std::function<void()> despues) {
  platform::TweenTo t;
  t.time = ms;
  t.alpha = alpha;
  // An empty callback takes the overload without one, so no empty function is handed over to be
  // called at the end.
  if (despues)
    m_vida.fTween(n, std::move(t), std::move(despues));
  else
    m_vida.fTween(n, std::move(t));
}

void cPopUp::fEntrada() {
  if (tapiz2) fFundir(tapiz2, 0, fundiTapiz2);
  if (fundiTapiz > 0) fFundir(tapiz, 1, fundiTapiz);
  // The card and the first page fade side by side for the same time, and the page's end alone
  // moves the flow on. `paginas[0]` exists because an empty list is never built.
  if (fundiPopup > 0) {
    fFundir(fondo, 1, fundiPopup);
    fFundir(paginas[0].imagen, 1, fundiPopup, [this] { fPaginaDentro(); });
  } else {
    paginas[0].imagen->alpha = 1;
    fPaginaDentro();
  }
}

void cPopUp::fPaginaDentro() {
  // On this path `pulsacionOk` stays false, so the panel takes no press until the caller runs
  // `fAparecenBoton`. This happens again for each page that comes in.
  if (paraToFront) {
    // The caller fills its group over the page and shows the button itself.
    paraToFront->toFront();
    if (funcionCompletado) funcionCompletado();
    return;
  }
  fAparecenBoton();
}

void cPopUp::fAparecenBoton() {
  // This method is public and may be called after teardown or on a panel that was never built,
  // when there is no button to fade.
  if (m_destruido) return;
  platform::TweenTo t;
  t.delay = 100;
  t.time = 500;
  t.alpha = 1;
  // Presses are accepted only once the fade has finished, 600 ms after the call.
  m_vida.fTween(boton, std::move(t), [this] { pulsacionOk = true; });
}

bool cPopUp::fPulsacion(const platform::TouchEvent& e) {
  if (e.phase != platform::TouchPhase::Ended || !pulsacionOk) return false;
  // Closes the gate at once, so a second tap during the 500 ms crossfade cannot skip a page.
  // `fAparecenBoton` opens it again.
  pulsacionOk = false;
  fSonidoClick();
  boton->alpha = 0;
  // With two pages, the first press makes this 2, fading out `paginas[0]` and fading in
  // `paginas[1]`; the second makes it 3, past the end, and closes the panel.
  idActivo += 1;
  if (idActivo <= static_cast<int>(paginas.size())) {
    fFundir(paginas[static_cast<std::size_t>(idActivo) - 2].imagen, 0, 500);
    fFundir(paginas[static_cast<std::size_t>(idActivo) - 1].imagen, 1, 500, [this] { fPaginaDentro(); });
  } else if (!noBorradoAuto) {
    for (Pagina& p : paginas) p.imagen->alpha = 0;
    fDestructorClase();
  } else {
    // The caller removes the panel when it is ready; until then it stands, its button hidden.
    if (auto salida = funcionSalida) salida();
  }
  // No member is touched after the exit has run, since the exit may release the panel.
  return true;
}

void cPopUp::fEnviarAlante() {
  // Raised from the bottom up, so the last one ends on top. The optional flash layer comes last,
  // so its absence cuts nothing else short.
  for (const platform::NodePtr& n :
       std::initializer_list<platform::NodePtr>{tapiz, fondo, popups, boton, tapiz2}) {
    if (!n || n->isRemoved()) return;
    n->toFront();
  }
}

void cPopUp::fDestructorClase() {
  if (m_destruido) return;
  // Set before the exit runs, so an exit that calls this method again returns at once.
  m_destruido = true;
  platform::Engine& e = core::plataforma();
  fondo->removeSelf();
  boton->removeSelf();
  e.removeFrameHandler(m_respiracion);
  m_vida.fSoltar();
  // The pages go before the group that holds them, which is removed below.
  for (auto it = paginas.rbegin(); it != paginas.rend(); ++it) it->imagen->removeSelf();
  tapiz->removeSelf();
  if (tapiz2) tapiz2->removeSelf();
  popups->removeSelf();
  // With `noBorradoAuto` the exit belongs to the last press, so it is not run here. Otherwise it
  // runs on any first teardown, even one not caused by a press. The local copy keeps the function
  // alive if the exit drops the last reference to the panel.
  if (!noBorradoAuto)
    if (auto salida = funcionSalida) salida();
  e.log().line("[-] fDestructorClase: OK [ Instacia PopUps Eliminada ]");
}

// --- the rounded generator ------------------------------------------------------------------------------

std::shared_ptr<cGeneradorPopUps> cGeneradorPopUps::nuevo(bool debug) {
  platform::Engine& e = core::plataforma();
  auto g = std::make_shared<cGeneradorPopUps>();
  g->popups = e.display().newGroup();
  g->debug = debug;
  e.log().line("[+] Instancia CGPUMC: Clase Generadora de Pop-Ups Mega Cools v.01");
  // The module's handlers serve the generator built last: the one before gives them up.
  auto& ultimo = core::G().modulos.generadorPopUps;
  // The slot holds a weak reference: if the earlier generator is gone, there is nothing to take
  // over.
  if (auto antes = std::dynamic_pointer_cast<cGeneradorPopUps>(ultimo.lock())) {
    e.input().removeListener(antes->m_toque);
    e.removeFrameHandler(antes->m_animacion);
    antes->m_toque = {};
    antes->m_animacion = {};
  }
  ultimo = g;
  g->m_toque = g->m_vida.fAlTocarPantalla([s = g.get()](const platform::TouchEvent& ev) {
    if (ev.phase == platform::TouchPhase::Began) s->fPulsacion();
    return false;
  });
  return g;
}

void cGeneradorPopUps::fLanzarPopUps() {
  // Works on the newest generator, whichever instance it is called on. A repeated call does
  // nothing while the frame handler is registered.
  auto g = std::dynamic_pointer_cast<cGeneradorPopUps>(core::G().modulos.generadorPopUps.lock());
  if (!g || g->m_animacion) return;
  g->m_animacion = g->m_vida.fCadaFrame([s = g.get()] { s->fAnimacionPopUps(); });
}

void cGeneradorPopUps::fNuevoPopUp(const Parametros& p) {
  core::G().run = false;  // nothing here sets it back
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();
  const auto n = core::fNumeroTexto;
  if (debug) {
    platform::Log& log = e.log();
    log.line("------------------------------------------  ---   --   -");
    log.line("[+] Ancho: " + n(p.ancho) + " | Alto: " + n(p.alto) + " | Redondeo: " + n(p.redondeo) +
             " | Centrado: " + p.centrado);
    log.line("[+] Color recuadro: " + n(p.color[0]) + "-" + n(p.color[1]) + "-" + n(p.color[2]) +
             " | alpha: " + n(p.color[3]));
    log.line("[+] Tiempo de Vida: " + n(p.tiempoVida) + " ms.");
    log.line("[+] Efecto Velocidad: " + n(p.efecto[0]) + " | Escala Inicial: " + n(p.efecto[2]));
    if (p.tapiz) {
      log.line("[+] Uso de tapiz de fondo para mejorar centrado atencion: ON");
      log.line("    Color: " + n((*p.tapiz)[0]) + "-" + n((*p.tapiz)[1]) + "-" + n((*p.tapiz)[2]) +
               " | alpha: " + n((*p.tapiz)[3]));
    } else {
      log.line("[+] Uso de tapiz de fondo para mejorar centrado atencion: OFF");
    }
  }

  PopUp u;
  u.params = p;
  u.grupo = d.newGroup();
  if (p.tapiz) {
    const auto& t = *p.tapiz;
    u.tapiz = fCapaPantalla(nullptr, t[0], t[1], t[2], t[3]);
    u.tapiz->toBack();
  }
  auto caja = d.newRoundedRect(u.grupo, 0, 0, p.ancho, p.alto, p.redondeo);
  caja->x = 480;
  caja->y = 320;
  caja->setFillColor(p.color[0], p.color[1], p.color[2], p.color[3]);
  if (p.grosor) {
    caja->strokeWidth = p.grosor->grosor;
    const auto& c = p.grosor->color;
    caja->setStrokeColor(c[0], c[1], c[2], c[3]);
  }

  u.lineas = d.newGroup();
  // With a height of 200 the top edge is 320 - 100 = 220. A margin of 20 and a separation of 10
  // put the first line at 250; if it is 24 high, the next starts from 274 plus its own separation.
  const double arriba = caja->y - p.alto / 2;
  double desplazamiento = p.margen[1];
  for (const Linea& l : p.contenido) {
    auto t = core::cTexto::fNuevoTexto_SinSombra(l.texto, 0, 0, core::G().fuente, l.tamano,
                                                 {l.color[0], l.color[1], l.color[2]}, l.color[3],
                                                 p.ancho - 2 * p.margen[0], 0);
    u.lineas->insert(t.textos);
    t.textos->setReferencePoint(platform::RefPoint::TopLeft);
    // One phase per line, so the last entry belongs to the last line, the one that blinks.
    u.angulos.push_back(0);
    desplazamiento += l.separacion;
    if (p.centrado == "arriba") t.textos->y = arriba + desplazamiento;
    desplazamiento += t.textos->height();
  }
  u.lineas->x = caja->x;  // centres every line across the box
  // Stays hidden until `fAnimacionPopUps` has grown the box to full height.
  u.lineas->isVisible = false;
  u.grupo->insert(u.lineas);

  u.grupo->xScale = u.grupo->yScale = p.efecto[2];
  u.grupo->alpha = 0;
  popups->insert(u.grupo);
  // Ids count from 1 in list order, and nothing here removes an entry, so they stay unique.
  u.id = static_cast<int>(lista.size()) + 1;
  activo = u.id;
  u.grupo->setReferencePoint(platform::RefPoint::Center);
  u.grupo->x = 480;
  u.grupo->y = 320;
  lista.push_back(std::move(u));
}

void cGeneradorPopUps::fAnimacionPopUps() {
  for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
    PopUp& u = *it;
    platform::Group& g = *u.grupo;
    if (u.id == activo && !u.listo) {
      const auto& e = u.params.efecto;
      // The scale is capped at 1: from 0.5 with a step of 0.2 it goes 0.7, 0.9, 1. The vertical
      // scale below is the one that ends the growth.
      g.xScale = g.xScale + e[0] <= 1 ? g.xScale + e[0] : 1;
      if (g.yScale + e[1] <= 1) {
        g.yScale += e[1];
      } else {
        g.yScale = 1;
        u.listo = true;
        u.lineas->isVisible = true;
      }
      g.alpha += e[3];
      continue;
    }
    // The last line blinks; a pop-up without lines has nothing to blink.
    if (u.lineas->numChildren() == 0) continue;
    // A reference, so the new phase written below carries over to the next frame. Children count
    // from 1, hence `numChildren()` as the index of the last.
    double& angulo = u.angulos.back();
    const auto ola = core::cCalculos::fEfectoOla(0, angulo, 1, 10, core::cCalculos::Onda::cos, true);
    u.lineas->child(u.lineas->numChildren())->alpha = ola.resultado;
    angulo = ola.nuevoAngulo;
  }
}

void cGeneradorPopUps::fPulsacion() {
  // A touch with no active pop-up (none made yet, or past the last) has nothing to hide.
  const auto activa = [this]() -> PopUp* {
    for (PopUp& u : lista)
      if (u.id == activo) return &u;
    return nullptr;
  };
  PopUp* u = activa();
  if (!u) return;
  u->grupo->isVisible = false;
  // May run past the last id. With three boxes and the third active, a touch hides it and leaves
  // 4, which matches none, so later touches do nothing until a new box is made.
  activo += 1;
  if (PopUp* siguiente = activa()) siguiente->grupo->isVisible = true;
}

}  // namespace gameplay
