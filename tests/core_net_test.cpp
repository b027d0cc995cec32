// Analytics hits and the social post against a loopback server: the hit's address, parameter by
// parameter, percent-encoded and decoding to the layout the service expects; the answer and the failure
// as they are logged; the login, the feed entry and its answers.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Ajustes.hpp"
#include "core/Globals.hpp"
#include "core/cAnalytics.hpp"
#include "core/cFacebook.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace core {
namespace {

using testing_rig::LoopbackReply;
using testing_rig::LoopbackServer;
using testing_rig::ScopedEnv;
using Pares = std::vector<std::pair<std::string, std::string>>;

// Fixed so that the cookie, which holds the time in four places, can be compared as exact text.
constexpr long long kAhora = 1700000000;  // the wall clock every hit reads

/// A rig whose settings point the game at a loopback server (or at a refused port), with a fixed
/// wall clock.
class Red {
 public:
  // The environment variables are set first and the rig is built after them. With a port given,
  // hits go there and the server sees none.
  explicit Red(std::optional<int> puerto = std::nullopt)
      : endpoint(Ajustes::kAnalyticsEndpoint,
                 "http://127.0.0.1:" + std::to_string(puerto ? *puerto : server.port())),
        host(Ajustes::kAnalyticsHost, "bruvelo.prueba.example"),
        referrer(Ajustes::kAnalyticsReferrer, "https://www.vusquel.example/portada?a=1&b=2"),
        account(Ajustes::kAnalyticsAccount, "UA-1234-5") {
    Ajustes::fDefinirAjustes();
    // Hits take their time from this clock, so it must be fixed before a test sends one.
    rig.engine().system().setWallClock([] { return static_cast<std::time_t>(kAhora); });
    // Leaves the log empty, so a test can compare all of it with the lines it expects.
    rig.engine().log().clear();
  }

  /// Steps frames until a line starting with `inicio` is logged; that line, or nothing.
  std::optional<std::string> esperar(const std::string& inicio) {
    // Stays empty if pumpUntil gives up, so the caller gets no value instead of a wrong line. If
    // several lines match in the same check, the last one is returned.
    std::optional<std::string> hallada;
    testing_rig::pumpUntil([this] { rig.step(); },
                           [&] {
                             for (const auto& l : rig.log())
                               if (l.rfind(inicio, 0) == 0) hallada = l;
                             return hallada.has_value();
                           });
    return hallada;
  }
  int cuantas(const std::string& inicio) const {
    int n = 0;
    for (const auto& l : rig.log()) n += l.rfind(inicio, 0) == 0 ? 1 : 0;
    return n;
  }

