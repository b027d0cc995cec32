/*
 * Shows the result of a finished game and updates the level's record. `nuevo` mounts the base
 * screen, then `fCargaInicial` writes the text rows and, if a level is selected, asks
 * `fNuevoRecord` to store the score and compare it with the earlier one. The answer decides
 * whether one more line appears.
 */
#include "menus/cFin.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

std::string fMotivo(const std::string& motivo) {
  const bool en = fEnIngles();
  if (motivo == "conejo") return en ? "You lost all bunnyes!" : "¡Has perdido todos tus conejitos!";
  if (motivo == "tiempo") return en ? "Time out!" : "¡Se acabo el tiempo!";
  return "";
}

}  // namespace

bool fNuevoRecord(const std::string& clave, double puntuacion) {
  const std::string& dificultad = core::G().dificultad;
  // Just the current difficulty's slot gets the score; a difficulty that is neither "facil" nor
  // "dificil" counts as medium, here and in the column choice below.
  core::cIO::Puntos p{0, 0, 0};
  if (dificultad == "facil")
    p.facil = puntuacion;
  else if (dificultad == "dificil")
    p.dificil = puntuacion;
  else
    p.medio = puntuacion;
  const core::cIO::Records r = core::cIO::fPuntuacion(clave, p);
  if (r.despues.empty()) return false;  // no record file of that name
  // With no earlier record, a score of 0 is not announced as a new one.
  if (!r.antes) return puntuacion > 0;
  // The columns must keep the order easy, medium, hard. With "dificil", earlier fields 10, 20, 30
  // and a score of 35, column 2 gives 30 and the answer is true; a score of 30 only ties and gives
  // false.
  const std::size_t columna = dificultad == "facil" ? 0 : dificultad == "dificil" ? 2 : 1;
  // A field that holds no number holds no record; it is read as the record's own update reads it.
  const auto antes = columna < r.antes->size() ? core::cIO::fNumero((*r.antes)[columna]) : std::nullopt;
  return antes.value_or(0) < puntuacion;
}

cFin::cFin(std::shared_ptr<core::cGraficos> s)
    : PantallaAnterior("[-] fEliminarObjeto: OK [ Instacia Fin Eliminada ]", std::move(s)) {}

std::shared_ptr<cFin> cFin::nuevo(std::shared_ptr<core::cGraficos> sprites, const std::string& motivo) {
  auto s = std::make_shared<cFin>(std::move(sprites));
  s->fMontar();
  s->fCargaInicial(motivo);
  core::plataforma().log().line("[+] cFin.new: OK [ Pantalla Fin Cargada ]");
  return s;
}

void cFin::fCargaInicial(const std::string& motivo) {
  const core::Globals& g = core::G();
  core::plataforma().audio().setChannelVolume(1, 1);
  const bool en = fEnIngles();
  const std::string puntuacion = core::fNumeroTexto(g.puntuacion);
  fFilas(
      {
          {"Game Over", 0, 0, 50},
          {fMotivo(motivo), 0, 90, 30},
          {en ? "Final score:" : "Puntuación final:", 0, 150, 30},
          {puntuacion, 0, 230, 75},
          {en ? "Push screen to return to Menu..." : "Pulsa la pantalla para volver al Menú...", 0, 400, 25},
      },
      true);
  // Without a level there is no record to keep.
  if (!g.nivelSelFijo) return;
  nuevoRecord = fNuevoRecord(*g.nivelSelFijo, g.puntuacion);
  // The line sits at y 340, between the score at 230 and the prompt at 400. The explicit
  // `std::string` is needed because two character literals cannot be joined with +.
  if (nuevoRecord) fTexto({std::string(en ? "New" : "Nuevo") + " Record!", g.ancho / 2, 340, 30}, true);
}

}  // namespace menus
