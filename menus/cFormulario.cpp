#include "menus/cFormulario.hpp"

#include "core/Ajustes.hpp"
#include "core/cIO.hpp"
#include "core/cTexto.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

// The form has its own cover and closing; the row serves only the screens' lifetime and listeners.
constexpr FilaPantalla kFila{FilaPantalla::Entrada::Frames, 0, ""};

constexpr double kPasoCierre = 0.05;  ///< the cover's rise a tick, while it is below 0.8

/// A label or a text field of the form, from back to front.
struct Elemento {
  const char* texto;  ///< nullptr: a text field
  double x, y;        ///< the label's or the field's top-left corner
  double tamano;
  const char* color;
  platform::TextFieldPtr cFormulario::*campo;
};
// Table order is drawing order. The asterisks stand beside the name and the mail, the two fields
// `fEnviar` insists on, so a change to one needs the other.
constexpr Elemento kElementos[] = {
    {"*", 70, 80, 50, "rojoBruvelo", nullptr},
    {"Nombre: ", 100, 80, 50, "negro", nullptr},
    {nullptr, 420, 140, 0, nullptr, &cFormulario::campoNombre},
    {"*", 70, 150, 50, "rojoBruvelo", nullptr},
    {"Mail: ", 100, 150, 50, "negro", nullptr},
    {nullptr, 420, 210, 0, nullptr, &cFormulario::campoMail},
    {"Población: ", 100, 220, 50, "negro", nullptr},
    {nullptr, 420, 280, 0, nullptr, &cFormulario::campoPoblacion},
    {"Provincia: ", 100, 290, 50, "negro", nullptr},
    {nullptr, 420, 350, 0, nullptr, &cFormulario::campoProvincia},
    {"Teléfono: ", 100, 360, 50, "negro", nullptr},
    {nullptr, 420, 420, 0, nullptr, &cFormulario::campoTelefono},
    {"(* campos obligatorios)", 50, 540, 30, "rojoBruvelo", nullptr},
};

}  // namespace

MensajeConcurso fMensajeConcurso(const std::array<std::string, 5>& campos) {
  MensajeConcurso m;
  m.destinatario = core::Ajustes::fAjuste(core::Ajustes::kContestMail);
  m.asunto = "Test mail";
  // The separator goes before each text but the first, and empty fields keep their place: "A",
  // "m", "P" and two empty texts give "A, m, P, , ".
  for (std::size_t i = 0; i < campos.size(); ++i) m.cuerpo += (i ? ", " : "") + campos[i];
  return m;
}

cFormulario::cFormulario(std::shared_ptr<core::cGraficos> s) : PantallaMenu(kFila), sprites(std::move(s)) {}

std::shared_ptr<cFormulario> cFormulario::nuevo(std::shared_ptr<core::cGraficos> sprites) {
  auto f = std::make_shared<cFormulario>(std::move(sprites));
  f->fCargar();
  return f;
}

void cFormulario::fCargar() {
  platform::Display& d = core::plataforma().display();
  grupo = d.newGroup();

  fondo = d.newImage(grupo, "scrolls/texturaPapel.jpg");
  fondo->setReferencePoint(platform::RefPoint::TopLeft);
  fondo->x = -20;
  fondo->y = 0;
  fondo->xScale = fondo->yScale = 1.1;

  botones = d.newGroup(grupo);

  for (const Elemento& e : kElementos) {
    if (e.campo) {
      this->*e.campo = d.newTextField(grupo, e.x, e.y, 400, 40);
      continue;
    }
    core::cTexto::Opciones o;
    o.texto = e.texto;
    o.x = e.x;
    o.y = e.y;
    o.fuente = core::G().fuente;
    o.tamano = e.tamano;
    o.color = e.color;
    o.alfa = 210;
    grupo->insert(core::cTexto(o).textos);
  }

  hoja.fCrear();
  enviar = hoja.fBoton(botones, "enviar", 20, 735, 530);
  cancelar = hoja.fBoton(botones, "cancelar", 3, 190, 530);
  m_vida.fAlTap(enviar, [this](const platform::TapEvent&) {
    fPulso(enviar, [this] { fEnviar(); });
    return true;
  });
  m_vida.fAlTap(cancelar, [this](const platform::TapEvent&) {
    fPulso(cancelar, [this] { fDestructor(); });
    return true;
  });

  negro = d.newRect(grupo, -80, -40, 1250, 720);
  negro->setFillColor(0, 0, 0);
  negro->alpha = 0.01;
}

void cFormulario::fPulso(const platform::SpritePtr& boton, std::function<void()> accion) {
  fLatido(boton, 4, [this, accion = std::move(accion)] {
    // Checked when the pulse ends, not at the tap: both buttons can be pulsing at once, and a send
    // finishing after a cancel would still redeem the prize.
    if (!m_cerrando) accion();
  });
}

void cFormulario::fEnviar() {
  const std::array<std::string, 5> campos = {campoNombre->text(), campoMail->text(), campoPoblacion->text(),
                                             campoProvincia->text(), campoTelefono->text()};
  // Without a name or a mail the form stays open and nothing is stored or redeemed.
  if (campos[0].empty() || campos[1].empty()) return;
  mensaje = fMensajeConcurso(campos);
  // Logs the number of parts, never the typed text.
  core::plataforma().log().line(std::to_string(MensajeConcurso::kPartes));
  core::cIO::fcanjearPremio();
  fDestructor();
}

void cFormulario::fDestructor() {
  if (m_cerrando) return;
  m_cerrando = true;
  m_vida.fCallar(enviar);
  m_vida.fCallar(cancelar);
  m_vida.fTemporizador(
      1,
      [this](const platform::TimerEvent& e) {
        if (e.count < 20) {
          if (negro->alpha < 0.8)
            negro->alpha += kPasoCierre;
          else
            negro->alpha = 1;
          return;
        }
        grupo->removeSelf();
        hoja.fLiberar();
        fPonerEnMenu(cMenu::nuevo(static_cast<bool>(sprites)));
      },
      20);
}

}  // namespace menus
