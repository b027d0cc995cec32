// Start-up and the globals, the frame-rate overlay and the hole spawner: what start-up sets and logs in
// which order, that it never waits for the network, the overlay's rate and its 30-frame minimum, and
// which holes the spawner picks, how often each kind comes out and how it stops.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Ajustes.hpp"
#include "core/Globals.hpp"
#include "core/Inicio.hpp"
#include "core/Pantallas.hpp"
#include "core/cFps.hpp"
#include "core/cGraficos.hpp"
#include "core/cRandom.hpp"
#include "core/cSonidos.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace core {
namespace {

namespace fs = std::filesystem;
using testing_rig::LoopbackReply;
using testing_rig::LoopbackServer;
using testing_rig::ScopedEnv;
using testing_rig::TestRig;

constexpr const char* kLineaLogo = "[+] cLogo.new: OK [ Pantalla Logo Cargada ]";

// ---- start-up --------------------------------------------------------------------------------------

/// A game about to start: the generated sounds in an asset folder of its own (so its documents folder
/// is its own too), analytics pointed at a loopback server, and a stand-in logo screen that logs the
/// logo screen's line.
class Arranque {
 public:
  // Members are built in declaration order, and each needs the one before: the server's port goes
  // into the endpoint, and the rig comes up once that variable is set. A given port replaces the
  // server's, which still runs but gets no hits.
  explicit Arranque(std::optional<int> puerto = std::nullopt)
      : endpoint(platform::Settings::envName(Ajustes::kAnalyticsEndpoint),
                 "http://127.0.0.1:" + std::to_string(puerto ? *puerto : server.port())),
        rig(sonidos()) {
    // Clears whatever an earlier test left behind. The reset keeps the engine pointer, so it is
    // nulled separately; a test that then finds it set knows that fInicio did it.
    fReiniciarGlobales();
    G().engine = nullptr;
    m_logo = pantallas().cLogo;
    // The factory is swapped for the length of one test. Its line goes to the platform log, so its
    // position there shows when start-up builds the screen.
    pantallas().cLogo = [] {
      plataforma().log().line(kLineaLogo);
      return std::make_shared<Objeto>();
    };
    // Lines logged while the rig came up are dropped, so tests can compare the whole log with what
    // fInicio wrote.
    rig.engine().log().clear();
  }
  ~Arranque() {
    // This body runs before the members are destroyed, so the screens and sounds held by the
    // globals are released while the rig still exists. The pointer is nulled last, because the
    // reset keeps it and it would otherwise dangle.
    pantallas().cLogo = m_logo;
    fReiniciarGlobales();
    G().engine = nullptr;
  }

  fs::path documentos() { return rig.engine().files().folder(); }
  // rfind with position 0 can match only at the very start, so this counts the lines that begin
  // with the given text.
  int cuantas(const std::string& inicio) const {
    int n = 0;
    for (const auto& l : rig.log()) n += l.rfind(inicio, 0) == 0 ? 1 : 0;
    return n;
  }

  // Destruction runs in reverse order: the rig goes first, while its folder, its server and the
  // endpoint variable are all still there.
  testing_rig::TempFolder carpeta;
  LoopbackServer server;
  ScopedEnv endpoint;
  TestRig rig;

