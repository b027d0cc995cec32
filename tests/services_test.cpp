// The small services: settings and where their values come from, the browser's gate on addresses,
// the social layer's login phases and bearer requests against a loopback provider, and the system's
// random numbers, device identifier, vibration count and clock.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/services/Browser.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/Social.hpp"
#include "platform/services/System.hpp"
#include "platform/web/Web.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace {

using namespace platform;
using testing_rig::LoopbackReply;
using testing_rig::LoopbackServer;
using testing_rig::pumpUntil;
using testing_rig::ScopedEnv;
using testing_rig::TempFolder;

// Echo is switched off, so the lines are only collected; tests read them back through lines() to
// check what was logged or that nothing was.
Log quietLog() {
  Log log;
  log.setEcho(false);
  return log;
}

// Looks for the text anywhere inside each line. The tests mostly expect false and pass a fragment,
// such as "s3cr3t" of "s3cr3t-k3y", so that a value quoted only in part is found too.
bool logMentions(const Log& log, const std::string& text) {
  for (const auto& l : log.lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// ---- Settings

TEST(Settings, AValueComesFromTheEnvironmentThenTheFileThenTheDefault) {
  // For file and env, nullopt means the key is absent while "" means it is present and empty. The
  // last row depends on that difference: an empty file value must win over the default.
  struct Source {
    const char* why;
    std::optional<std::string> file;  // the file's value for the key, if it has one
    std::optional<std::string> env;
    const char* value;
  };
  const Source kSources[] = {
      {"the game's value when nothing overrides it", std::nullopt, std::nullopt, "https://store.example/app"},
      {"the file overrides the default", "https://file.example", std::nullopt, "https://file.example"},
      {"the environment overrides the file", "https://file.example", "https://env.example",
       "https://env.example"},
      {"the environment overrides the default", std::nullopt, "https://env.example", "https://env.example"},
      {"an empty file value is a value", "", std::nullopt, ""},
  };
  // The prefix BRUVELO_ goes in front, letters become capitals and a dot becomes an underscore. An
  // underscore that already leads the key is kept, which is why the first result has two in a row.
  EXPECT_EQ(Settings::envName("_URL_FULL"), "BRUVELO__URL_FULL");
  EXPECT_EQ(Settings::envName("store.url"), "BRUVELO_STORE_URL");
  for (const auto& c : kSources) {
    SCOPED_TRACE(c.why);
    TempFolder tmp;
    Log log = quietLog();
    // Set for every row, also when the row has no env value: a variable left over in the shell
    // would otherwise win over the file and the default. It is in place before the Settings object
    // exists, so the result does not depend on when the environment is read.
    ScopedEnv env(Settings::envName("storeUrl"), c.env);
    Settings settings(log);
    settings.define("storeUrl", "https://store.example/app");
    settings.define("other", "kept");
    // The value is pasted between quotes without escaping, so a row's file text must not hold
    // quotes or backslashes. Rows with no file value write nothing, and loadFile below then meets
    // a path that does not exist.
    if (c.file) testing_rig::writeText(tmp.path() / "settings.json", "{\"storeUrl\": \"" + *c.file + "\"}");
    settings.loadFile(tmp / "settings.json");
    EXPECT_EQ(settings.get("storeUrl"), c.value);
    // The file never mentions this key, so loading it must leave the other defined values alone.
    EXPECT_EQ(settings.get("other"), "kept");
    // A key that was never defined reads as an empty text, which a caller cannot tell from a value
    // that is really empty.
    EXPECT_EQ(settings.get("nobody"), "");
    EXPECT_TRUE(log.lines().empty()) << "a missing file is no error";
  }
}

TEST(Settings, AMalformedFileIsLoggedAndIgnored) {
  // Several rows put a good entry before the bad one, for example a valid contestKey followed by
  // "storeUrl": 42. A loader that stored entries as it read them would keep the first, so these
  // rows check that a file is taken whole or not at all.
  struct BadFile {
    const char* why;
    const char* content;
  };
  constexpr BadFile kBad[] = {
      {"not JSON at all", "contestKey = s3cr3t-k3y"},
      {"an unfinished text", "{\"contestKey\": \"s3cr3t-k3y"},
      {"a bare word where a value goes", "{\"contestKey\": s3cr3t-k3y}"},
      {"JSON but not an object", "[\"s3cr3t-k3y\"]"},
      {"a number where a text goes", "{\"contestKey\": \"s3cr3t-k3y\", \"storeUrl\": 42}"},
      {"an object where a text goes", "{\"contestKey\": \"s3cr3t-k3y\", \"storeUrl\": {\"a\": \"b\"}}"},
      {"a null where a text goes", "{\"contestKey\": \"s3cr3t-k3y\", \"storeUrl\": null}"},
      {"a number too large to read, which the parser would quote",
       "{\"storeUrl\": \"x\", \"contestKey\": 5e999999}"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.why);
    TempFolder tmp;
    Log log = quietLog();
    // Both variables must be absent, because an environment value would hide whether the default
    // survived the bad file.
    ScopedEnv noEnv(Settings::envName("contestKey"), std::nullopt);
    ScopedEnv noEnv2(Settings::envName("storeUrl"), std::nullopt);
    Settings settings(log);
    settings.define("contestKey", "default-key");
    settings.define("storeUrl", "https://store.example/app");
    testing_rig::writeText(tmp.path() / "settings.json", c.content);
    settings.loadFile(tmp / "settings.json");
    EXPECT_EQ(settings.get("contestKey"), "default-key") << "nothing of a bad file is taken";
    EXPECT_EQ(settings.get("storeUrl"), "https://store.example/app");
    // This has to stop the test on failure, since the checks below index the first line. Exactly
    // one line is wanted per bad file, whatever is wrong with it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("settings.json"), std::string::npos) << log.lines()[0];
    // The log line must name the file without quoting its content. A parser's own error text can
    // repeat the input it choked on, so passing such a text straight into the log would fail here
    // or in the next check.
    EXPECT_FALSE(logMentions(log, "s3cr3t")) << "a value is never logged: " << log.lines()[0];
    EXPECT_FALSE(logMentions(log, "999999")) << "a value is never logged: " << log.lines()[0];
  }
}

// ---- Browser

TEST(Browser, OnlyWebAddressesWithAHostAreOpened) {
  struct Address {
    const char* why;
    // A std::string and not a plain pointer, because one row holds a NUL. That row gives its
    // length by hand: 20 characters up to the slash, the NUL and the x make 22. Without the length
    // the text would end at the NUL and look like a good address.
    std::string url;
    bool opened;
  };
  const Address kAddresses[] = {
      {"a plain https address", "https://example.org/news?id=3", true},
      {"a plain http address", "http://example.org", true},
      {"the scheme in capitals", "HTTPS://EXAMPLE.ORG/", true},
      {"a host with a port", "http://example.org:8080/a", true},
      {"another scheme runs another program", "ftp://example.org/file", false},
      {"a local file", "file:///etc/passwd", false},
      {"script in an address", "javascript:alert(1)", false},
      {"a mail address", "mailto:ana@example.org", false},
      {"a scheme with no host", "https://", false},
      {"an empty host before the path", "https:///etc/passwd", false},
      {"an empty host before the port", "http://:8080/", false},
      {"an empty host before the query", "http://?q=1", false},
      {"a blank splits the argument", "https://example.org/a b", false},
      {"a tab", "https://example.org/a\tb", false},
      {"a newline", "https://example.org/\nrm", false},
      {"a DEL", "https://example.org/\x7f", false},
      {"a NUL would cut it short", std::string("https://example.org/\0x", 22), false},
      {"an option for the opener", "--help", false},
      {"nothing at all", "", false},
  };
  // The log and the browser are shared by all rows, so the checks in the loop compare against the
  // count before each call, and the list of opened addresses grows from row to row.
  Log log = quietLog();
  Browser browser(log, true);
  std::vector<std::string> expected;
  for (const auto& c : kAddresses) {
    SCOPED_TRACE(c.why);
    const std::size_t linesBefore = log.lines().size();
    // The static check and openURL must agree on each address; a caller may ask the first to learn
    // what the second will do.
    EXPECT_EQ(Browser::isWebAddress(c.url), c.opened);
    EXPECT_EQ(browser.openURL(c.url), c.opened);
    if (c.opened) expected.push_back(c.url);
    EXPECT_EQ(log.lines().size() - linesBefore, c.opened ? 0u : 1u)
        << "every refused address is logged, an opened one is not";
  }
  // Compares the whole list, so it also checks order and spelling: the four accepted addresses
  // appear as they were given, the one in capitals included, and no refused address slips in.
  EXPECT_EQ(browser.opened(), expected);
}

// ---- Social

/// A social layer over a loopback provider, with the answers collected.
struct LoopbackSocial {
  // Members are built in the order they are declared, so log must stay above web and social, and
  // web above social, because each is built from those before it.
  Log log = quietLog();
  LoopbackServer server;
  Web web{log};
  Social social{log, web};
  // Held for as long as the fixture exists, so that callbacks are still delivered. Once an owner
  // is reset its callbacks are dropped, as the test with no provider shows.
  Lifetime owner = makeLifetime();
  std::vector<std::string> phases;
  std::vector<SocialResponse> answers;

  LoopbackSocial() { web.setLimits(300, 2000, 1 << 16); }
  // One turn of the frame loop. Web goes first, so that an answer it takes in can be handled by
  // the social layer in the same turn.
  void step() {
    web.update();
    social.update();
  }
  // Starts a login and turns the loop until a new phase has been recorded. The count is taken
  // before the call, so the helper also works when earlier phases are already in the list. Callers
  // still check the size afterwards, which fails the test if no phase came.
  void login(const std::string& appId = "app-1", std::vector<std::string> permissions = {"publish"}) {
    const std::size_t before = phases.size();
    // The callback keeps a pointer to this fixture, so the fixture must stay where it is while a
    // login is pending.
    social.login(owner, appId, permissions, [this](const LoginEvent& e) { phases.push_back(e.phase); });
    pumpUntil([this] { step(); }, [&] { return phases.size() > before; });
  }
  // Works like login(), but waits on the answers. An error counts as an answer too, so a request
  // that is refused without reaching the provider also ends the wait.
  void request(const std::string& path, const std::string& method,
               const std::vector<std::pair<std::string, std::string>>& params) {
    const std::size_t before = answers.size();
    social.request(owner, path, method, params, [this](const SocialResponse& r) { answers.push_back(r); });
    pumpUntil([this] { step(); }, [&] { return answers.size() > before; });
  }
};

TEST(Social, WithNoProviderTheLoginFailsOnTheFrameLoop) {
  Log log = quietLog();
  Web web(log);
  Social social(log, web);
  Lifetime owner = makeLifetime(), gone = makeLifetime();
  std::vector<std::string> phases;
  social.login(owner, "app-1", {"publish"}, [&phases](const LoginEvent& e) { phases.push_back(e.phase); });
  social.login(gone, "app-1", {}, [&phases](const LoginEvent& e) { phases.push_back("gone " + e.phase); });
  // Reset after the login was asked for but before the first update, so the failure is still
  // waiting when its owner disappears.
  gone.reset();
  EXPECT_TRUE(phases.empty()) << "never from inside login()";
  social.update();
  // The exact list matters: if the callback of the reset owner had run, there would be a second
  // entry starting with "gone ".
  EXPECT_EQ(phases, std::vector<std::string>{"loginFailed"});
  EXPECT_FALSE(social.isLoggedIn());
  EXPECT_FALSE(log.lines().empty());
  // Another turn must not deliver the same failure again; a login reports its result once.
  social.update();
  EXPECT_EQ(phases.size(), 1u);
}

TEST(Social, TheProvidersAnswerGivesTheLoginPhase) {
  // The phase depends on status and body together: a token counts only with a success status and
  // only as a non-empty text. Anything unreadable has to end as loginFailed, because an exception
  // here would escape into the frame loop.
  struct Answer {
    const char* why;
    LoopbackReply reply;
    const char* phase;
    bool loggedIn;
  };
  const Answer kAnswers[] = {
      {"a token logs in", {200, R"({"access_token":"x"})", false}, "login", true},
      {"a cancelled login is not a failure", {200, R"({"cancelled":true})", false}, "loginCancelled", false},
      {"a refusal fails", {401, R"({"error":"denied"})", false}, "loginFailed", false},
      {"a token with a refusal status fails", {403, R"({"access_token":"x"})", false}, "loginFailed", false},
      {"an empty token fails", {200, R"({"access_token":""})", false}, "loginFailed", false},
      {"a token that is not a text fails", {200, R"({"access_token":12})", false}, "loginFailed", false},
      {"an answer that is not JSON fails", {200, "<html>", false}, "loginFailed", false},
      {"an odd cancelled flag fails instead of throwing",
       {200, R"({"cancelled":"yes"})", false},
       "loginFailed",
       false},
      {"an answer that is not an object fails", {200, "[1]", false}, "loginFailed", false},
  };
  for (const auto& c : kAnswers) {
    SCOPED_TRACE(c.why);
    LoopbackSocial s;
    s.server.route("/social/login", c.reply);
    // This base ends in a slash, while other tests use one without. Both must lead to a single
    // slash before "login", as the check on the target shows.
    s.social.setProvider(s.server.url("/social/"));
    s.login("app-1", {"publish", "email"});
    ASSERT_EQ(s.phases.size(), 1u);
    EXPECT_EQ(s.phases[0], c.phase);
    EXPECT_EQ(s.social.isLoggedIn(), c.loggedIn);
    // Only failures are logged, once each. A cancelled login is the player's choice and leaves the
    // log empty.
    EXPECT_EQ(s.log.lines().size(), std::string(c.phase) == "loginFailed" ? 1u : 0u);

    const auto seen = s.server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/social/login");
    // The permissions are joined with a comma into one field and then encoded, so "publish,email"
    // is sent as publish%2Cemail.
    EXPECT_EQ(seen[0].body, "app_id=app-1&permissions=publish%2Cemail");
  }
}

TEST(Social, ARequestAfterLoginCarriesTheBearerTokenAndItsParams) {
  const std::string token = "tok-7f3a-secret";
  struct Call {
    const char* why;
    const char* method;
    const char* target;  // as the provider sees it
    const char* body;
  };
  // The same two params in both rows: a blank becomes %20, not a plus sign, and the & inside a
  // value becomes %26, or "a&b" would be read as two params.
  constexpr Call kCalls[] = {
      {"a POST sends its params as the body", "POST", "/me/feed", "message=hola%20mundo&link=a%26b"},
      {"a GET sends its params in the query", "GET", "/me/feed?message=hola%20mundo&link=a%26b", ""},
  };
  for (const auto& c : kCalls) {
    SCOPED_TRACE(c.why);
    LoopbackSocial s;
    // The raw text ends with the quote that opens the token, and the last piece closes it, giving
    // {"access_token":"tok-7f3a-secret"}.
    s.server.route("/login", {200, R"({"access_token":")" + token + "\"}", false});
    s.server.route("/me/feed", {200, R"({"id":"p1"})", false});
    s.social.setProvider(s.server.url(""));
    s.login();
    ASSERT_TRUE(s.social.isLoggedIn());
    s.request("/me/feed", c.method, {{"message", "hola mundo"}, {"link", "a&b"}});
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_FALSE(s.answers[0].isError);
    // The provider's body reaches the game as raw text, not parsed.
    EXPECT_EQ(s.answers[0].response, R"({"id":"p1"})");

    const auto seen = s.server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].header("authorization"), "") << "the login itself carries no token";
    EXPECT_EQ(seen[1].method, c.method);
    EXPECT_EQ(seen[1].target, c.target);
    EXPECT_EQ(seen[1].body, c.body);
    EXPECT_EQ(seen[1].header("authorization"), "Bearer " + token);

    // There is no route for this path, so the server refuses it. The path also lacks its leading
    // slash, which the game may leave out.
    s.request("me/missing", c.method, {});  // a refused request, logged or not
    ASSERT_EQ(s.answers.size(), 2u);
    EXPECT_TRUE(s.answers[1].isError) << "a 404 from the provider is an error for the game";
    EXPECT_FALSE(logMentions(s.log, token)) << "the token is never logged";
  }
}

