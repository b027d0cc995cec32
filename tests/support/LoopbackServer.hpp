#pragma once
// A small HTTP server on 127.0.0.1 inside the test program, for the web and social tests: it answers
// each path with a canned reply, or takes the connection and never answers, and keeps every request
// it has seen. One thread accepts and answers connections one at a time until the server goes.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_rig {

struct LoopbackReply {
  int status = 200;
  std::string body;
  bool silent = false;  ///< take the request and never answer (the connection stays open)
};

struct SeenRequest {
  std::string method;
  std::string target;                          ///< the path with its query, as sent
  std::map<std::string, std::string> headers;  ///< names in lower case
  std::string body;
  /// The value of a header (name in any case); empty when it was not sent.
  std::string header(std::string name) const;
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  /// The reply for a path (the query is not part of it); a path with no reply gets a 404.
  void route(const std::string& path, LoopbackReply reply);
  /// "http://127.0.0.1:<port><path>".
  std::string url(std::string_view path) const;
  int port() const { return m_port; }
  /// Every request seen so far, in the order they came.
  std::vector<SeenRequest> seen() const;

  /// A loopback port that nobody listens on: connections to it are refused.
  static int refusedPort();

 private:
  void serve();
  void answer(int fd);

  int m_listen = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;
  std::map<std::string, LoopbackReply> m_routes;
  std::vector<SeenRequest> m_seen;
  std::vector<int> m_held;  // connections taken by a silent route, closed when the server goes
  std::thread m_thread;
};

/// Calls `update` (with a short wait in between, for the network) until `done` answers true; gives up
/// after about ten seconds. True when `done` was reached.
bool pumpUntil(const std::function<void()>& update, const std::function<bool()>& done);

}  // namespace testing_rig
