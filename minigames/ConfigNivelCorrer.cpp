/*
 * Supplies the runner's level rows and builds the parallax planes of rows 1 and 3. The rows and
 * the common keys are static tables built on first use and handed out by reference, and the sound
 * lookups turn a row's text keys into entries of the bank. The plane builders stack up: fSimple
 * makes a piece, fElementos a list of pieces, fTabla a plane's table, and fPlanosCorrer sets those
 * tables among plain images. fMuroCarcel makes the one compound piece, which row 3 wraps in a
 * table of its own.
 */
#include "minigames/ConfigNivelCorrer.hpp"

namespace minigames {

// Each row is filled by position, so its values must keep the order of FilaCorrer's fields; a
// field added in the middle shifts everything after it. The sign's offset is relative: 20 in row 1
// puts it at -80, and -60 in row 2 at -160. The last number before the keys is the card, so row 1
// belongs to card 3 and row 3 to card 1.
const std::vector<FilaCorrer>& fConfigNivelCorrer() {
  // clang-format off
  static const std::vector<FilaCorrer> filas = {
      {1, "correr_1", "ESCAPA DEL PULPITO!", 20, false, "dura", nullptr, nullptr, "nivel_1_bruvelo",
       390, 340, 5, 5, "pulpo", -100, 170, "pesca", nullptr,
       false, {true, 0.1, "bv_caida_gorra"}, 3,
       {"bruvelo1", "obstaculos1", "suelo1", "pez", "pescador", "pulpo", "pulpo_agua", "agua_basura",
        "salpicadura"}},
      {2, "correr_2", "LOS PATOSSSSS!", -60, true, "blanda", "sombraBlanda", nullptr, "nivel_3_bruvelo",
       370, 335, 5, 5, "patosGrandes", 25, 250, "aire_puro", "patos",
       false, {true, 0.1, "bv_ups"}, 0,
       {"bruvelo3", "sombra_blanda", "obstaculos3", "obstaculos1", "vaca_burro", "patos_grande"}},
      {3, "correr_3", "QUE NO TE PILLE!!!", -40, true, "blanda", "sombraBlanda", "sombraBlanda",
       "nivel_5_bruvelo", 325, 335, 5, 5, "policia", 25, 380, "aire_puro", nullptr,
       true, {true, 0.5, nullptr}, 1,
       {"bruvelo5", "sombra_blanda", "obstaculos5", "obstaculos4", "obstaculos3", "obstaculos1", "vaca_burro",
        "policia"}},
      {4, "correr_4", "CHUCHO!!!!", 20, true, "arena", "sombraBlanda", "sombraBlanda", "nivel_7_bruvelo",
       325, 280, 5, 5, "nivel_7_obstaculos_decorativos", 75, 420, "playa", nullptr,
       false, {false, 0.5, nullptr}, 0,
       {"bruvelo7", "sombra_blanda", "obstaculos7", "arena"}},
      {5, "correr_5", "NO ESTOY LOCOOOO!!", -40, true, "dura", "sombraDura", "sombraDura", "nivel_9_bruvelo",
       325, 370, 5, 5, "robot", 75, 375, "calle", "robot",
       false, {false, 0.1, nullptr}, 0,
       {"bruvelo9", "sombra_dura", "obstaculos9", "obstaculos4", "robot"}},
  };
  // clang-format on
  return filas;
}

// Matches on the row's own number, not its place in the table. The pointer leads into the static
// table, so it stays valid after the call and must not be deleted.
const FilaCorrer* fFilaCorrer(int fila) {
  for (const FilaCorrer& f : fConfigNivelCorrer())
    if (f.fila == fila) return &f;
  // Numbers outside the table, such as 0 or 6, end here, so the result needs a check before use.
  return nullptr;
}

const std::vector<std::string>& fClavesComunesCorrer() {
  static const std::vector<std::string> claves = {"varios", "separador", "explosion", "abejas",
                                                  "nubes",  "periodico", "moneda"};
  return claves;
}

// Rows 1 to 3 find their loop here; "playa" and "calle" of rows 4 and 5 match no case and give
// nothing.
std::optional<core::Archivo> fAmbiente(const core::BancoSonidos& banco, const std::string& clave) {
  const auto& a = banco.ambientes;
  if (clave == "pesca") return a.pesca;
  if (clave == "aire_puro") return a.aire_puro;
  return std::nullopt;
}

// The key becomes a std::string, which cannot be built from a null pointer: rows 1, 3 and 4 have
// no enemy loop, so their null must be caught before the call.
std::optional<core::Archivo> fBucleEnemigo(const core::BancoSonidos& banco, const std::string& clave) {
  if (clave == "patos") return banco.correr.patos;
  if (clave == "robot") return banco.correr.robot;
  return std::nullopt;
}

// Rows 3 to 5 carry a null splash key, which must likewise be caught before it is turned into a
// string. An unknown key gives a null effect.
core::Efecto fSonidoSalpicadura(const core::BancoSonidos& banco, const std::string& clave) {
  if (clave == "bv_caida_gorra") return banco.correr.bv_caida_gorra;
  if (clave == "bv_ups") return banco.general.bv_ups;
  return nullptr;
}

namespace {

using Parte = gameplay::PiezaPlano::Parte;

// forma holds either one sequence name or a list of parts; the explicit std::string picks the
// first kind.
gameplay::PiezaPlano fSimple(const char* secuencia, double escala) {
  gameplay::PiezaPlano p;
  p.forma = std::string(secuencia);
  p.escala = escala;
  return p;
}

// espera takes either a fixed number or a Rango with two limits, and is passed on as it comes.
gameplay::TablaPlano fTabla(platform::SetPtr clase, std::variant<double, gameplay::TablaPlano::Rango> espera,
                            double desfase, std::vector<gameplay::PiezaPlano> piezas) {
  gameplay::TablaPlano t;
  t.clase = std::move(clase);
  t.espera = espera;
  t.desfase = desfase;
  t.piezas = std::move(piezas);
  return t;
}

/// The distant ducks, the second plane of both rows.
gameplay::TablaPlano fPatosLejanos(const core::TablaSprites& s) {
  return fTabla(s["nubes"], 1.0, 5, {fSimple("patos_lejanos", 1)});
}

// Order and repeats are kept as written: a sequence listed four times, as "agua2" is in row 1,
// becomes four separate pieces.
std::vector<gameplay::PiezaPlano> fElementos(std::initializer_list<std::pair<const char*, double>> lista) {
  std::vector<gameplay::PiezaPlano> r;
  for (const auto& [secuencia, escala] : lista) r.push_back(fSimple(secuencia, escala));
  return r;
}

}  // namespace

// The parts are listed from the left end of the wall to the right, and the order of the calls
// below is the order of the list. Moving a decoration past a centro call therefore changes which
// wall piece it follows.
gameplay::PiezaPlano fMuroCarcel(const core::TablaSprites& sprites) {
  const platform::SetPtr set4 = sprites["nivel_4_obstaculos_decorativos"];
  std::vector<Parte> partes;
  // A wall piece chains on from the previous one's right edge; a decoration is drawn over the wall
  // without moving the chain's end. Parts without a set of their own use the plane's.
  auto muro = [&](const char* secuencia, double x) {
    // The false marks a chained piece. With neither set nor scale of its own, it takes the set of
    // the plane it is used in, so the wall only works in a table over the set that has the
    // "carcel" sequences.
    partes.push_back(Parte{secuencia, x, 0, false, nullptr, {}});
  };
  // Each middle piece is set back 64 from the edge it chains on to, so centro(3) adds three pieces
  // with the same overlap.
  auto centro = [&](int veces) {
    for (int i = 0; i < veces; ++i) muro("carcel_centro", -64);
  };
  // The true marks a decoration. deSet4 chooses the row 4 set instead of the plane's, and a scale
  // is stored only when one is given.
  auto fijo = [&](const char* secuencia, double x, double y, bool deSet4 = false,
                  std::optional<double> escala = std::nullopt) {
    partes.push_back(Parte{secuencia, x, y, true, deSet4 ? set4 : nullptr, escala});
  };
  constexpr bool k4 = true;
  fijo("gato1", -65, 100, k4);
  muro("carcel_izquierda", 0);
  centro(2);
  fijo("seto", -40, 125);
  centro(2);
  fijo("ventana_carcel1", -100, 10);
  centro(3);
  fijo("poster2", -64, -40, k4);
  centro(1);
  fijo("poster1", -30, -40, k4);
  fijo("seto", -130, 125);
  centro(1);
  fijo("ventana_carcel2", -100, 0);
  centro(1);
  fijo("cubo_basura", -30, 140, k4, 0.7);
  centro(1);
  // The cans belong to the plane's set, so false is spelled out here only to reach the scale
  // argument after it.
  fijo("lata", -100, 160, false, 0.7);
  fijo("lata", -80, 175, false, 0.68);
  centro(1);
  fijo("poster2", 0, -10, k4);
  centro(1);
  fijo("gato2", 0, 150, k4);
  centro(2);
  fijo("ventana_carcel1", -100, 10);
  fijo("raton1", 0, 175, k4);
  centro(2);
  fijo("seto", -130, 125);
  centro(1);
  fijo("ventana_carcel3", -100, 0);
  centro(3);
  fijo("poster2", 0, -20, k4);
  centro(1);
  fijo("seto", -100, 125);
  centro(3);
  fijo("ventana_carcel1", -100, 10);
  fijo("lata", 0, 165, false, 0.68);
  fijo("lata", 30, 170, false, 0.69);
  centro(1);
  fijo("lata", 0, 160, false, 0.68);
  centro(1);
  fijo("ventana_carcel3", -100, 0);
  centro(2);
  fijo("cubo_basura", -30, 140, k4, 0.7);
  centro(1);
  fijo("ventana_carcel2", -100, 5);
  centro(3);
  fijo("seto", -130, 125);
  centro(3);
  fijo("ventana_carcel1", -100, 10);
  centro(1);
  fijo("raton2", 10, 175, k4);
  centro(3);
  fijo("ventana_carcel2", -100, 0);
  centro(2);
  // The right end is set back 64 like the middle pieces, while the left end starts the chain at 0.
  muro("carcel_derecha", -64);

  gameplay::PiezaPlano muroCarcel;
  muroCarcel.forma = std::move(partes);
  muroCarcel.escala = 1;
  return muroCarcel;
}

// The order of each list is the stacking order, and the final true marks the ground, which both
// rows keep last. Only the sets named here are read, so they must be loaded before the call.
std::vector<PlanoCorrer> fPlanosCorrer(int fila, const core::TablaSprites& s) {
  const std::string papel = "texturaPapel_peque.jpg", suelo = "fondo_frontal_1.png";
  if (fila == 1) {
    return {
        {papel, 5, 10},
        {fPatosLejanos(s), 16, 2},
        {std::string("scroll_nivel_1_1.png"), 25, 10},
        {std::string("scroll_nivel_1_2.png"), 40, 15},
        {fTabla(s["agua_basuras"], 60.0, 10,
                fElementos({{"agua2", 0.75},
                            {"agua1", 0.75},
                            {"pato", 0.75},
                            {"botella", 0.75},
                            {"agua2", 0.75},
                            {"agua1", 0.75},
                            {"agua2", 0.75},
                            {"agua2", 0.75}})),
         55, 17},
        {fTabla(s["agua_basuras"], 30.0, 0,
                fElementos({{"agua1", 1}, {"agua2", 1}, {"pato", 1}, {"botella", 1}})),
         65, 23},
        {suelo, 90, 100, true},
    };
  }
  if (fila == 3) {
    const platform::SetPtr set5 = s["nivel_5_obstaculos_decorativos"];
    // The table's set is the row 5 one; the wall's row 4 decorations carry their own set inside
    // the piece.
    gameplay::TablaPlano muro = fTabla(set5, 0.0, 0, {fMuroCarcel(s)});
    // The wall is a single long piece, and this is the only table here that sets veces.
    muro.veces = 1;
    gameplay::TablaPlano arboles = fTabla(set5, gameplay::TablaPlano::Rango{15, 22}, 0,
                                          fElementos({{"arbol1", 1}, {"arbol2", 1}, {"arbol3", 1}}));
    // Trees and grass get a separate first wait, 175 and 170, apart from the range used by the
    // table.
    arboles.esperaInicial = 175;
    gameplay::TablaPlano hierbas = fTabla(set5, gameplay::TablaPlano::Rango{20, 60}, 10,
                                          fElementos({{"hierbajo2_1", 0.5},
                                                      {"hierbajo2_2", 0.5},
                                                      {"hierbajo2_3", 0.5},
                                                      {"hierbajo2_2", 0.4},
                                                      {"seto_pequeno1", 0.9},
                                                      {"seto_pequeno2", 0.9},
                                                      {"seto_pequeno2", 0.9},
                                                      {"lata", 0.75},
                                                      {"lata", 0.75},
                                                      {"bolsa", 0.7}}));
    hierbas.esperaInicial = 170;
    // The backdrop, the wall and the trees share speed 50, so changing one alone would make them
    // slide against each other. The grass at 55 and the ground at 100 go faster.
    return {
        {papel, 5, 10},
        {fPatosLejanos(s), 16, 2},
        {std::string("scroll_nivel_5_1.png"), 30, 50},
        {std::move(muro), 31, 50},
        {std::move(arboles), 25, 50},
        {std::move(hierbas), 55, 55},
        {suelo, 90, 100, true},
    };
  }
  // Rows 2, 4 and 5, like any unknown number, get an empty list.
  return {};
}

}  // namespace minigames