TEST(Social, ARequestWithoutLoginIsAnError) {
  LoopbackSocial s;
  s.server.route("/login", {401, "{}", false});
  s.social.setProvider(s.server.url(""));
  // Asked before any login, so there is no token. The error must still arrive through the
  // callback, or the wait in request() would not end.
  s.request("/me/feed", "GET", {{"a", "b"}});
  s.login();
  s.request("/me/feed", "POST", {{"a", "b"}});
  ASSERT_EQ(s.answers.size(), 2u);
  EXPECT_TRUE(s.answers[0].isError);
  EXPECT_TRUE(s.answers[1].isError) << "a failed login gives no token";
  const auto seen = s.server.seen();
  // Three calls were made, but both requests were turned down on this side, so the server saw one.
  ASSERT_EQ(seen.size(), 1u) << "only the login reached the provider";
  EXPECT_EQ(seen[0].target, "/login");
}

// ---- System

TEST(System, ASeededGeneratorRepeatsItself) {
  FrameTime time;
  Log log = quietLog();
  // Mixes the three forms of random(), so all of them must draw from the seeded state. Each run
  // gives 150 numbers; the whole ones are stored as doubles without loss.
  auto draws = [](System& s) {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(s.random());
      out.push_back(s.random(6));
      out.push_back(s.random(-3, 3));
    }
    return out;
  };
  System a(log, time, 42, false), b(log, time, 42, false), other(log, time, 43, false);
  const auto first = draws(a);
  EXPECT_EQ(draws(b), first) << "the same seed gives the same run";
  EXPECT_NE(draws(other), first) << "another seed gives another run";
  // By now a has already drawn 150 numbers, so this shows that seeding discards the old state
  // entirely.
  a.seedRandom(42);
  EXPECT_EQ(draws(a), first) << "seeding again starts the run again";
}

