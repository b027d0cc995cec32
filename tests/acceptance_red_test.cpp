// The network as a player meets it: with nobody listening, with a server that takes every request
// and never answers, and (to compare) with one that answers at once. Start-up's analytics event, the
// main menu's share button through the social layer and the results' level-passed event are sent;
// no frame waits for them (a silent server's requests are still in flight while the game has moved
// on, and every screen comes on the same frame whatever the server does), and the game plays on.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/cResultados.hpp"
#include "tests/support/AceptacionRig.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace {

using aceptacion_rig::Partida;
using testing_rig::LoopbackReply;
using testing_rig::LoopbackServer;

enum class Servidor { Nadie, Mudo, Rapido };

struct CasoServidor {
  const char* why;
  Servidor servidor;
};
constexpr CasoServidor kServidores[] = {
    {"nobody listens", Servidor::Nadie},
    {"a server takes the request and never answers", Servidor::Mudo},
    {"a server answers at once", Servidor::Rapido},
};

/// The address the game is given: a refused port, or the loopback server answering `ruta` as the case
/// says.
std::string fDireccion(LoopbackServer& server, Servidor s, const std::string& ruta) {
  if (s == Servidor::Nadie) return "http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort());
  server.route(ruta,
               s == Servidor::Mudo ? LoopbackReply{200, "", true} : LoopbackReply{200, "GIF89a", false});
  return server.url("");
}

/// Steps frames, as the game does, until the server has seen `cuantas` requests for `ruta`.
bool fVisto(Partida& p, LoopbackServer& server, const std::string& ruta, std::size_t cuantas) {
  return testing_rig::pumpUntil([&] { p.step(); },
                                [&] {
                                  std::size_t n = 0;
                                  for (const auto& r : server.seen())
                                    n += r.target.rfind(ruta, 0) == 0 ? 1 : 0;
                                  return n >= cuantas;
                                });
}

bool fLogueada(Partida& p, const std::string& inicio, int veces = 1) {
  return testing_rig::pumpUntil([&] { p.step(); },
                                [&] {
                                  int n = 0;
                                  for (const auto& l : p.juego.rig.log())
                                    n += l.rfind(inicio, 0) == 0 ? 1 : 0;
                                  return n >= veces;
                                });
}

constexpr const char* kSinContacto = "No se ha podido entablar contacto con Google Analytics";

TEST(AceptacionRed, StartUpsEventHoldsUpNoFrameAndTheMenusPlayOn) {
  std::optional<std::uint64_t> fotograma;  // when the main menu came, the first time
  for (const auto& c : kServidores) {
    SCOPED_TRACE(c.why);
    LoopbackServer server;
    Partida p(fDireccion(server, c.servidor, "/__utm.gif"));
    ASSERT_TRUE(p.fArrancar());
    const std::uint64_t llegada = p.engine().frame();
    if (!fotograma) fotograma = llegada;
    EXPECT_EQ(llegada, *fotograma) << "the main menu comes on the same frame";
    switch (c.servidor) {
      case Servidor::Nadie:
        EXPECT_TRUE(fLogueada(p, kSinContacto));
        break;
      case Servidor::Mudo:
        ASSERT_TRUE(fVisto(p, server, "/__utm.gif?", 1));
        EXPECT_EQ(p.engine().web().pending(), 1u) << "still in flight: nothing waited for it";
        EXPECT_EQ(p.juego.cuantas(kSinContacto), 0);
        break;
      case Servidor::Rapido:
        EXPECT_TRUE(fLogueada(p, "Respuesta Google Analytics: Iniciado GIF89a"));
        break;
    }
    ASSERT_TRUE(p.fAOpciones()) << "the menus play on";
    ASSERT_TRUE(p.fVolver());
    if (c.servidor == Servidor::Mudo) {
      EXPECT_EQ(p.engine().web().pending(), 1u);
    }
  }
}

TEST(AceptacionRed, TheShareButtonsLoginHoldsUpNoFrameAndItsFailureIsOnlyLogged) {
  struct Caso {
    const char* why;
    std::optional<Servidor> proveedor;  ///< none: no provider configured, as shipped
  };
  const Caso kCasos[] = {
      {"no provider", std::nullopt},
      {"a provider nobody answers for", Servidor::Nadie},
      {"a provider that never answers", Servidor::Mudo},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    LoopbackServer server;
    Partida p;
    if (c.proveedor) p.engine().social().setProvider(fDireccion(server, *c.proveedor, "/login"));
    p.engine().web().setLimits(200, 400, 1 << 20);  // a silent login gives up soon, for the test
    auto menu = p.fArrancar();
    ASSERT_TRUE(menu);
    const platform::Point boton = testing_rig::fCentro(menu->facebookBoton);
    for (int vez = 0; vez < 2; ++vez) p.juego.pulsar(boton.x, boton.y);
    EXPECT_TRUE(menu->pulsar) << "the menu stays and answers";
    if (c.proveedor == Servidor::Mudo) {
      ASSERT_TRUE(fVisto(p, server, "/login", 2));
      EXPECT_EQ(p.juego.cuantas("lf"), 0) << "both logins are still in flight";
    }
    // The player goes on to the options while the logins are out; their failure comes later.
    const auto opciones = p.fAOpciones();
    ASSERT_TRUE(opciones);
    EXPECT_TRUE(fLogueada(p, "lf", 2)) << "each failed login is logged, and only logged";
    EXPECT_EQ(p.juego.cuantas("ok Facebook: "), 0);
    EXPECT_EQ(p.juego.menu<menus::cMenu_opciones>(), opciones);
    ASSERT_TRUE(p.fVolver()) << "the options still answer";
  }
}

TEST(AceptacionRed, ThePassedLevelsEventHoldsUpNoFrameOfTheResults) {
  std::optional<int> fotogramas;  // until the button takes a press, the first time
  for (const auto& c : kServidores) {
    SCOPED_TRACE(c.why);
    LoopbackServer server;
    Partida p(fDireccion(server, c.servidor, "/__utm.gif"));
    core::G().dificultad = "medio";
    const auto r = gameplay::cResultados::nuevo(1000, 12, 5, 3, true, [] {});
    int n = 0;
    while (!r->popup->pulsacionOk && n < 400) {
      p.step();
      ++n;
    }
    if (!fotogramas) fotogramas = n;
    EXPECT_EQ(n, *fotogramas) << "the count-up, the record and the button keep their frames";
    EXPECT_EQ(p.fArchivo("n3.txt"), "0/14100/0/") << "the record is kept";
    switch (c.servidor) {
      case Servidor::Nadie:
        EXPECT_TRUE(fLogueada(p, kSinContacto));
        break;
      case Servidor::Mudo:
        ASSERT_TRUE(fVisto(p, server, "/__utm.gif?", 1));
        EXPECT_NE(server.seen()[0].target.find("Nivel%203%20terminado"), std::string::npos);
        EXPECT_EQ(p.engine().web().pending(), 1u) << "still in flight: nothing waited for it";
        break;
      case Servidor::Rapido:
        EXPECT_TRUE(fLogueada(p, "Respuesta Google Analytics: Nivel 3 terminado GIF89a"));
        break;
    }
    r->fDestructorClase();
    p.step(5);
  }
}

}  // namespace
