/*
 * Shows the stored total record as three large figures whose colour moves on every frame. nuevo
 * mounts the screen, registers the frame handler that recolours the figures, then fills in the
 * texts; fAlSalir takes that handler off again. The handler finds the figures by row number, so
 * kFiguras and the row list in fCargaInicial have to agree.
 */
#include "menus/cRecord.hpp"

#include "core/cIO.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

/// The rows of the figures among the screen's texts.
constexpr std::size_t kFiguras[] = {2, 4, 6};

}  // namespace

// From 250, green and blue reach 100 after 50 frames, when red is only at 200; the turn then
// brings all three back to 250 together, so red swings between 200 and 250.
core::RGB CicloRecord::fPaso() {
  r += direccion;
  v += 3 * direccion;
  a += 3 * direccion;
  const auto enBorde = [](int c) { return c == 100 || c == 250; };
  if (enBorde(r) || enBorde(v) || enBorde(a)) direccion = -direccion;
  return {static_cast<double>(r), static_cast<double>(v), static_cast<double>(a)};
}

cRecord::cRecord(std::shared_ptr<core::cGraficos> s)
    : PantallaAnterior("[-] fEliminarObjeto: OK [ Instacia Record Eliminada ]", std::move(s)) {}

std::shared_ptr<cRecord> cRecord::nuevo(std::shared_ptr<core::cGraficos> sprites, const std::string&) {
  auto s = std::make_shared<cRecord>(std::move(sprites));
  s->fMontar();
  s->m_ciclo = s->m_vida.fCadaFrame([t = s.get()] {
    const core::RGB c = t->colores.fPaso();
    for (std::size_t i : kFiguras)
      if (auto texto = std::dynamic_pointer_cast<platform::Text>(t->textos[i].textos->child(2)))
        texto->setTextColor(c.r, c.g, c.b, 255);
  });
  s->fCargaInicial();
  core::plataforma().log().line("[+] cRecord.new: OK [ Pantalla Record Cargada ]");
  return s;
}

void cRecord::fCargaInicial() {
  // The figures are the columns of the total record: the card records have no file per difficulty.
  const core::cIO::Records leidos = core::cIO::fPuntuacion("total", std::nullopt);
  // A record with fewer than three columns shows "0" for those it lacks.
  for (std::size_t i = 0; i < records.size(); ++i)
    records[i] = i < leidos.despues.size() ? leidos.despues[i] : "0";

  core::plataforma().audio().setChannelVolume(1, 1);
  const bool en = fEnIngles();
  // Rows count from 0: the figures are rows 2, 4 and 6, as in kFiguras, so a row added above them
  // would shift the colouring onto the wrong texts.
  fFilas(
      {
          {en ? "Your Record!" : "¡Tu Record!", 0, -10, 50},
          {en ? "easy.." : "facil..", 0, 65, 25},
          {records[0], 0, 65, 80},
          {"normal..", 0, 165, 25},
          {records[1], 0, 165, 80},
          {en ? "hard.." : "dificil..", 0, 265, 25},
          {records[2], 0, 265, 80},
          {en ? "Do you only are able to do this?" : "¿Solo eres capaz de conseguir esto?", 0, 380, 25},
          {en ? "Push screen to return to Menu..." : "Pulsa la pantalla para volver al Menú...", 0, 420, 25},
      },
      true);
}

void cRecord::fAlSalir() {
  core::plataforma().removeFrameHandler(m_ciclo);
}

}  // namespace menus