 private:
  // Runs from the initialiser list, when the folder already exists and the rig does not. It links
  // the built .wav files instead of copying them and returns the folder the rig is to use.
  std::string sonidos() const {
    for (const auto& e : fs::directory_iterator(fs::path(BRUVELO_BINARY_DIR) / "assets"))
      if (e.path().extension() == ".wav") fs::create_symlink(e.path(), carpeta.path() / e.path().filename());
    return carpeta.path().string();
  }
  // The factory that was in place before, put back by the destructor so that later tests get it
  // again.
  std::function<std::shared_ptr<Objeto>()> m_logo;
};

TEST(Inicio, SetsEveryGlobalToItsStartValue) {
  Arranque a;
  // The last field makes the server take the hit without answering, so no analytics line can
  // arrive during the test.
  a.server.route("/__utm.gif", {200, "", true});
  // The options file says otherwise; start-up does not read it.
  testing_rig::writeText(a.documentos() / "opciones.txt", "facil/0/0/0/1/");
  // Each value differs from its start value, so a field that fInicio leaves alone shows up. The
  // difficulty is "dificil" here and "facil" in the file, so the expected "medio" can come from
  // neither.
  G().vidas = 9;
  G().run = true;
  G().dificultad = "dificil";
  G().velocidadSuelo = 18;

  fInicio(a.rig.engine());
  const Globals& g = G();
  EXPECT_EQ(g.engine, &a.rig.engine());
  EXPECT_EQ(g.ancho, 960);
  EXPECT_EQ(g.alto, 640);
  EXPECT_EQ(g.vidas, 3);
  EXPECT_FALSE(g.run);
  EXPECT_EQ(g.fuente, "Arial Black");
  EXPECT_EQ(g.fuente_2, "Brady Bunch Remastered");
  EXPECT_FALSE(g.menu);
  EXPECT_FALSE(g.partida);
  EXPECT_FALSE(g.velocidadSuelo);
  EXPECT_EQ(g.dificultad, "medio");
  EXPECT_TRUE(g.musica);
  EXPECT_TRUE(g.sonidos);
  EXPECT_TRUE(g.vibracion);
  EXPECT_FALSE(g.juegoPasado);
  EXPECT_FALSE(g.ost);
  ASSERT_TRUE(g.sprites);
  EXPECT_TRUE(g.sprites->sprites->empty()) << "no sheet is loaded at start";
  EXPECT_TRUE(g.sprites->sheets.empty());
  ASSERT_TRUE(g.sonidosRef);
  ASSERT_TRUE(g.sonidosRef->sonidos);
  EXPECT_TRUE(g.sonidosRef->sonidos->menus.click) << "event sounds are loaded at start";
  EXPECT_TRUE(g.logo) << "the logo screen is built last";
  // The options file must come through unchanged: start-up neither reads nor rewrites it.
  EXPECT_EQ(testing_rig::readText(a.documentos() / "opciones.txt"), "facil/0/0/0/1/");
}

TEST(Inicio, TheEffectsOptionAndTheSoundBankAreTwoThings) {
  // Checked at compile time: the on/off option and the handle to the bank must keep different
  // types, so one cannot stand in for the other.
  static_assert(!std::is_same_v<decltype(Globals::sonidos), decltype(Globals::sonidosRef)>);
  Arranque a;
  a.server.route("/__utm.gif", {200, "", true});
  fInicio(a.rig.engine());
  // Holding a copy of the handle lets the next check compare identity: the same bank, not an equal
  // one loaded again.
  const auto banco = G().sonidosRef;
  G().sonidos = false;
  EXPECT_EQ(G().sonidosRef, banco) << "switching the effects off leaves the bank in place";
  ASSERT_TRUE(G().sonidosRef->sonidos);
  // The click sound is still loaded at this point, so the silence comes from the option and not
  // from a missing sound.
  cAudio::fReproducirEfecto(G().sonidosRef->sonidos->menus.click);
  EXPECT_FALSE(a.rig.engine().audio().inspect(1).busy) << "while the option is off nothing plays";
}

TEST(Inicio, TheStorePageComesFromTheSettings) {
  struct Caso {
    const char* why;
    std::optional<std::string> entorno;
  };
  const Caso kCasos[] = {
      {"the game's own value", std::nullopt},
      {"a value given from outside", "https://tienda.example/bruvelo-completo"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    // Set before the start-up rig is made, so the value is in place when fInicio runs, and undone
    // at the end of each round.
    ScopedEnv url(platform::Settings::envName(Ajustes::kUrlFull), c.entorno);
    Arranque a;
    a.server.route("/__utm.gif", {200, "", true});
    fInicio(a.rig.engine());
    if (c.entorno) {
      EXPECT_EQ(G()._URL_FULL, *c.entorno);
    } else {
      EXPECT_EQ(G()._URL_FULL.rfind("https://", 0), 0u) << G()._URL_FULL;
    }
  }
}

TEST(Inicio, LogsTheRegistryTheBankAndTheLogoThenTheAnswerLater) {
  struct Caso {
    const char* why;
    std::optional<LoopbackReply> respuesta;  // none: nobody listens
    const char* linea;                       // the analytics line that comes later
  };
  const Caso kCasos[] = {
      {"an answering service", LoopbackReply{200, "ok", false}, "Respuesta Google Analytics: Iniciado ok"},
      {"no network", std::nullopt, "No se ha podido entablar contacto con Google Analytics"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    // The two optionals run opposite ways: a case with a reply passes no port, so the rig's own
    // server is used, while a case without one passes a port that refuses connections.
    Arranque a(c.respuesta ? std::nullopt : std::optional<int>(LoopbackServer::refusedPort()));
    if (c.respuesta) a.server.route("/__utm.gif", *c.respuesta);
    fInicio(a.rig.engine());
    const std::vector<std::string> arranque = {"[+] fCargarSheet: OK [ Carga Spritesheet ]",
                                               "[+] Carga Sonidos: OK", kLineaLogo};
    // Compared before any frame has been stepped. Even a server that has already replied must not
    // add its line until frames run.
    EXPECT_EQ(a.rig.log(), arranque) << "nothing else, and no answer yet";
    // Three lines are there already, so a fourth means that the answer or the failure has been
    // logged. The whole log is compared afterwards, which also catches a line too many.
    ASSERT_TRUE(testing_rig::pumpUntil([&] { a.rig.step(); }, [&] { return a.rig.log().size() > 3; }));
    auto todas = arranque;
    todas.push_back(c.linea);
    EXPECT_EQ(a.rig.log(), todas);
  }
}

TEST(Inicio, NeverWaitsForTheStartEvent) {
  Arranque a;
  a.server.route("/__utm.gif", {200, "", true});  // takes the hit and never answers
  fInicio(a.rig.engine());
  EXPECT_EQ(a.rig.engine().web().pending(), 1u) << "start-up has returned with the hit in flight";
  // Waits until the server has really received the request. Otherwise the pending count below
  // could just mean that the hit had not left yet.
  ASSERT_TRUE(testing_rig::pumpUntil([&] { a.rig.step(); }, [&] { return a.server.seen().size() == 1; }));
  const auto frame = a.rig.engine().frame();
  a.rig.step(60);
  EXPECT_EQ(a.rig.engine().frame(), frame + 60) << "every frame runs while the answer is pending";
  EXPECT_EQ(a.rig.engine().web().pending(), 1u);
  EXPECT_EQ(a.cuantas("Respuesta Google Analytics"), 0);
  // The closing & ends the match at the event name, so a longer name beginning with Iniciado would
  // not pass.
  EXPECT_NE(a.server.seen()[0].target.find("utmp=%2Fapp%2FBruvelo%2FIniciado&"), std::string::npos)
      << a.server.seen()[0].target;
}

TEST(CoreGlobales, AResetPutsEveryGlobalBackButKeepsThePlatform) {
  TestRig rig;
  G().engine = &rig.engine();
  Globals& g = G();
  // Every field set here gets a value other than its start value, so one that the reset forgets
  // fails its check below.
  g._URL_FULL = "x";
  g.vidas = 1;
  g.run = true;
  // The three screens share one object, which is destroyed only when the reset has cleared all
  // three handles.
  g.logo = g.menu = g.partida = std::make_shared<Objeto>();
  g.velocidadSuelo = 10;
  g.dificultad = "facil";
  g.musica = g.sonidos = g.vibracion = false;
  g.juegoPasado = true;
  g.ost = platform::Channel{3, 1};
  fReiniciarGlobales();
  EXPECT_EQ(G().engine, &rig.engine());
  EXPECT_EQ(G()._URL_FULL, "");
  EXPECT_EQ(G().ancho, 960);
  EXPECT_EQ(G().alto, 640);
  EXPECT_EQ(G().vidas, 3);
  EXPECT_FALSE(G().run);
  EXPECT_FALSE(G().logo || G().menu || G().partida);
  EXPECT_FALSE(G().velocidadSuelo);
  EXPECT_EQ(G().dificultad, "medio");
  EXPECT_TRUE(G().musica && G().sonidos && G().vibracion);
  EXPECT_FALSE(G().juegoPasado);
  EXPECT_FALSE(G().ost);
  EXPECT_FALSE(G().sprites || G().sonidosRef);
  // The reset keeps this pointer by design, so the test clears it by hand before the rig it points
  // to is destroyed.
  G().engine = nullptr;
}

TEST(CoreGlobales, WhatAResetLetsGoCanStillReachThePlatform) {
  /// A screen whose teardown, like every screen's, talks to the platform.
  struct Pantalla : Objeto {
    // Points at a local of the test, so the screen has to be destroyed before the test returns;
    // the reset sees to that.
    bool* vio;
    explicit Pantalla(bool* v) : vio(v) {}
    ~Pantalla() override { *vio = G().engine != nullptr; }
  };
  TestRig rig;
  G().engine = &rig.engine();
  // Starts false, so the test also fails if the destructor never runs.
  bool vio = false;
  // The global is the only owner, so the reset itself triggers the destructor. The engine pointer
  // must therefore still be set while the screens are being released.
  G().menu = std::make_shared<Pantalla>(&vio);
  fReiniciarGlobales();
  EXPECT_TRUE(vio);
  G().engine = nullptr;
}

/// The rig with the globals at their start values.
struct Juego : framework_rig::Marco {
  Juego() : Marco(Recursos::Propios) {}
};

// ---- cFps ------------------------------------------------------------------------------------------

TEST(cFps, NewTwiceGivesTheSameOverlayWithOneFrameHandler) {
  Juego j;
  // Counted before the first call. One more after two calls means that the second call returned
  // the existing overlay without adding a handler.
  const auto antes = j.rig.engine().frameHandlerCount();
  const auto a = PerformanceOutput::nuevo();
  const auto b = PerformanceOutput::nuevo();
  EXPECT_EQ(a, b);
  EXPECT_EQ(j.rig.engine().frameHandlerCount(), antes + 1);
  EXPECT_EQ(a->group->xScale, 2);
  EXPECT_EQ(a->group->yScale, 2);
  EXPECT_EQ(a->group->x, 760);
  EXPECT_EQ(a->group->y, 0);
  EXPECT_EQ(a->memory->text(), "0/10");
  EXPECT_EQ(a->framerate->text(), "0");
  EXPECT_EQ(a->memory->textColor(), (platform::Rgba{255, 255, 255, 255}));
}

TEST(cFps, TheRateIsTheWholePartOfAThousandOverTheGap) {
  struct Caso {
    const char* why;
    // Milliseconds between the two calls to fPaso.
    double hueco;
    const char* texto;
  };
  const Caso kCasos[] = {
      {"33 ms is 30", 33, "FPS: 30 (min: 1)"},
      {"34 ms is 29, not rounded up", 34, "FPS: 29 (min: 1)"},
      {"a frame of the headless clock", 1000.0 / 30, "FPS: 30 (min: 1)"},
      {"a second", 1000, "FPS: 1 (min: 1)"},
      {"over a second is 0", 1500, "FPS: 0 (min: 0)"},
      {"1 ms", 1, "FPS: 1000 (min: 1)"},
      {"two frames in one millisecond count as 1 ms", 0, "FPS: 1000 (min: 1)"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    const auto o = PerformanceOutput::nuevo();
    // This sample of 1 stays in the ring, which is why most cases show a minimum of 1. Only a
    // lower rate replaces it: 1000 / 1500 is 0.67, cut to 0.
    o->fPaso(1000);  // one second after the clock's start: a rate of 1
    // 1000 / 34 is 29.4, shown as 29. For the headless clock's frame the gap is a difference of
    // two fractional times, and a tiny rounding error there must not turn 30 into 29.
    o->fPaso(1000 + c.hueco);
    EXPECT_EQ(o->framerate->text(), c.texto);
  }
}

TEST(cFps, TheFirstFrameStaysTheMinimumUntilItLeavesTheRing) {
  Juego j;
  // At 30 frames a second, 90 steps are 3000 ms. The overlay's first frame then measures from the
  // clock's start: 1000 / 3033 is 0.33, cut to 0.
  j.rig.step(90);  // the clock has run for three seconds when the overlay is made
  const auto o = PerformanceOutput::nuevo();
  j.rig.step();
  EXPECT_EQ(o->framerate->text(), "FPS: 0 (min: 0)") << "3033 ms since the clock's start";
  // Frames 2 to 30 add 29 samples of 30 beside the first 0, which fills the ring and keeps the
  // minimum at 0. Frame 31 takes the place of the first sample.
  for (int cuadro = 2; cuadro <= 30; ++cuadro) {
    j.rig.step();
    ASSERT_EQ(o->framerate->text(), "FPS: 30 (min: 0)") << "frame " << cuadro;
  }
  j.rig.step();
  EXPECT_EQ(o->framerate->text(), "FPS: 30 (min: 30)") << "frame 31: the first sample is overwritten";
  // The amount differs from run to run, so only its form is checked: digits, an optional decimal
  // part and the unit.
  EXPECT_TRUE(std::regex_match(o->memory->text(), std::regex(R"(Mem: [0-9]+(\.[0-9]+)? mb)")))
      << o->memory->text();
}

TEST(cFps, TheOverlayIsKeptInFrontOfEverything) {
  Juego j;
  const auto o = PerformanceOutput::nuevo();
  j.rig.display().newRect(nullptr, 0, 0, 960, 640);
  // Confirms the starting point: children count from 1 and the last is in front, so the new
  // rectangle really covers the overlay. Without this the next check could pass with nothing
  // moved.
  EXPECT_NE(j.rig.stage()->child(j.rig.stage()->numChildren()), o->group);
  j.rig.step();
  EXPECT_EQ(j.rig.stage()->child(j.rig.stage()->numChildren()), o->group);
  j.rig.display().newRect(nullptr, 0, 0, 10, 10);
  // Called with no frame in between, so here the explicit call brings the overlay forward, not the
  // frame handler.
  PerformanceOutput::aPrimerPlano();
  EXPECT_EQ(j.rig.stage()->child(j.rig.stage()->numChildren()), o->group);
}

// ---- cRandom ---------------------------------------------------------------------------------------

/// A grid of holes, each showing a sequence that tells whether it is free, recording every character
/// let out as (hole, kind, speed).
class Rejilla {
 public:
  // Takes one sequence name per hole, in order; hole 1 gets the first.
  explicit Rejilla(const std::vector<std::string>& secuencias) {
    platform::Display& d = j.rig.display();
    j.rig.writePicture("agujero.png", 10, 10, 0xFF604020);
    auto hoja = d.newImageSheet("agujero.png", {{"agujero", 0, 0, 10, 10, 0, 0, 10, 10}});
    m_set = d.newSpriteSet(hoja, 1, 1);
    // Every sequence shows the same single picture, so holes differ only by sequence name, which
    // is what the spawner has to go by.
    for (const char* s : {"agujero_up", "agujero_vacio", "agujero", "agujero_abajo", "personaje"})
      m_set->add(s, 1, 1, 1, 1);
    for (std::size_t i = 0; i < secuencias.size(); ++i) {
      auto a = std::make_shared<Agujero>();
      a->img = d.newSprite(nullptr, m_set);
      a->img->prepare(secuencias[i]);
      // Gives every hole and kind a speed of its own: hole 1 has 11 to 15 and hole 2 has 21 to 25.
      // A speed taken from the wrong hole or kind cannot match by chance.
      const double base = 10.0 * static_cast<double>(i + 1);
      a->velocidades = {base + 1, base + 2, base + 3, base + 4, base + 5};
      // Stands in for the real loading and only records. Holes are recorded counting from 1, as in
      // the list of exits. The callback keeps this grid's address, so the grid must stay where it
      // is while a spawner runs.
      a->fCargarPersonaje = [this, i](int tipo, double velocidad) {
        salidas.push_back(Salida{static_cast<int>(i) + 1, tipo, velocidad});
      };
      agujeros.push_back(a);
    }
  }

  struct Salida {
    int agujero, tipo;
    double velocidad;
  };
  // Declared first, so it is destroyed last, after the holes and the sprite set made with its
  // display.
  Juego j;
  std::vector<std::shared_ptr<Agujero>> agujeros;
  std::vector<Salida> salidas;

 private:
  platform::SetPtr m_set;
};

TEST(cRandom, AttemptsWhileStoppedLetNothingOutAndTheNextRunningOneDoes) {
  Rejilla r({"agujero_up", "agujero_up"});
  // Holes, exits, milliseconds between attempts and speed factor. At 30 frames a second, 1000 ms
  // are 30 frames.
  auto s = cRandom::nuevo(r.agujeros, {1, 2}, 1000, 1);
  int intentos = 0;                               // each attempt arms the next one
  for (int cuadro = 0; cuadro < 150; ++cuadro) {  // five seconds
    // An attempt leaves no trace while the game is stopped, so attempts are counted by the timer
    // handle changing when the next one is armed.
    const auto armado = s->temporizador;
    r.j.rig.step();
    intentos += s->temporizador != armado ? 1 : 0;
  }
  EXPECT_EQ(intentos, 5) << "an attempt a second";
  EXPECT_TRUE(r.salidas.empty());
  G().run = true;
  // The fifth attempt fell on frame 150, so the next is due 30 frames later: 29 steps bring
  // nothing and the 30th lets one out. Starting to run neither hurries the pending attempt nor
  // restarts its wait.
  r.j.rig.step(29);
  EXPECT_TRUE(r.salidas.empty()) << "the interval is kept";
  r.j.rig.step();
  EXPECT_EQ(r.salidas.size(), 1u);
}

TEST(cRandom, OnlyAFreeHoleOfTheExitsIsChosen) {
  struct Caso {
    const char* why;
    std::vector<std::string> secuencias;
    std::vector<int> salidos;
    // Hole numbers that may come out, counted from 1 like the exits.
    std::set<int> elegibles;
  };
  const Caso kCasos[] = {
      {"both free sequences, never the busy ones",
       {"agujero_up", "agujero", "agujero_vacio", "personaje"},
       {1, 2, 3, 4},
       {1, 3}},
      {"an empty hole is free", {"personaje", "agujero_vacio", "agujero_abajo"}, {1, 2, 3}, {2}},
      {"a free hole that is no exit is never chosen", {"agujero_up", "agujero_up", "agujero_up"}, {3}, {3}},
      {"a hole that is an exit twice is still chosen", {"agujero_up", "agujero_up"}, {2, 2, 1}, {1, 2}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Rejilla r(c.secuencias);
    G().run = true;
    auto s = cRandom::nuevo(r.agujeros, c.salidos, 1, 1);  // an attempt every frame
    r.j.rig.step(300);
    // One character per frame also means that busy holes are left out before the draw: picking one
    // and giving up would leave fewer than 300.
    ASSERT_EQ(r.salidas.size(), 300u) << "an attempt a frame, each finding a free hole";
    std::map<int, int> veces;
    for (const auto& salida : r.salidas) ++veces[salida.agujero];
    std::set<int> elegidos;
    for (const auto& [agujero, n] : veces) elegidos.insert(agujero);
    // Equal sets rule out both errors: a hole that should not be chosen, and an eligible one that
    // never is.
    EXPECT_EQ(elegidos, c.elegibles);
  }
}

TEST(cRandom, WithNoFreeHoleAnAttemptLetsNothingOutAndTheNextIsArmed) {
  Rejilla r({"personaje", "agujero", "agujero_abajo"});
  G().run = true;
  auto s = cRandom::nuevo(r.agujeros, {1, 2, 3}, 1, 1);
  r.j.rig.step(20);
  EXPECT_TRUE(r.salidas.empty());
  // An attempt that finds nothing must still arm the next, or the spawner would stop for good the
  // first time all holes are busy.
  EXPECT_TRUE(r.j.rig.engine().timers().isActive(s->temporizador));
  // Index 1 is hole 2. Once it is free, the very next frame must use it.
  r.agujeros[1]->img->prepare("agujero_up");
  r.j.rig.step();
  ASSERT_EQ(r.salidas.size(), 1u);
  EXPECT_EQ(r.salidas[0].agujero, 2);
}

TEST(cRandom, KindsComeWithTheirChancesAtTheHolesSpeedForThem) {
  Rejilla r({"agujero_up", "agujero_vacio"});
  G().run = true;
  auto s = cRandom::nuevo(r.agujeros, {1, 2}, 1, 1.5);
  // 4500 is 100 times the 45 equally likely draws, so a kind with 14 of them is expected 1400
  // times.
  r.j.rig.step(4500);
  ASSERT_EQ(r.salidas.size(), 4500u);
  std::map<int, int> tipos;
  for (const auto& salida : r.salidas) {
    ++tipos[salida.tipo];
    // Both lookups step down from numbers that count from 1. For hole 2 and kind 3 the speed is
    // 23, and 23 * 1.5 gives 34.5.
    ASSERT_DOUBLE_EQ(salida.velocidad, r.agujeros[salida.agujero - 1]->velocidades[salida.tipo - 1] * 1.5);
  }
  struct Caso {
    int tipo, en45;
  };
  constexpr Caso kCasos[] = {{5, 14}, {3, 10}, {1, 10}, {4, 6}, {2, 5}};
  for (const auto& c : kCasos) {
    SCOPED_TRACE("kind " + std::to_string(c.tipo));
    // The count is random, so it gets some room: the standard deviation is about 31 for kind 5 and
    // less for the others, which puts 130 more than four deviations away.
    EXPECT_NEAR(tipos[c.tipo], 100 * c.en45, 130);
  }
}

TEST(cRandom, ADrawOfOneToFortyFiveNamesTheKind) {
  struct Caso {
    int tirada, tipo;
  };
  // The first and last draw of each range, where an off-by-one would show. The ranges hold 14, 10,
  // 5, 10 and 6 draws, the same shares as in the test above.
  constexpr Caso kCasos[] = {{1, 5},  {14, 5}, {15, 3}, {24, 3}, {25, 2},
                             {29, 2}, {30, 1}, {39, 1}, {40, 4}, {45, 4}};
  for (const auto& c : kCasos) EXPECT_EQ(cRandom::fTipoPersonaje(c.tirada), c.tipo) << c.tirada;
}

TEST(cRandom, RemovalLogsAndEndsTheCycle) {
  Rejilla r({"agujero_up"});
  G().run = true;
  auto s = cRandom::nuevo(r.agujeros, {1}, 1, 1);
  r.j.rig.step(5);
  const auto antes = r.salidas.size();
  // Makes sure that the cycle was producing; otherwise an unchanged count after removal would
  // prove nothing.
  ASSERT_GT(antes, 0u);
  s->fEliminarObjeto();
  EXPECT_EQ(r.j.rig.log(), std::vector<std::string>{"* fEliminarObjeto: OK [ Instacia Random Eliminada ]"});
  r.j.rig.step(30);
  EXPECT_EQ(r.salidas.size(), antes);
  // The attempt already armed has to be cancelled as well, not just kept from letting a character
  // out.
  EXPECT_FALSE(r.j.rig.engine().timers().isActive(s->temporizador));
}

}  // namespace
}  // namespace core
