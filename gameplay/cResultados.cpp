/*
 * Counts a level's points, coins and lives up on screen, shows the total, stores the record and
 * gives the card to open next. Loading opens a panel that calls back once its page is in; the
 * figures are then built and a timer steps a plain-number counter, whose flags say which figures
 * to redraw. When the counter ends, the exact values are written, the total fades in, the record
 * is saved and only then does the panel get its button. The total is worked out from the inputs,
 * not from the animation.
 */
#include "gameplay/cResultados.hpp"

#include <cmath>

#include "core/cAnalytics.hpp"
#include "core/cIO.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

// Children count from 1. The cast is unchecked, so this is only for groups whose first child is
// the text, as those from `fTexto`.
platform::TextPtr fTextoDe(const platform::GroupPtr& g) {
  return std::static_pointer_cast<platform::Text>(g->child(1));
}

/// Shows a count's whole part; the number of characters shown.
double fMostrar(const platform::GroupPtr& g, double valor) {
  // The points grow in fractional steps; 12.5 shows "12" and returns 2.
  const std::string s = core::fNumeroTexto(std::trunc(valor));
  fTextoDe(g)->setText(s);
  return static_cast<double>(s.size());
}

bool fMuestraCero(const platform::GroupPtr& g) {
  return fTextoDe(g)->text() == "0";
}

// Where a figure of n characters stands, and its multiplier after it.
double fXPuntos(double n) {
  // Each further character moves the centred figure 15 to the left: "1250" stands at 550 - 45 =
  // 505.
  return 550 - (n - 1) * 15;
}
double fXMonedas(double n) {
  // One character stands at 550 - 7.2 x 14.75 = 443.8, two at 429.05.
  return 550 - (n - 1 + 7.2) * 14.75;
}
double fXVidas(double n) {
  return 550 - (n - 1 + 11.2) * 14.75;
}
double fXMultiplicador(double xFigura, double n) {
  // For those two coin figures this gives 488.8 and 489.05, so the multiplier hardly moves as the
  // figure widens.
  return xFigura + (n + 2) * 15;
}

}  // namespace

double fBonoVida(const std::string& dificultad) {
  if (dificultad == "facil") return 1500;
  if (dificultad == "medio") return 2500;
  return 6000;
}

double fTotalResultados(double puntos, double monedas, double vidas, double bono) {
  // On "medio", 1000.6 points, 10 coins and 2 lives give 1000.6 + 5000 + 500, cut to 6500.
  return std::trunc(puntos + bono * vidas + 50 * monedas);
}

int fSiguienteCarta(int nivel, bool pasado) {
  if (!pasado) return nivel;
  return nivel < 10 ? nivel + 1 : 10;
}

// --- the count-up -----------------------------------------------------------------------------------------

ConteoResultados::ConteoResultados(double puntos, double monedas, double vidas)
    : P(puntos),
      C(monedas),
      L(vidas),
      lideranMonedas(monedas > puntos),
      paso((lideranMonedas ? C : P) / 40) {}

// The phases are separate ifs, so one that ends passes into the next within the same tick. With
// 200 points, 3 coins and 2 lives, the points step by 5 and end on tick 40, the coins show on
// ticks 45 to 47, the lives on 52 and 53, and `fin` comes on 53.
ConteoResultados::Paso ConteoResultados::fTick() {
  Paso r;
  // Counts the ticks since the phase began, not since the last step: after the wait of 5, a coin
  // or life step comes on every tick.
  t += 1;
  if (fase == 1) {
    if (puntos < P) {
      // When the coins lead, the points go up by 1 and may be cut off at tick 40: 100 points
      // against 200 coins stop at 40. `fFinal` then writes the true figure.
      puntos += lideranMonedas ? 1 : paso;
      r.puntos = true;
    }
    // 40 ticks at most; a count of 0 (or already reached) moves on at once.
    if (t >= 40 || puntos >= P) {
      t = 0;
      fase = 2;
    }
  }
  if (fase == 2) {
    if (monedas < C) {
      if (t >= 5) {
        // The cap makes the last step land exactly on the count, which the equality test below
        // relies on.
        monedas = std::min(C, monedas + (lideranMonedas ? paso : 1));
        r.monedas = true;
        if (monedas == C) {
          t = 0;
          r.x50 = true;
          fase = 3;
        }
      }
    } else if (t >= 7.5) {
      // `t` is whole, so a count of 0 shows on the eighth tick.
      r.monedasCero = true;
      t = 0;
      fase = 3;
    }
  }
  if (fase == 3) {
    if (vidas < L) {
      if (t >= 5) {
        vidas += 1;
        r.vidas = true;
        if (vidas >= L) {
          vidas = L;
          r.bono = true;
          fase = 4;
        }
      }
    } else if (t >= 7.5) {
      r.vidasCero = true;
      fase = 4;
    }
  }
  // Phase 4 is entered with `t` at 5 or more and not reset, so the end is reported in the same
  // tick.
  r.fin = fase == 4 && t >= 5;
  return r;
}

