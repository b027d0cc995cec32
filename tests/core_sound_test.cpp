// The sound bank and playback, over the generated sounds: every entry names its file and every event
// sound is loaded when the bank is filled, a list plays each member with the same chance, the two
// options decide what may play, and the play options a caller gives reach the mixer.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Globals.hpp"
#include "core/cSonidos.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace core {
namespace {

/// The play options every looping caller gives: repeat without end, on a channel the mixer picks.
cAudio::Opciones sinFin() {
  // The channel is left unset, so a loop started while another one sounds takes a channel of its
  // own instead of cutting it off.
  cAudio::Opciones o;
  o.loops = -1;
  return o;
}

/// The bank filled over the generated sounds, as start-up fills it.
class Banco : public framework_rig::Marco {
 public:
  // The base is built first, so a test that declares a Banco starts with the bank already filled
  // and can read it at once.
  Banco() { fConSonidos(); }

  // A view into the bank that the globals hold, not a copy: what a test writes through G() is seen
  // here too.
  const BancoSonidos& banco() const { return *G().sonidosRef->sonidos; }
  platform::Audio& audio() { return rig.engine().audio(); }
  /// What every busy channel plays, by file name.
  std::vector<std::string> sonando() {
    std::vector<std::string> r;
    // Channels are numbered from 1 up to and including kChannels. A sound busy on two channels is
    // listed twice, so the size of the result is the number of busy channels.
    for (int n = 1; n <= platform::Audio::kChannels; ++n)
      if (audio().inspect(n).busy) r.push_back(audio().inspect(n).sound);
    return r;
  }
  // Looks for a part of a line, so a caller can search for a bare file name without knowing the
  // wording around it.
  bool mencionado(const std::string& texto) const {
    for (const auto& l : rig.log())
      if (l.find(texto) != std::string::npos) return true;
    return false;
  }
};

TEST(cSonidos, EveryEventSoundIsLoadedWhenTheBankIsFilled) {
  Banco b;
  const BancoSonidos& s = b.banco();
  // Each row ties a file name to the address of the member that must hold it, so a member filled
  // from the wrong file fails by name. The two do not always match in wording: `pez` comes from
  // correr-pez-coletazo.mp3 and `bv_caida_gorra`, under correr, from a pesca file.
  const std::pair<const char*, const Efecto*> kEfectos[] = {
      {"general-bv_colision.mp3", &s.general.bv_colision},
      {"general-bv_humillo.mp3", &s.general.bv_humillo},
      {"bv-ups.mp3", &s.general.bv_ups},
      {"general-fin_fase.mp3", &s.general.fin_fase},
      {"general-wawawa.mp3", &s.general.wawawa},
      {"correr-burro.mp3", &s.correr.burro},
      {"correr-castillo_arena.mp3", &s.correr.castillo_arena},
      {"correr-vaca.mp3", &s.correr.vaca},
      {"correr-pez-coletazo.mp3", &s.correr.pez},
      {"correr-preso_colision.mp3", &s.correr.preso_colision},
      {"correr-preso_risa.mp3", &s.correr.preso_risa},
      {"correr-tuberia_gorgoteo.mp3", &s.correr.tuberia_gorgoteo},
      {"correr-pulpo_ataque.mp3", &s.correr.pulpo},
      {"correr-salto.mp3", &s.correr.salto},
      {"correr-salto_doble.mp3", &s.correr.salto_doble},
      {"correr-bv_salpicon.mp3", &s.correr.bv_salpicon},
      {"pesca-caida_gorra.mp3", &s.correr.bv_caida_gorra},
      {"correr-bv_frenazo.mp3", &s.correr.bv_frenazo},
      {"correr-bv_caida_suelo.mp3", &s.correr.bv_caida_suelo},
      {"correr-bv_caida_agujero.mp3", &s.correr.bv_caida_agujero},
      {"cohete_contador_error.mp3", &s.cohete.contador_error},
      {"cohete-mecha.mp3", &s.cohete.mecha},
      {"cohete-explosion.mp3", &s.cohete.explosion},
      {"cohete-fallo_vuelo_corto.mp3", &s.cohete.vuelo_corto},
      {"cohete-fallo_vuelo_largo.mp3", &s.cohete.vuelo_largo},
      {"cohete-salpicon.mp3", &s.cohete.salpicon},
      {"cohete-avion.wav", &s.cohete.avion},
      {"menu-click.mp3", &s.menus.click},
      {"menus-boton_grande.mp3", &s.menus.volver},
      {"menus-nivel.mp3", &s.menus.vineta},
      {"menu-popup_abrir.mp3", &s.menus.popup_abrir},
      {"menu-popup_cerrar.mp3", &s.menus.popup_cerrar},
  };
  struct Lista {
    const char* prefijo;
    int n;
    const ListaEfectos* lista;
  };
  const Lista kListas[] = {
      {"general-moneda_", 3, &s.general.moneda},       {"correr-poli_", 4, &s.correr.poli},
      {"correr-bv_paso_duro_", 8, &s.pasos.duro},      {"correr-bv_paso_blando_", 5, &s.pasos.blando},
      {"correr-bv_paso_arena_", 5, &s.pasos.arena},    {"cohete-salida_", 2, &s.cohete.salida},
      {"cohete-grito_pato_", 2, &s.cohete.grito_pato}, {"menu-on_off_", 2, &s.menus.on_off},
  };
  int cargados = 0;
  // ASSERT_TRUE inside a lambda leaves only the lambda. An absent sound therefore skips its own
  // checks and is not counted, while the loops below go on to the next one; the total at the end
  // then falls short as well.
  const auto cargado = [&](const Efecto& e, const std::string& archivo) {
    ASSERT_TRUE(e) << archivo;
    EXPECT_EQ(e->name(), archivo);
    EXPECT_GT(e->duration(), 0) << archivo << " is decoded, not only named";
    ++cargados;
  };
  for (const auto& [archivo, efecto] : kEfectos) cargado(*efecto, archivo);
  for (const auto& l : kListas) {
    SCOPED_TRACE(l.prefijo);
    // Has to stop the test on a wrong size, because the next line indexes the list up to n - 1.
    ASSERT_EQ(static_cast<int>(l.lista->size()), l.n);
    // Members count from 0 and files from 1: member 0 of `general.moneda` must come from
    // general-moneda_1.mp3.
    for (int i = 0; i < l.n; ++i) cargado((*l.lista)[i], l.prefijo + std::to_string(i + 1) + ".mp3");
  }
  // 32 single sounds plus 3 + 4 + 8 + 5 + 5 + 2 + 2 + 2 = 31 list members. A row added above
  // changes this number.
  EXPECT_EQ(cargados, 63);
  EXPECT_FALSE(b.mencionado("[-] Sound not available"));
  // Compares the whole log, so one extra line of any kind while filling fails here.
  EXPECT_EQ(b.rig.log(), std::vector<std::string>{"[+] Carga Sonidos: OK"});
  EXPECT_TRUE(b.sonando().empty()) << "filling the bank plays nothing";
}

TEST(cSonidos, MusicAndLoopsAreOnlyNamed) {
  Banco b;
  const BancoSonidos& s = b.banco();
  // These members hold a file name and no decoded sound; the name is handed to fReproducirSonido
  // when the loop is wanted.
  const std::pair<const char*, const Archivo*> kArchivos[] = {
      {"pesca-ambiente.mp3", &s.ambientes.pesca},
      {"helicoptero-ambiente.mp3", &s.ambientes.helicoptero},
      {"lago-ambiente.mp3", &s.ambientes.lago},
      {"musica-principal.mp3", &s.ambientes.principal},
      {"musica-principal_rapida.mp3", &s.ambientes.principal_rapido},
      {"caza-ambiente.mp3", &s.ambientes.caza},
      {"aire_puro-ambiente.mp3", &s.ambientes.aire_puro},
      {"rebobinar.wav", &s.general.rebobinar},
      {"correr-perro_corriendo.wav", &s.correr.perro_corriendo},
      {"aire_puro-patos.wav", &s.correr.patos},
      {"correr-robot.wav", &s.correr.robot},
      {"cohete-contador_angulo.wav", &s.cohete.contador_angulo},
      {"cohete-contador_potencia.wav", &s.cohete.contador_potencia},
      {"cohete-volar_lento.wav", &s.cohete.volar_lento},
      {"cohete-volar_rapido.wav", &s.cohete.volar_rapido},
  };
  for (const auto& [archivo, nombre] : kArchivos) EXPECT_EQ(*nombre, archivo);
  // Pins the length of the table above, so adding or dropping a row means changing this number
  // too.
  EXPECT_EQ(std::size(kArchivos), 15u);
}

TEST(cSonidos, TheChannelSlotsStartEmptyAndKeepWhatAMatchLeaves) {
  Banco b;
  const BancoSonidos& s = b.banco();
  for (const auto* hueco : {&s.ost, &s.ost2, &s.rebobionado, &s.contador_1, &s.contador_2})
    EXPECT_FALSE(*hueco);
  EXPECT_FALSE(G().ost) << "the menu music's slot is another one";

  // The same bank as `s`, reached without the const of banco(), because the slot has to be
  // written.
  BancoSonidos& escrito = *G().sonidosRef->sonidos;
  escrito.ost = cAudio::fReproducirSonido(s.ambientes.principal_rapido, sinFin(), true);
  ASSERT_TRUE(escrito.ost);
  // The stop is followed by one frame, so anything the engine does about a stopped sound has had
  // its turn before the slot is read. A filled slot is thus no sign that its sound still plays.
  b.audio().stop(escrito.ost);
  b.rig.step();
  EXPECT_TRUE(escrito.ost) << "the number stays after its sound has stopped";
  EXPECT_FALSE(G().ost);
}

TEST(cSonidosAudio, AListPlaysEachMemberWithTheSameChance) {
  Banco b;
  struct Caso {
    const char* why;
    const ListaEfectos* lista;
  };
  const Caso kCasos[] = {
      {"two members", &b.banco().menus.on_off},
      {"four members", &b.banco().correr.poli},
      {"eight members", &b.banco().pasos.duro},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    const int n = static_cast<int>(c.lista->size());
    // The number of draws grows with the list, so the expected count per member stays 800: 1600
    // draws for two members, 6400 for eight.
    const int veces = 800 * n;
    std::map<std::string, int> cuenta;
    int repetidos = 0;
    std::string anterior;
    for (int i = 0; i < veces; ++i) {
      cAudio::fReproducirEfecto(*c.lista, true, true);
      const auto suena = b.sonando();
      // Also guards the reads of suena[0] below. It holds only because each round ends with
      // stopAll, which leaves no sound of the round before on another channel.
      ASSERT_EQ(suena.size(), 1u) << "one member, and only one, plays";
      ++cuenta[suena[0]];
      // On the first round `anterior` is still empty and matches no file name, so nothing is
      // counted as a repeat.
      repetidos += suena[0] == anterior ? 1 : 0;
      anterior = suena[0];
      b.audio().stopAll();
    }
    // The map has a key only for a member that was drawn, so n keys mean that none was left out.
    ASSERT_EQ(static_cast<int>(cuenta.size()), n) << "every member comes up";
    for (const auto& [nombre, veces_] : cuenta) {
      SCOPED_TRACE(nombre);
      // With even, independent draws the spread for eight members is the square root of 6400 x 1/8
      // x 7/8, about 26, so 110 is over four times that. A narrower margin would fail now and then
      // by chance alone.
      EXPECT_NEAR(veces_, 800, 110);
    }
    EXPECT_GT(repetidos, 0) << "the same member may come twice in a row";
  }
}

TEST(cSonidosAudio, TheOptionsDecideWhatMayPlay) {
  // `musica` and `sonidos` are the options set; the three flags after them are what must then be
  // heard.
  struct Caso {
    const char* why;
    bool musica, sonidos;
    bool efecto, sonido, musicaSuena;
  };
  const Caso kCasos[] = {
      {"both on: everything plays", true, true, true, true, true},
      {"effects off: only what is asked for as music", true, false, false, false, true},
      {"music off: every effect and every sound, no music", false, true, true, true, false},
      {"both off: nothing", false, false, false, false, false},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    // A new rig for each row, so a loop left playing by one row is not counted in the next. The
    // options are set after the bank is filled, so they bear on playback alone.
    Banco b;
    G().musica = c.musica;
    G().sonidos = c.sonidos;
    const BancoSonidos& s = b.banco();

    cAudio::fReproducirEfecto(s.menus.click);
    // One single sound and one member drawn from a list, hence two busy channels or none.
    cAudio::fReproducirEfecto(s.general.moneda, true, true);
    EXPECT_EQ(b.sonando().size(), c.efecto ? 2u : 0u) << "event sounds";
    b.audio().stopAll();

    // The last argument picks the option that is asked: false goes by `sonidos`, true by `musica`.
    // With only music on, this call gives an empty channel and the two below give a real one.
    const auto rebobinar = cAudio::fReproducirSonido(s.general.rebobinar, sinFin(), false);
    EXPECT_EQ(static_cast<bool>(rebobinar), c.sonido) << "a looping sound";
    const auto ost = cAudio::fReproducirSonido(s.ambientes.principal, sinFin(), true);
    EXPECT_EQ(static_cast<bool>(ost), c.musicaSuena) << "music";
    const auto contador = cAudio::fReproducirSonido(s.cohete.contador_potencia, sinFin(), true);
    EXPECT_EQ(static_cast<bool>(contador), c.musicaSuena) << "a gauge loop is asked for as music";
    // Both on gives 1 + 2 = 3 channels, effects off 0 + 2, music off 1 + 0.
    EXPECT_EQ(b.sonando().size(), (c.sonido ? 1u : 0u) + (c.musicaSuena ? 2u : 0u));

    // A file that is not there says so when it is loaded: with its option off it is not even loaded.
    cAudio::fReproducirSonido("no-hay-tal.wav", {}, false);
    cAudio::fReproducirSonido("tampoco-hay.wav", {}, true);
    EXPECT_EQ(b.mencionado("no-hay-tal.wav"), c.sonidos);
    EXPECT_EQ(b.mencionado("tampoco-hay.wav"), c.musica);
  }
}

TEST(cSonidosAudio, ThePlayOptionsGivenReachTheMixer) {
  // A field left empty is passed on empty, so the row shows what the mixer does by itself.
  struct Caso {
    const char* why;
    std::optional<int> channel, loops;
    std::optional<double> duration, fadein;
    int pasos;     // in lengths of the sound, plus a few frames
    int canal;     // 0: whichever
    int vueltas;   // as the mixer keeps them
    bool sonando;  // after the steps
    bool avisa;    // with a completion call
  };
  const Caso kCasos[] = {
      {"nothing given: once, on the lowest free channel", {}, {}, {}, {}, 1, 1, 0, false, false},
      {"the channel asked for", 7, {}, {}, {}, 0, 7, 0, true, false},
      {"loops for ever", {}, -1, {}, {}, 5, 0, -1, true, false},
      {"a duration cuts even an endless loop", {}, -1, 100, {}, 0, 0, -1, false, false},
      {"a fade-in and a completion call at the end", {}, {}, {}, 50, 1, 0, 0, false, true},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Banco b;
    const double duracion = b.banco().menus.click->duration();
    ASSERT_GT(duracion, 0);
    // At 30 frames a second, a 250 ms sound takes 7.5 frames, cut to 7; five lengths are then 35 +
    // 4 = 39 steps. The 4 make up for the cut in a single length and, alone, last 133 ms, enough
    // to pass the 100 ms duration.
    const int cuadros = c.pasos * static_cast<int>(duracion / (1000.0 / 30)) + 4;  // 100 ms and more
    std::vector<bool> completados;
    cAudio::Opciones o;
    o.channel = c.channel;
    o.loops = c.loops;
    o.duration = c.duration;
    o.fadein = c.fadein;
    if (c.avisa) {
      // Keeps the flag of every call, so the comparison with a single true at the end checks both
      // that it came once and that it reported a sound played to its end.
      o.onComplete = [&](const platform::AudioCompletion& e) { completados.push_back(e.completed); };
      o.owner = b.rig.owner();
    }
    const auto canal = cAudio::fReproducirSonido("menu-click.mp3", o, false);
    ASSERT_TRUE(canal);
    // With `canal` at 0 the number is compared with itself and any channel passes. The first row
    // can ask for 1 because filling the bank leaves every channel free.
    EXPECT_EQ(canal.number, c.canal ? c.canal : canal.number);
    EXPECT_EQ(b.audio().inspect(canal.number).loops, c.vueltas);
    EXPECT_EQ(b.audio().inspect(canal.number).sound, "menu-click.mp3");
    // Tests whether a duration was given, not its value. The row with only a channel has neither
    // steps nor duration, so it takes one frame and must still be playing.
    b.rig.step(c.pasos || o.duration ? cuadros : 1);
    EXPECT_EQ(b.audio().isPlaying(canal), c.sonando);
    EXPECT_EQ(completados, c.avisa ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST(cSonidosAudio, AnEventSoundPlaysWithoutChannelOrOptions) {
  Banco b;
  G().musica = false;  // the music option has no say over event sounds
  cAudio::fReproducirEfecto(b.banco().general.fin_fase, true, false);
  ASSERT_EQ(b.sonando(), std::vector<std::string>{"general-fin_fase.mp3"});
  // Channel 1 is the lowest free one, and 0 loops means no repeat after the first pass.
  EXPECT_EQ(b.audio().inspect(1).loops, 0);
  // Cutting to whole frames loses less than one, so 2 more are enough to pass the end of the
  // sound.
  b.rig.step(static_cast<int>(b.banco().general.fin_fase->duration() / (1000.0 / 30)) + 2);
  EXPECT_TRUE(b.sonando().empty()) << "it plays once and frees its channel";
}

}  // namespace
}  // namespace core