  // Turns a settings key into its environment name and holds the variable for as long as the Red
  // lives.
  struct Ajuste {
    Ajuste(const char* clave, const std::string& valor) : env(platform::Settings::envName(clave), valor) {}
    ScopedEnv env;
  };
  // The order of these members matters: the port is read from the server, the variables are set
  // from it, and only then is the rig built. Destruction runs the other way, so the rig is gone
  // before its server.
  LoopbackServer server;
  Ajuste endpoint, host, referrer, account;
  framework_rig::Marco marco{framework_rig::Marco::Recursos::Propios};  ///< made once the settings are set
  testing_rig::TestRig& rig = marco.rig;
};

// Decodes one level only: %253D becomes %3D, not an equals sign. A + stays a +, since the cookie
// layout uses it literally, and a % without two hex digits after it is copied as it is.
std::string decodificar(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The length test keeps both digits inside the text. The casts are needed because isxdigit is
    // undefined for negative values, which a plain char above 127 can be.
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      // Skips the two digits; the loop's own step skips the % sign.
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

/// "k=v&k=v" as it was sent, and decoded.
Pares pares(const std::string& query, bool decodificados) {
  // Keeps order and repeated names, which the hit's layout check relies on.
  Pares r;
  std::size_t desde = 0;
  // The <= lets an empty query give one empty pair, and a trailing & one more, so a stray
  // separator changes the count that tests check. After the last pair the start lies past the end
  // and the loop stops.
  while (desde <= query.size()) {
    std::size_t fin = query.find('&', desde);
    if (fin == std::string::npos) fin = query.size();
    const std::string par = query.substr(desde, fin - desde);
    const std::size_t igual = par.find('=');
    // Cuts at the first equals sign only, so later ones stay in the value; without any, the whole
    // piece is the name.
    std::string k = par.substr(0, igual), v = igual == std::string::npos ? "" : par.substr(igual + 1);
    // Decoding comes after splitting, so an encoded & or = inside a value cannot split it. The
    // referrer, which holds "a=1&b=2", depends on this.
    r.emplace_back(decodificados ? decodificar(k) : k, decodificados ? decodificar(v) : v);
    desde = fin + 1;
  }
  return r;
}

std::map<std::string, std::string> formulario(const std::string& cuerpo) {
  // Order is lost and a repeated name keeps its last value, so the size counts distinct names.
  // Spaces must arrive as %20, because + is not turned into one.
  std::map<std::string, std::string> r;
  for (const auto& [k, v] : pares(cuerpo, true)) r[k] = v;
  return r;
}

/// The cookie text of a hit, as the analytics service reads it once the address is decoded.
/// The cookie as the service reads it once the address is decoded: on the wire it carries the
/// layout's own escapes (%3D, %3B, %2B, %7C), and the parts the layout leaves raw are escaped too.
std::string galleta(const std::string& h, const std::string& r, const std::string& t, const std::string& e) {
  // The first number stands in five places and the time in four, so a hit that drew a fresh number
  // for each place could not match.
  return "__utma=" + h + "." + r + "." + t + "." + t + "." + t + ".2;+__utmb=" + h + ";+__utmc=" + h +
         ";+__utmz=" + h + "." + t + ".2.2.utmccn=(direct)|utmcsr=(direct)|utmcmd=(none);+__utmv=" + h + "." +
         e + ";";
}

/// The whole number a text holds, when it is all digits.
std::optional<long long> entero(const std::string& s) {
  // The length limit comes before the conversion, so stoll cannot overflow and throw; the
  // ten-digit numbers of a hit fit well within it. Signs are refused along with every other
  // non-digit.
  if (s.empty() || s.size() > 12) return std::nullopt;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return std::stoll(s);
}

struct Golpe {
  std::string ruta;
  // The same pairs as sent and decoded. As both are split before decoding, an index means the same
  // parameter in each.
  Pares enviados, decodificados;
  std::string n, h, r;
};

/// Takes a hit apart; H and R are read back from the cookie's first cookie.
Golpe golpe(const std::string& target) {
  Golpe g;
  const std::size_t q = target.find('?');
  g.ruta = target.substr(0, q);
  // Without a question mark, q + 1 wraps round to 0 and the whole target is read as the query, so
  // substr does not throw.
  g.enviados = pares(target.substr(q + 1), false);
  g.decodificados = pares(target.substr(q + 1), true);
  // Positions 1 and 12 exist only in a complete hit. Otherwise the three numbers stay empty, and
  // tests must check the count, or that they are not empty, before using them.
  if (g.decodificados.size() == 13) {
    g.n = g.decodificados[1].second;
    const std::string& c = g.decodificados[12].second;
    // 7 is the length of "__utma=". In "__utma=12345678.1500000000.17..." the first dot ends
    // 12345678 and the second ends 1500000000.
    const std::size_t a = c.find("__utma=") + 7, b = c.find('.', a), d = c.find('.', b + 1);
    g.h = c.substr(a, b - a);
    g.r = c.substr(b + 1, d - b - 1);
  }
  return g;
}

// ---- cAnalytics ------------------------------------------------------------------------------------

TEST(cAnalytics, AHitCarriesThirteenEncodedParametersThatDecodeToTheLayout) {
  struct Caso {
    const char* why;
    std::string evento;
    std::string pagina;  // the page path as it travels
  };
  const Caso kCasos[] = {
      {"the start event", "Iniciado", "%2Fapp%2FBruvelo%2FIniciado"},
      {"a passed level: its spaces travel encoded", "Nivel 3 terminado",
       "%2Fapp%2FBruvelo%2FNivel%203%20terminado"},
      {"the last card", "Nivel 10 terminado", "%2Fapp%2FBruvelo%2FNivel%2010%20terminado"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    // A new server for each case, so the single request seen below belongs to this event.
    Red red;
    red.server.route("/__utm.gif", {200, "GIF89a", false});
    cAnalytics::fNuevoEventoGoogle(c.evento);
    ASSERT_TRUE(red.esperar("Respuesta Google Analytics: "));
    const auto vistos = red.server.seen();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].method, "GET");
    const Golpe g = golpe(vistos[0].target);
    EXPECT_EQ(g.ruta, "/__utm.gif");
    ASSERT_EQ(g.decodificados.size(), 13u) << vistos[0].target;

    const std::string t = std::to_string(kAhora);
    // The random numbers are read back from the hit itself, so this comparison proves names, order
    // and that the cookie repeats them consistently. Whether the numbers are in range is checked
    // separately below.
    const Pares esperados = {
        {"utmwv", "1"},
        {"utmn", g.n},
        {"utmsr", "-"},
        {"utmsc", "-"},
        {"utmul", "-"},
        {"utmje", "0"},
        {"utmfl", "-"},
        {"utmdt", "-"},
        {"utmhn", "bruvelo.prueba.example"},
        {"utmr", "https://www.vusquel.example/portada?a=1&b=2"},
        {"utmp", "/app/Bruvelo/" + c.evento},
        {"utmac", "UA-1234-5"},
        {"utmcc", galleta(g.h, g.r, t, c.evento)},
    };
    EXPECT_EQ(g.decodificados, esperados);

    const auto n = entero(g.n), h = entero(g.h), r = entero(g.r);
    // Must stop the test on failure, because the checks below dereference these values.
    ASSERT_TRUE(n && h && r);
    EXPECT_GE(*n, 1000000000);
    EXPECT_LE(*n, 2147483646);
    EXPECT_EQ(g.h.size(), 8u);
    EXPECT_GE(*r, 1000000000);
    EXPECT_LE(*r, 2147483646);

    // Index 10 is utmp. Looking at the sent form shows that a space travels as %20, which the
    // decoded comparison alone does not spell out.
    EXPECT_EQ(g.enviados[10].second, c.pagina);
    // None of these characters may appear raw in a value. A raw & would split the parameter, and
    // the + in the list rules out spaces sent as plus signs.
    for (const auto& [clave, valor] : g.enviados) {
      SCOPED_TRACE(clave);
      for (char ch : std::string("() /:?=;+|&"))
        EXPECT_EQ(valor.find(ch), std::string::npos) << "'" << ch << "'";
    }
    EXPECT_NE(g.enviados[12].second.find("%28direct%29"), std::string::npos);
    EXPECT_EQ(g.enviados[12].second.rfind("__utma%3D", 0), 0u) << "the wire keeps the layout's own escapes";
    // Covers the path and the names as well: spaces separate the parts of an HTTP request line, so
    // a raw one would cut the address short.
    EXPECT_EQ(vistos[0].target.find(' '), std::string::npos);
  }
}

TEST(cAnalytics, TwoHitsDrawTheirOwnNumbers) {
  Red red;
  red.server.route("/__utm.gif", {200, "", false});
  // Both hits are sent before any frame runs, so they are in flight together and must not share
  // state.
  cAnalytics::fNuevoEventoGoogle("Iniciado");
  cAnalytics::fNuevoEventoGoogle("Nivel 1 terminado");
  // Waits for both answers to be logged. If they never come, the count of requests below stops the
  // test.
  testing_rig::pumpUntil([&] { red.rig.step(); },
                         [&] { return red.cuantas("Respuesta Google Analytics: ") == 2; });
  const auto vistos = red.server.seen();
  ASSERT_EQ(vistos.size(), 2u);
  const Golpe a = golpe(vistos[0].target), b = golpe(vistos[1].target);
  // Empty numbers mean that golpe did not find thirteen parameters, and reading index 12 below
  // would then run past the end.
  ASSERT_FALSE(a.h.empty());
  ASSERT_FALSE(b.h.empty());
  EXPECT_NE(a.n, b.n);
  EXPECT_NE(a.h, b.h);
  EXPECT_NE(a.r, b.r);
  // Requests are listed as the server received them, and the first is taken to be the Iniciado
  // hit.
  EXPECT_EQ(a.decodificados[12].second, galleta(a.h, a.r, std::to_string(kAhora), "Iniciado"))
      << "each hit carries its own numbers wherever they stand";
  EXPECT_EQ(b.decodificados[12].second, galleta(b.h, b.r, std::to_string(kAhora), "Nivel 1 terminado"));
}

TEST(cAnalytics, TheAnswerIsLoggedWithTheEventInPrintableForm) {
  struct Caso {
    const char* why;
    std::string cuerpo;
    std::string linea;
  };
  // The pixel's body is given with its length, 6 letters and 4 bytes, because the zero byte would
  // otherwise end it. In the expected line each such byte becomes four visible characters, such as
  // \x01, with capital hex digits. An empty answer still leaves the separating space at the end.
  const Caso kCasos[] = {
      {"a text answer as it came", "ok", "Respuesta Google Analytics: Nivel 3 terminado ok"},
      {"an empty answer", "", "Respuesta Google Analytics: Nivel 3 terminado "},
      {"the pixel's bytes as escapes", std::string("GIF89a\x01\x00\x80\xff", 10),
       "Respuesta Google Analytics: Nivel 3 terminado GIF89a\\x01\\x00\\x80\\xFF"},
      {"a line end does not break the log line", "a\r\nb",
       "Respuesta Google Analytics: Nivel 3 terminado a\\x0D\\x0Ab"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Red red;
    red.server.route("/__utm.gif", {200, c.cuerpo, false});
    cAnalytics::fNuevoEventoGoogle("Nivel 3 terminado");
    EXPECT_EQ(red.esperar("Respuesta Google Analytics: "), c.linea);
    // The whole log is compared, so a body with a line end has to stay a single entry.
    EXPECT_EQ(red.rig.log(), std::vector<std::string>{c.linea}) << "one line, nothing else";
  }
}

TEST(cAnalytics, AServiceThatCannotBeReachedIsLoggedOnce) {
  Red red(LoopbackServer::refusedPort());
  cAnalytics::fNuevoEventoGoogle("Iniciado");
  EXPECT_EQ(red.esperar("No se ha podido"), "No se ha podido entablar contacto con Google Analytics");
  // Ten more frames give a second attempt or a repeated message the chance to show up before the
  // log is compared.
  red.rig.step(10);
  EXPECT_EQ(red.rig.log(),
            std::vector<std::string>{"No se ha podido entablar contacto con Google Analytics"});
}

// ---- cFacebook -------------------------------------------------------------------------------------

const std::string kEnlace = "https://www.vusquel.example/bruvelo?origen=app&v=1";
const std::string kDescripcion = "Juega a Bruvelo!. Disponible en ios y android";

// Only the command varies between tests; the rest is fixed so that the feed entry can be compared
// field by field.
void compartir(const std::string& comando = "megusta") {
  cFacebook::fNuevoComando(comando, "1234567890", kEnlace, "", "Bruvelo", kDescripcion);
}

TEST(cFacebook, WithNoProviderTheLoginFailsAndLfIsLogged) {
  Red red;
  red.rig.engine().social().setProvider("");
  compartir();
  EXPECT_EQ(red.esperar("lf"), "lf");
  // A post would come after the login's outcome, so a few more frames run before checking that
  // none was made.
  red.rig.step(5);
  EXPECT_EQ(red.cuantas("ok Facebook"), 0);
  EXPECT_EQ(red.cuantas("error Facebook"), 0);
  EXPECT_TRUE(red.server.seen().empty());
}

TEST(cFacebook, ALoginPostsTheFeedEntryWithTheLinkThreeTimes) {
  Red red;
  red.server.route("/login", {200, R"({"access_token":"abc"})", false});
  red.server.route("/me/feed", {200, R"({"id":"p1"})", false});
  // The provider is the loopback server itself, so the login and the post are both recorded there,
  // in the order received.
  red.rig.engine().social().setProvider(red.server.url(""));
  compartir();
  EXPECT_EQ(red.esperar("ok Facebook: "), R"(ok Facebook: {"id":"p1"})");

  const auto vistos = red.server.seen();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[0].target, "/login");
  const auto login = formulario(vistos[0].body);
  EXPECT_EQ(login.at("app_id"), "1234567890");
  EXPECT_EQ(login.at("permissions"), "publish_stream") << "the permission to publish, alone";

  EXPECT_EQ(vistos[1].method, "POST");
  EXPECT_EQ(vistos[1].target, "/me/feed");
  const auto entrada = formulario(vistos[1].body);
  // The link contains an & of its own. Sent raw, it would break into an extra field and this count
  // would be wrong.
  EXPECT_EQ(entrada.size(), 5u);
  EXPECT_EQ(entrada.at("name"), "Bruvelo");
  EXPECT_EQ(entrada.at("link"), kEnlace);
  EXPECT_EQ(entrada.at("caption"), kEnlace);
  EXPECT_EQ(entrada.at("description"), kDescripcion);
  // With exceptions turned off, malformed text gives a discarded value, so the comparison below
  // fails instead of the test ending in an exception.
  const auto acciones = nlohmann::json::parse(entrada.at("actions"), nullptr, false);
  // Compared as parsed JSON, so spacing and key order in the sent text do not matter. The raw
  // string ends with the quote that opens the link, and the last piece closes it.
  EXPECT_EQ(acciones, nlohmann::json::parse(R"([{"name": "Mas Informacion", "link": ")" + kEnlace + "\"}]"));
}