// --- the screen -------------------------------------------------------------------------------------------

std::shared_ptr<cResultados> cResultados::nuevo(double puntos, double monedas, double vidas, int nivel,
                                                bool pasado, std::function<void()> funcionSalida) {
  auto r = std::make_shared<cResultados>();
  r->grupo = core::plataforma().display().newGroup();
  // Cut to a whole number here, so the figure and the total start from the same value.
  r->puntos = std::trunc(puntos);
  r->vidas = vidas;
  r->monedas = monedas;
  r->funcionSalida = std::move(funcionSalida);
  r->nivel = nivel;
  r->pasado = pasado;
  core::plataforma().log().line(std::string("-> pasado: \t") + (pasado ? "true" : "false"));
  r->fCargarResultados();
  return r;
}

void cResultados::fCargarResultados() {
  // Four colour numbers mean no flash layer. The `true` leaves the panel standing after the press
  // until `fDestructorClase`, and passing `grupo` makes the panel leave the button to `fRecord`.
  popup = cPopUp::new2({{{"PopUp_Puntuacion.png", "izq", {50, 0}}}, std::nullopt}, {50, 50, 50, 200},
                       FundidosPopUp{0, 400, 400, true}, funcionSalida,
                       m_vida.fLigar([this] { fCargarResultados_datos(); }), grupo);
}

platform::GroupPtr cResultados::fTexto(const std::string& texto, double x, double y, const char* color) {
  core::cTexto::Opciones o;
  o.texto = texto;
  o.centrado = true;
  o.x = x;
  o.y = y;
  o.fuente = core::G().fuente;
  o.tamano = 45;
  o.color = color;
  o.alfa = 210;
  core::cTexto t(o);
  // The text object is local; its group lives on inside `grupo`.
  grupo->insert(t.textos);
  return t.textos;
}

void cResultados::fCargarResultados_datos() {
  // A second call must not build the figures twice or start another count-up.
  if (m_destruido || m_conteo) return;
  const double bono = fBonoVida(core::G().dificultad);
  total = fTotalResultados(puntos, monedas, vidas, bono);
  Partes& p = partes;
  p.puntos = fTexto("0", p.puntosX, 127, "grisOscuro");
  p.monedas = fTexto("0", p.monedasX, 210, "grisOscuro");
  p.x50 = fTexto("x50", 0, 210, "rojoBruvelo");
  p.vidas = fTexto("0", p.vidasX, 292, "grisOscuro");
  p.x2500 = fTexto("x" + core::fNumeroTexto(bono), 0, 292, "rojoBruvelo");
  // The multipliers fade in only at the end of a count above 0, so with no coins "x50" stays
  // hidden.
  for (const auto& g : {p.monedas, p.x50, p.vidas, p.x2500}) g->alpha = 0;
  // A total of 0 is a consolation and no record.
  p.total = fTexto(total == 0 ? "Jope..." : core::fNumeroTexto(total), 0, 0, "grisOscuro");
  p.total->alpha = 0;
  p.total->setReferencePoint(platform::RefPoint::Center);
  p.total->xScale = p.total->yScale = 2.2;
  p.total->rotation = -15;
  p.total->x = 505;
  p.total->y = 455;
  // Starts hidden at three times its size; `fRecord` shrinks it to 1 while fading it in.
  p.sello = core::plataforma().display().newImage(grupo, "popup/sello_record.png", 560, 85);
  p.sello->alpha = 0;
  p.sello->xScale = p.sello->yScale = 3;

  // Must exist before the timer fires, as `fTick` reads it without a check.
  m_conteo.emplace(puntos, monedas, vidas);
  m_vida.fTemporizador(1, [this] { fTick(); });
  if (pasado) core::cAnalytics::fNuevoEventoGoogle("Nivel " + std::to_string(nivel) + " terminado");
}

