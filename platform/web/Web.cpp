/*
 * Runs HTTP requests side by side through one curl multi handle. request sets up a Transfer and
 * hands it to curl, collect gathers the body as it comes in, and finish turns the result into a
 * WebResponse. Network work and callbacks both happen in update, so it has to be called regularly
 * for anything to move.
 */
#include "platform/web/Web.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "platform/Log.hpp"

namespace platform {

// Holds all that curl points into during a request: the post body, the error buffer and the
// Transfer itself. It lives behind a unique_ptr so that its address stays fixed while m_transfers
// changes.
struct Web::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Owner owner;
  WebFn done;
  WebRequest request;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  bool finished = false;
  WebResponse response;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::size_t Web::collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Tested before appending, so the body never exceeds the limit: with a limit of 1000 and 900
  // held, 100 more bytes fit and 101 do not.
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl give up with a write error
  }
  t->body.append(data, n);
  return n;
}

Web::Web(Log& log) : m_log(log) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
}

Web::~Web() {
  auto* multi = static_cast<CURLM*>(m_multi);
  // Handles leave the multi handle before they are cleaned up, and the multi handle goes after
  // them. Requests still open end without a callback.
  for (auto& t : m_transfers) curl_multi_remove_handle(multi, t->easy);
  m_transfers.clear();
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

// Read when a request is made; transfers already running keep the limits they started with.
void Web::setLimits(long connectMs, long totalMs, std::size_t maxBytes) {
  m_connectMs = connectMs;
  m_totalMs = totalMs;
  m_maxBytes = maxBytes;
}

std::string Web::encode(std::string_view value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, so a UTF-8 "é" becomes %C3%A9, and a space becomes %20 rather than a plus
  // sign.
  for (unsigned char c : value) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Web::query(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string q;
  for (const auto& [k, v] : pairs) {
    if (!q.empty()) q += '&';
    // Encoding both parts keeps a "&" or "=" inside a value from splitting the pair: "a&b" is sent
    // as a%26b.
    q += encode(k) + "=" + encode(v);
  }
  return q;
}

void Web::request(Owner owner, WebRequest request, WebFn done) {
  auto t = std::make_unique<Transfer>();
  t->owner = std::move(owner);
  t->done = std::move(done);
  t->request = std::move(request);
  t->maxBytes = m_maxBytes;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  const WebRequest& r = t->request;
  if (!e || !(r.url.rfind("http://", 0) == 0 || r.url.rfind("https://", 0) == 0)) {
    finish(*t, CURLE_URL_MALFORMAT);  // answered in the next completion phase, like any failure
    m_transfers.push_back(std::move(t));
    return;
  }
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // The prefix test above sees only the first address; this holds redirects to the same two
  // schemes.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, m_connectMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m_totalMs);
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  // A request still looking its host up when the program ends leaves its resolver thread behind
  // instead of waiting for the lookup: closing the game never waits on a slow name server.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (r.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying, so it must point at the body inside the Transfer,
    // not at a local one.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
    // With the size given, a body containing zero bytes is sent whole.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
  }
  for (const auto& h : r.headers) t->headers = curl_slist_append(t->headers, h.c_str());
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_multi_add_handle(static_cast<CURLM*>(m_multi), e);
  m_transfers.push_back(std::move(t));
}

void Web::finish(Transfer& t, int code) {
  WebResponse& r = t.response;
  // Success here means only that the transfer completed: a 404 also takes this branch, so callers
  // must look at the status.
  if (code == CURLE_OK) {
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.body);
  } else {
    r.isError = true;
    // The size limit is tested first, as curl itself would report only a write error. Without text
    // in the buffer, curl's general message for the code is used.
    r.error = t.tooLarge ? "the answer is too large"
                         : (t.error[0] ? t.error : curl_easy_strerror(static_cast<CURLcode>(code)));
  }
  t.finished = true;
}

void Web::update() {
  auto* multi = static_cast<CURLM*>(m_multi);
  int running = 0;
  // Does what can be done now and returns, so a slow answer is spread over many calls.
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // Copied out first, because the message does not survive the removal of its handle.
    const CURLcode code = msg->data.result;
    curl_multi_remove_handle(multi, msg->easy_handle);
    if (t) finish(*t, code);
  }
  // Deliver what has finished, in the order the requests were made.
  std::vector<std::unique_ptr<Transfer>> done;
  // Finished transfers are moved out before any callback runs: a callback may call request, which
  // adds to m_transfers and would upset this walk. Requests refused before reaching curl are
  // picked up here too.
  for (auto it = m_transfers.begin(); it != m_transfers.end();) {
    if ((*it)->finished) {
      done.push_back(std::move(*it));
      it = m_transfers.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& t : done) {
    // The lock keeps the owner alive during the callback. If it is already gone, the answer is
    // dropped.
    auto keep = t->owner.lock();
    if (!keep) continue;
    if (t->done) t->done(t->response);
  }
}

}  // namespace platform
