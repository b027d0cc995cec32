#pragma once
// Web requests, asynchronous, on libcurl's multi interface.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Types.hpp"

namespace platform {

class Log;

struct WebRequest {
  std::string method = "GET";  ///< "GET" or "POST"
  std::string url;
  std::string body;  ///< sent with POST
  std::vector<std::string> headers;
};

struct WebResponse {
  bool isError = false;  ///< no answer: refused, timed out, too large, a bad address
  long status = 0;       ///< the HTTP status when there was an answer
  std::string body;
  std::string error;  ///< what went wrong, when isError
};
using WebFn = std::function<void(const WebResponse&)>;

/// Owned by the Engine. Requests run in the background; `update`, once a frame in the completion
/// phase, moves them on without waiting and delivers the finished ones to their listeners (dropped
/// when the owner is gone). No request ever blocks a frame.
class Web {
 public:
  explicit Web(Log& log);
  ~Web();
  Web(const Web&) = delete;
  Web& operator=(const Web&) = delete;

  void request(Owner owner, WebRequest request, WebFn done);
  void update();
  std::size_t pending() const { return m_transfers.size(); }

  /// Limits: the connection, the whole request (ms), and the answer's size (bytes).
  void setLimits(long connectMs, long totalMs, std::size_t maxBytes);

  /// Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX.
  static std::string encode(std::string_view value);
  /// "k1=v1&k2=v2", keys and values encoded.
  static std::string query(const std::vector<std::pair<std::string, std::string>>& pairs);

 private:
  struct Transfer;
  void finish(Transfer& t, int curlCode);
  static std::size_t collect(char* data, std::size_t size, std::size_t count, void* transfer);

  Log& m_log;
  void* m_multi = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> m_transfers;
  long m_connectMs = 5000, m_totalMs = 15000;
  std::size_t m_maxBytes = 1 << 20;
};

}  // namespace platform