TEST(System, RandomWholeNumbersCoverTheirWholeRange) {
  struct Range {
    const char* why;
    std::uint64_t seed;
    int m;
    std::optional<int> n;  // none: random(m)
    int low, high;
  };
  const Range kRanges[] = {
      {"random(m) starts at 1, not 0", 1, 6, std::nullopt, 1, 6},
      {"random(m) reaches m itself", 99, 2, std::nullopt, 1, 2},
      {"random(1) is always 1", 7, 1, std::nullopt, 1, 1},
      {"random(m, n) includes both ends", 3, 3, 9, 3, 9},
      {"negative bounds", 12345, -5, 5, -5, 5},
      {"bounds given the wrong way round are swapped", 8, 9, 3, 3, 9},
      {"equal bounds give that number", 5, 4, 4, 4, 4},
  };
  FrameTime time;
  Log log = quietLog();
  for (const auto& c : kRanges) {
    SCOPED_TRACE(c.why);
    System system(log, time, c.seed, false);
    std::set<int> seen;
    // The widest range has 11 values, so 2000 draws reach each of them with a huge margin. The
    // seeds are fixed, so the outcome does not vary between runs.
    for (int i = 0; i < 2000; ++i) {
      const int v = c.n ? system.random(c.m, *c.n) : system.random(c.m);
      ASSERT_GE(v, c.low);
      ASSERT_LE(v, c.high);
      seen.insert(v);
    }
    // Together with the bounds checked above, the number of different values proves that none is
    // skipped: -5 to 5 must give 5 + 5 + 1 = 11.
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "every value is reached, ends included";
  }
  // Without arguments the result may be 0 but never 1, so scaling it by a count cannot give an
  // index past the end.
  System system(log, time, 1, false);
  for (int i = 0; i < 5000; ++i) {
    const double r = system.random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

TEST(System, TheDeviceIdIsMadeOnceAndKeptInTheDocumentsFolder) {
  TempFolder tmp, elsewhere;
  FrameTime time;
  Log log = quietLog();
  Files files(log, tmp.path().string());
  std::string id;
  {
    // The inner scope destroys this System before the next one starts, so the later match can only
    // come from the folder.
    System first(log, time, 1, false);
    id = first.deviceId(files);
    EXPECT_EQ(first.deviceId(files), id);
  }
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  // The file holds the id and nothing more; even a trailing newline would fail this check.
  EXPECT_EQ(files.read("device-id.txt"), id);

  Files again(log, tmp.path().string());
  System second(log, time, 1, false);
  EXPECT_EQ(second.deviceId(again), id) << "a later run on the same folder is the same device";

  Files other(log, elsewhere.path().string());
  System third(log, time, 1, false);
  // All three Systems are seeded with 1, so an id drawn from the seeded generator would be equal
  // here. It must take its randomness from elsewhere.
  EXPECT_NE(third.deviceId(other), id) << "the same seed must not make the same identity";
  EXPECT_TRUE(log.lines().empty());
}

TEST(System, VibrationsAreCountedAndTheTimerFollowsTheFrameClock) {
  FrameTime time;
  Log log = quietLog();
  System system(log, time, 1, false);
  EXPECT_EQ(system.vibrations(), 0);
  for (int i = 0; i < 3; ++i) system.vibrate();
  EXPECT_EQ(system.vibrations(), 3) << "counted even with no rumble device";

  EXPECT_EQ(system.getTimer(), 0);
  // Changed after the System was built, so getTimer() must read the shared clock on each call and
  // not keep a copy. The time comes back in full, with its fraction not rounded.
  time.frame = 31;
  time.now = 1033.3333333333333;
  EXPECT_EQ(system.getTimer(), 1033.3333333333333);
}

}  // namespace
