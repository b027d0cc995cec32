// Web requests against a real server on the loopback address: what a completion says for each kind
// of answer, POST bodies, the timeout of a server that never answers while frames go on, the size
// cap, owners that are gone, and the percent-encoding of addresses.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.hpp"
#include "platform/web/Web.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace {

using namespace platform;
using testing_rig::LoopbackReply;
using testing_rig::LoopbackServer;
using testing_rig::pumpUntil;
using Clock = std::chrono::steady_clock;

// The size cap in bytes given to the Web under test; "/big" answers with 20 times as much, 81920
// bytes.
constexpr std::size_t kCap = 4096;

/// A Web over a loopback server with short limits, and a way to wait for one answer.
struct LoopbackWeb {
  // Members are destroyed in reverse order, so `web` goes before the server it talks to and the
  // log it was built with.
  Log log;
  LoopbackServer server;
  std::unique_ptr<Web> web;
  Lifetime owner = makeLifetime();

  LoopbackWeb() {
    log.setEcho(false);
    web = std::make_unique<Web>(log);
    web->setLimits(300, 500, kCap);
    server.route("/hello", {200, "hello there", false});
    server.route("/missing", {404, "gone", false});
    // The last value marks a route that accepts the request but never answers.
    server.route("/silent", {200, "", true});
    server.route("/big", {200, std::string(kCap * 20, 'b'), false});
  }
  /// Sends the request and runs frames until its answer arrives.
  std::optional<WebResponse> fetch(WebRequest r) {
    // The result stays empty when pumpUntil() gives up, which is why the tests assert has_value()
    // before looking at the answer.
    std::optional<WebResponse> got;
    web->request(owner, std::move(r), [&got](const WebResponse& w) { got = w; });
    pumpUntil([this] { web->update(); }, [&got] { return got.has_value(); });
    return got;
  }
  std::optional<WebResponse> get(const std::string& url) {
    WebRequest r;
    r.url = url;
    return fetch(r);
  }
};

// Any reply from the server counts as an answer, whatever its status. A failure has status 0, an
// empty body and an error text.
TEST(Web, ACompletionTellsAnAnswerFromAFailure) {
  struct AnswerCase {
    const char* why;
    std::string url;
    bool isError;
    long status;
    const char* body;
  };
  LoopbackWeb w;
  // Built by hand because server.url() gives addresses on the port that does answer.
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/hello";
  const AnswerCase kAnswers[] = {
      {"a 200 brings its status and body", w.server.url("/hello"), false, 200, "hello there"},
      {"a 404 is an answer with its status, not a failure", w.server.url("/missing"), false, 404, "gone"},
      {"a query is sent along with the path", w.server.url("/hello?a=1&b=%20"), false, 200, "hello there"},
      {"a refused connection is a failure with no status", refused, true, 0, ""},
      {"an answer over the size cap is a failure, not a cut body", w.server.url("/big"), true, 0, ""},
      {"a non-web address fails without a request", "ftp://127.0.0.1/hello", true, 0, ""},
      {"a file address is never read", "file:///etc/hostname", true, 0, ""},
      {"no address at all fails too", "", true, 0, ""},
  };
  for (const auto& c : kAnswers) {
    SCOPED_TRACE(c.why);
    const auto got = w.get(c.url);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->isError, c.isError);
    EXPECT_EQ(got->status, c.status);
    EXPECT_EQ(got->body, c.body);
    // The error text must be there exactly when isError is set.
    EXPECT_EQ(got->error.empty(), !c.isError) << got->error;
    // A finished request is no longer pending, whether it was answered or failed.
    EXPECT_EQ(w.web->pending(), 0u);
  }
  const auto seen = w.server.seen();
  // Of the eight cases, "/hello", "/missing", "/hello" with a query and "/big" arrive here. The
  // refused one goes to another port, and the last three are not web addresses.
  ASSERT_EQ(seen.size(), 4u) << "only the http addresses reach the server";
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/hello");
  // Each fetch waits for its answer before the next starts, so index 2 is the third case. Its %20
  // arrives as written, neither decoded nor escaped a second time.
  EXPECT_EQ(seen[2].target, "/hello?a=1&b=%20");
}

TEST(Web, APostSendsItsBodyAndHeaders) {
  LoopbackWeb w;
  WebRequest r;
  r.method = "POST";
  r.url = w.server.url("/hello");
  // The explicit length keeps the bytes after the NUL: 17 before it, the NUL itself and 4 after
  // make 22. Built from the literal alone, the string would stop at 17.
  r.body = std::string("name=ana&score=10\0tail", 22);
  r.headers = {"Content-Type: application/x-www-form-urlencoded", "X-Game: bruvelo"};
  const auto got = w.fetch(r);
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->isError) << got->error;
  EXPECT_EQ(got->status, 200);

  const auto seen = w.server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, r.body) << "the whole body, past a NUL";
  // The headers were sent in mixed case and are looked up here in lower case.
  EXPECT_EQ(seen[0].header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[0].header("x-game"), "bruvelo");
}