void cResultados::fTick() {
  const ConteoResultados::Paso paso = m_conteo->fTick();
  const ConteoResultados& c = *m_conteo;
  Partes& p = partes;
  if (paso.puntos) p.puntos->x = fXPuntos(fMostrar(p.puntos, c.puntos));
  // A coin or life figure shows, with its multiplier moved along behind it.
  auto cifra = [](const platform::GroupPtr& figura, const platform::GroupPtr& multiplicador, double valor,
                  double (*x)(double)) {
    figura->alpha = 1;
    const double n = fMostrar(figura, valor);
    // The figure moves first, because the multiplier is placed from its new x.
    figura->x = x(n);
    multiplicador->x = fXMultiplicador(figura->x, n);
  };
  if (paso.monedas) cifra(p.monedas, p.x50, c.monedas, fXMonedas);
  // The text is already "0" and keeps its starting x of 550.
  if (paso.monedasCero) p.monedas->alpha = 1;
  if (paso.vidas) cifra(p.vidas, p.x2500, c.vidas, fXVidas);
  if (paso.vidasCero) p.vidas->alpha = 1;
  auto aparecer = [this](const platform::GroupPtr& g) {
    platform::TweenTo t;
    t.time = 50;
    t.alpha = 1;
    m_vida.fTween(g, std::move(t));
  };
  if (paso.x50) aparecer(p.x50);
  if (paso.bono) aparecer(p.x2500);
  if (paso.fin) {
    fFinal();
    // Returning without a new timer is what stops the ticking.
    return;
  }
  m_vida.fTemporizador(1, [this] { fTick(); });
}

void cResultados::fFinal() {
  Partes& p = partes;
  // Writes the exact values, since the count-up can stop short of the points.
  const double np = fMostrar(p.puntos, puntos);
  const double nm = fMostrar(p.monedas, monedas);
  const double nv = fMostrar(p.vidas, vidas);
  // A zero keeps its starting place; `fXMonedas` would move a single character to 443.8.
  if (!fMuestraCero(p.puntos)) p.puntos->x = fXPuntos(np);
  if (!fMuestraCero(p.monedas)) p.monedas->x = fXMonedas(nm);
  p.x50->x = fXMultiplicador(p.monedas->x, nm);
  if (!fMuestraCero(p.vidas)) p.vidas->x = fXVidas(nv);
  p.x2500->x = fXMultiplicador(p.vidas->x, nv);
  platform::TweenTo t;
  t.delay = 500;
  t.time = 500;
  t.alpha = 1;
  // The record waits for the total to be fully shown, one second after the count-up ends.
  m_vida.fTween(p.total, std::move(t), [this] { fRecord(); });
}

void cResultados::fRecord() {
  namespace cIO = core::cIO;
  const std::string clave = "n" + std::to_string(nivel);
  cIO::fPuntuacion(clave, cIO::Puntos{0, 0, 0});  // the card's record file exists from here on
  if (total != 0) {
    core::plataforma().log().line("cIO");
    const std::string& d = core::G().dificultad;
    cIO::Puntos nuevo{0, 0, 0};
    (d == "facil" ? nuevo.facil : d == "dificil" ? nuevo.dificil : nuevo.medio) = total;
    // The stamp shows exactly when the call changed the record: not on a tie, not on a record that
    // could not be written.
    const cIO::Records r = cIO::fPuntuacion(clave, nuevo);
    if (r.antes && r.despues != *r.antes) {
      platform::TweenTo t;
      t.time = 100;
      t.alpha = 1;
      t.xScale = 1;
      t.yScale = 1;
      m_vida.fTween(partes.sello, std::move(t));
    } else {
      core::plataforma().log().line("no superado");
    }
  }
  // Reached on every path, even with a total of 0: this call opens the button, without which the
  // panel could not be left by a press.
  popup->fAparecenBoton();
}

int cResultados::fDestructorClase() {
  // Worked out before the guard, so a repeated call gives the same answer.
  const int siguiente = fSiguienteCarta(nivel, pasado);
  if (m_destruido) return siguiente;
  m_destruido = true;
  // Drops pending ticks and fades before the objects they use are removed.
  m_vida.fSoltar();
  // The panel was made with `noBorradoAuto`, so removing it does not run the exit a second time.
  popup->fDestructorClase();
  // The panel only raised this group and does not remove it.
  grupo->removeSelf();
  core::plataforma().log().line("nivel: " + std::to_string(siguiente));
  return siguiente;
}

}  // namespace gameplay
