/*
 * Binds a listening socket to a free loopback port and runs a thread that takes one connection at
 * a time, parses the request by hand and replies from the route table. The test's thread and the
 * server's thread share the routes and the seen requests, both under one mutex. A path is looked
 * up when its request arrives, so a route has to be set before the client asks for it. Tests whose
 * client runs on update calls wait for the outcome through the polling helper at the end.
 */
#include "tests/support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testing_rig {

namespace {

std::string lower(std::string s) {
  // tolower is undefined for negative values, so the cast to unsigned char keeps bytes above 127
  // valid where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

void sendAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // would end the test program. One send may take only part of the data, hence the loop.
    const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up (a size cap): nothing more to do
    done += static_cast<std::size_t>(n);
  }
}

sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

int boundPort(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

}  // namespace

std::string SeenRequest::header(std::string name) const {
  // Names are stored in lower case by answer(), so the lookup lowers its argument too.
  auto it = headers.find(lower(std::move(name)));
  return it == headers.end() ? "" : it->second;
}

LoopbackServer::LoopbackServer() {
  m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the system pick a free port, so test programs running side by side do not collide;
  // boundPort() then reads back which one it was.
  sockaddr_in a = loopback(0);
  if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(m_listen, 16) != 0)
    throw std::runtime_error("the loopback server cannot listen");
  m_port = boundPort(m_listen);
  // The thread starts last because serve() reads m_listen as soon as it runs.
  m_thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  m_stop = true;
  // The join comes before the closes: the server thread uses m_listen and adds to m_held without a
  // lock, so both may be touched here only once it has ended.
  m_thread.join();
  for (int fd : m_held) ::close(fd);
  ::close(m_listen);
}

void LoopbackServer::route(const std::string& path, LoopbackReply reply) {
  std::lock_guard lock(m_mutex);
  m_routes[path] = std::move(reply);
}

std::string LoopbackServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

std::vector<SeenRequest> LoopbackServer::seen() const {
  std::lock_guard lock(m_mutex);
  return m_seen;
}

int LoopbackServer::refusedPort() {
  // Bound but never listening: the port stays ours while the socket lives, so nobody else takes it.
  static const int port = [] {
    // The descriptor is deliberately kept open after the lambda returns; closing it would free the
    // port. The static runs this once, so later calls give the same port.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return boundPort(fd);
  }();
  return port;
}

void LoopbackServer::serve() {
  while (!m_stop) {
    pollfd p{m_listen, POLLIN, 0};
    // The 20 ms limit makes the loop look at m_stop regularly; a blocking accept would leave the
    // destructor waiting in join.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    timeval limit{2, 0};  // a client that sends nothing cannot hold the server for long
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    answer(fd);
  }
}

void LoopbackServer::answer(int fd) {
  std::string in;
  char buf[4096];
  std::size_t headEnd = std::string::npos;
  // The head may arrive in several pieces, so reading goes on until the blank line that ends it. A
  // client that closes or times out before that is dropped and leaves no entry in m_seen.
  while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      ::close(fd);
      return;
    }
    in.append(buf, static_cast<std::size_t>(n));
  }
  SeenRequest r;
  const std::string head = in.substr(0, headEnd);
  std::size_t lineEnd = head.find("\r\n");
  const std::string first = head.substr(0, lineEnd);
  // The target lies between the first and the last space: in "GET /a?b=1 HTTP/1.1" they are at 3
  // and 10, so the target is the 6 characters from 4, "/a?b=1".
  const std::size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
  r.method = first.substr(0, sp1);
  r.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
  while (lineEnd != std::string::npos) {
    // lineEnd is the break before the line being read. The head was cut before its blank line, so
    // the last header has no break after it: next is npos, the line runs to the end and the loop
    // stops.
    const std::size_t next = head.find("\r\n", lineEnd + 2);
    const std::string line =
        head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
    if (const std::size_t colon = line.find(':'); colon != std::string::npos)
      r.headers[lower(line.substr(0, colon))] = trim(std::string_view(line).substr(colon + 1));
    lineEnd = next;
  }
  // A client that sent this header may hold its body back until it gets the interim reply, so this
  // goes out before the body is read.
  if (lower(r.header("expect")) == "100-continue") sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
  // A missing header gives an empty string, which strtoul turns into 0, and then no more body is
  // awaited.
  const std::size_t length = std::strtoul(r.header("content-length").c_str(), nullptr, 10);
  r.body = in.substr(headEnd + 4);
  while (r.body.size() < length) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    r.body.append(buf, static_cast<std::size_t>(n));
  }

  LoopbackReply reply{404, "no such page", false};
  {
    std::lock_guard lock(m_mutex);
    // The request is recorded before the reply goes out, so a client that has its answer can
    // already find the request in seen(). The reply is copied under the lock and sent after it is
    // released.
    m_seen.push_back(r);
    const std::string path = r.target.substr(0, r.target.find('?'));
    if (auto it = m_routes.find(path); it != m_routes.end()) reply = it->second;
  }
  if (reply.silent) {
    m_held.push_back(fd);
    return;
  }
  sendAll(fd, "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                  "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply.body.size()) +
                  "\r\nConnection: close\r\n\r\n" + reply.body);
  ::close(fd);
}

bool pumpUntil(const std::function<void()>& update, const std::function<bool()>& done) {
  for (int turn = 0; turn < 5000; ++turn) {  // 5000 turns of 2 ms: about ten seconds at most
    // The update runs before the test, so even a condition that already holds gets one update.
    update();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

}  // namespace testing_rig