TEST(cFacebook, EveryAnswerIsOnlyLogged) {
  struct Caso {
    const char* why;
    // The feed has an answer ready even where the login fails, so a post made by mistake would be
    // served and counted.
    LoopbackReply login, feed;
    std::string linea;
    std::size_t peticiones;
  };
  // A refusal is known by its status, 401, and logs "lf". A cancelled login comes back as 200 with
  // a flag in the body, so the status alone cannot tell it from a success; it logs "lc".
  const Caso kCasos[] = {
      {"a post the network takes",
       {200, R"({"access_token":"abc"})"},
       {200, "hecho"},
       "ok Facebook: hecho",
       2},
      {"a post the network refuses",
       {200, R"({"access_token":"abc"})"},
       {500, "no se puede"},
       "error Facebook: no se puede",
       2},
      {"a login refused", {401, "{}"}, {200, "hecho"}, "lf", 1},
      {"a login cancelled", {200, R"({"cancelled":true})"}, {200, "hecho"}, "lc", 1},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    Red red;
    red.server.route("/login", c.login);
    red.server.route("/me/feed", c.feed);
    red.rig.engine().social().setProvider(red.server.url(""));
    compartir();
    EXPECT_EQ(red.esperar(c.linea), c.linea);
    // The outcome is logged already; these frames leave time for a further request that would
    // raise the count.
    red.rig.step(5);
    EXPECT_EQ(red.server.seen().size(), c.peticiones);
  }
}