// The silent request is sent first, so the other one can only be answered in time if requests do
// not queue behind each other.
TEST(Web, ASilentServerTimesOutWhileEveryFrameGoesOn) {
  LoopbackWeb w;
  std::optional<WebResponse> got;
  int otherAnswers = 0;
  WebRequest silent;
  silent.url = w.server.url("/silent");
  const auto start = Clock::now();
  w.web->request(w.owner, silent, [&got](const WebResponse& r) { got = r; });
  WebRequest hello;
  hello.url = w.server.url("/hello");
  w.web->request(w.owner, hello, [&otherAnswers](const WebResponse&) { ++otherAnswers; });

  // Every update is timed by itself and the longest kept, because one blocked frame would vanish
  // in an average.
  auto slowest = Clock::duration::zero();
  const bool answered = pumpUntil(
      [&] {
        const auto before = Clock::now();
        w.web->update();
        slowest = std::max(slowest, Clock::now() - before);
      },
      [&got] { return got.has_value(); });
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

  ASSERT_TRUE(answered);
  EXPECT_TRUE(got->isError);
  EXPECT_EQ(got->status, 0);
  EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
  // The margin below the 500 passed to setLimits() allows for coarse timing, yet still rules out
  // an early failure such as a refused connection.
  EXPECT_GE(waited.count(), 450) << "the answer came from the timeout, not from the server";
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count(), 50)
      << "an update never waits for the network";
  // The pump stopped at the silent request's failure, so the other answer must have come no later
  // than that.
  EXPECT_EQ(otherAnswers, 1) << "a silent server does not hold up another request";
}

TEST(Web, AGoneOwnerHearsNothing) {
  LoopbackWeb w;
  Lifetime scene = makeLifetime();
  int sceneHeard = 0, kept = 0;
  WebRequest r;
  r.url = w.server.url("/hello");
  w.web->request(scene, r, [&sceneHeard](const WebResponse&) { ++sceneHeard; });
  w.web->request(w.owner, r, [&kept](const WebResponse&) { ++kept; });
  r.url = "gopher://nowhere";  // fails at once: dropped all the same
  w.web->request(scene, r, [&sceneHeard](const WebResponse&) { ++sceneHeard; });
  // The owner goes before the first update, so neither of its requests has had a chance to be
  // delivered.
  scene.reset();
  // The wait is for pending() to reach 0, not for an answer, since the dropped requests never give
  // one. They must still be cleared from the count.
  EXPECT_TRUE(pumpUntil([&w] { w.web->update(); }, [&w] { return w.web->pending() == 0; }));
  EXPECT_EQ(sceneHeard, 0);
  // The same address asked for by a living owner is answered, so the silence above comes from the
  // lost owner and not from the server.
  EXPECT_EQ(kept, 1);
}

// No server is needed, as the address is turned down for its scheme. The completion must wait for
// update() and then run once.
TEST(Web, ANonWebAddressIsAnsweredOnTheFrameLoop) {
  Log log;
  log.setEcho(false);
  Web web(log);
  Lifetime owner = makeLifetime();
  int heard = 0;
  WebRequest r;
  r.url = "javascript:alert(1)";
  web.request(owner, r, [&heard](const WebResponse& w) {
    EXPECT_TRUE(w.isError);
    ++heard;
  });
  EXPECT_EQ(heard, 0) << "never from inside request(): the caller may not be ready for it";
  web.update();
  EXPECT_EQ(heard, 1);
  // A second update shows that the answer was taken off the queue when it was delivered.
  web.update();
  EXPECT_EQ(heard, 1);
}

TEST(Web, ClosingWithRequestsInFlightCallsNothing) {
  LoopbackWeb w;
  int heard = 0;
  WebRequest r;
  r.url = w.server.url("/silent");
  // The route never answers, so all three requests are still open when the Web is destroyed.
  for (int i = 0; i < 3; ++i) w.web->request(w.owner, r, [&heard](const WebResponse&) { ++heard; });
  w.web->update();
  // `heard` outlives the Web, so a completion called during the shutdown would be counted.
  w.web.reset();
  EXPECT_EQ(heard, 0);
}

// The bytes kept are letters, digits and "-._~"; others become a percent sign and two upper-case
// hex digits.
TEST(Web, EncodeEscapesEveryReservedByte) {
  struct EncodeCase {
    const char* why;
    const char* value;
    const char* encoded;
  };
  constexpr EncodeCase kValues[] = {
      {"a space would end the address", "a b", "a%20b"},
      {"an ampersand would start another field", "tom&jerry", "tom%26jerry"},
      {"an equals sign would split the field", "x=1", "x%3D1"},
      {"a slash would change the path", "a/b", "a%2Fb"},
      {"a plus reads as a space on the other side", "1+1", "1%2B1"},
      {"a percent would start an escape", "100%", "100%25"},
      {"a question mark or hash would cut the query", "?#", "%3F%23"},
      {"UTF-8 goes byte by byte", "ñ", "%C3%B1"},
      {"the unreserved bytes are kept", "Az09-._~", "Az09-._~"},
  };
  for (const auto& c : kValues) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Web::encode(c.value), c.encoded);
  }
  // Kept out of the table because a const char* value would end at the NUL.
  EXPECT_EQ(Web::encode(std::string("a\0b", 3)), "a%00b");
  // Names and values are escaped before "=" and "&" are put between them, so an "&" inside
  // "ana&bo" cannot be taken for a separator. The pairs keep their order, and an empty value keeps
  // its "=".
  EXPECT_EQ(Web::query({{"user name", "ana&bo"}, {"q", "a=b"}, {"empty", ""}}),
            "user%20name=ana%26bo&q=a%3Db&empty=");
  EXPECT_EQ(Web::query({}), "");
}

}  // namespace
