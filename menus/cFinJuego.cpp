#include "menus/cFinJuego.hpp"

#include "core/Ajustes.hpp"
#include "core/cIO.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

// No cover, no fade and no exit line: the pop-up only shares the screens' lifetime and listeners.
constexpr FilaPantalla kFila{FilaPantalla::Entrada::Frames, 0, ""};

}  // namespace

// The identifier is encoded in the body as well as in the query; a raw "&" in it would otherwise
// start a new parameter.
PeticionConcurso fPeticionConcurso(const std::string& id) {
  const std::string host = core::Ajustes::fAjuste(core::Ajustes::kContestHost);
  const std::string clave = core::Ajustes::fAjuste(core::Ajustes::kContestKey);
  PeticionConcurso p;
  p.cuerpo = "id=" + platform::Web::encode(id);
  p.formulario = "https://" + host + "/Vusquel/Bruvelo/formulario.php?" +
                 platform::Web::query({{"clave", clave}, {"id", id}});
  return p;
}

std::optional<std::string> fRespuestaConcurso(const platform::WebResponse& respuesta,
                                              const PeticionConcurso& peticion) {
  if (respuesta.isError) {
    core::plataforma().log().line("Network error!");
    return std::nullopt;
  }
  // An empty body ends quietly, with no prize marked. A body with content counts as success
  // whatever its text.
  if (respuesta.body.empty()) return std::nullopt;
  core::cIO::fPremio();
  return peticion.formulario;
}

cFinJuego::cFinJuego() : PantallaMenu(kFila) {}

std::shared_ptr<cFinJuego> cFinJuego::nuevo() {
  auto s = std::make_shared<cFinJuego>();
  s->fCargar();
  return s;
}

void cFinJuego::fCargar() {
  platform::Display& d = core::plataforma().display();
  grupo = d.newGroup();
  imagen = d.newImage(grupo, "popup/PopUp_Felicitacion.jpg");
  imagen->setReferencePoint(platform::RefPoint::TopLeft);
  imagen->x = -90;
  imagen->y = -40;
  imagen->xScale = 0.95;
  m_vida.fAlTap(grupo, [this](const platform::TapEvent&) {
    platform::Engine& e = core::plataforma();
    peticion = fPeticionConcurso(e.system().deviceId(e.files()));
    fDestructor();
    return true;
  });
}

void cFinJuego::fDestructor() {
  if (m_cerrado) return;
  m_cerrado = true;
  m_vida.fCallar(grupo);
  fPonerEnMenu(cMenu::nuevo(false));
  grupo->removeSelf();
}

}  // namespace menus