TEST(cFacebook, AnotherCommandLogsInAndPostsNothing) {
  Red red;
  red.server.route("/login", {200, R"({"access_token":"abc"})", false});
  red.server.route("/me/feed", {200, "hecho", false});
  red.rig.engine().social().setProvider(red.server.url(""));
  compartir("otra cosa");
  // This command logs nothing to wait for, so the test waits for the login state itself.
  ASSERT_TRUE(testing_rig::pumpUntil([&] { red.rig.step(); },
                                     [&] { return red.rig.engine().social().isLoggedIn(); }));
  // Time for a post to follow the login. The feed route is in place, so one would be seen by the
  // server and logged.
  red.rig.step(10);
  const auto vistos = red.server.seen();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].target, "/login");
  EXPECT_EQ(red.cuantas("ok Facebook"), 0);
}

TEST(cFacebook, TwoPressesMakeTwoPosts) {
  Red red;
  red.server.route("/login", {200, R"({"access_token":"abc"})", false});
  red.server.route("/me/feed", {200, "hecho", false});
  red.rig.engine().social().setProvider(red.server.url(""));
  // Both presses come before any frame runs, so the second cannot count on a login that has
  // already finished. Each goes through a login of its own, and neither is dropped as a repeat.
  compartir();
  compartir();
  ASSERT_TRUE(
      testing_rig::pumpUntil([&] { red.rig.step(); }, [&] { return red.cuantas("ok Facebook: ") == 2; }));
  // Counted by address and not by position, since the requests of the two presses may interleave.
  int logins = 0, posts = 0;
  for (const auto& v : red.server.seen()) {
    logins += v.target == "/login" ? 1 : 0;
    posts += v.target == "/me/feed" ? 1 : 0;
  }
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(posts, 2);
}

}  // namespace
}  // namespace core
