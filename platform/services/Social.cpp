/*
 * Turns logins and posts into HTTP requests through Web, and the answers into events. A successful
 * login stores the token that request needs; until then request queues an error instead. Those
 * local answers wait in m_pending for update, so a callback never runs inside the call that asked
 * for it.
 */
#include "platform/services/Social.hpp"

#include <nlohmann/json.hpp>

#include "platform/Log.hpp"
#include "platform/web/Web.hpp"

namespace platform {

namespace {

std::string join(const std::vector<std::string>& items) {
  std::string s;
  for (const auto& i : items) s += (s.empty() ? "" : ",") + i;
  return s;
}

std::string trimSlash(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

void Social::login(Owner owner, const std::string& appId, const std::vector<std::string>& permissions,
                   LoginFn done) {
  if (m_provider.empty()) {
    m_log.line("[-] Social: no provider is configured; the login fails");
    m_pending.push_back(Pending{owner, [done] { done(LoginEvent{"loginFailed"}); }});
    return;
  }
  WebRequest r;
  r.method = "POST";
  r.url = trimSlash(m_provider) + "/login";
  r.body = Web::query({{"app_id", appId}, {"permissions", join(permissions)}});
  r.headers = {"Content-Type: application/x-www-form-urlencoded"};
  // The handler uses this directly while Web checks only the owner, so this object must exist for
  // as long as a login can still be answered.
  m_web.request(owner, r, [this, done](const WebResponse& w) {
    std::string phase = "loginFailed";
    if (!w.isError && w.status == 200) {
      // With exceptions off, a body that is not JSON gives a discarded value; is_object is then
      // false and the phase stays "loginFailed".
      const auto j = nlohmann::json::parse(w.body, nullptr, false);
      if (j.is_object() && j.contains("access_token") && j["access_token"].is_string() &&
          !j["access_token"].get<std::string>().empty()) {
        // Stored before done runs, so the callback can already make requests.
        m_token = j["access_token"].get<std::string>();
        phase = "login";
      } else if (j.is_object() && j.contains("cancelled") && j["cancelled"].is_boolean() &&
                 j["cancelled"].get<bool>()) {
        phase = "loginCancelled";
      }
    }
    if (phase == "loginFailed")
      m_log.line("[-] Social: the login failed (" +
                 (w.isError ? w.error : "status " + std::to_string(w.status)) + ")");
    done(LoginEvent{phase});
  });
}

void Social::request(Owner owner, const std::string& path, const std::string& method,
                     const std::vector<std::pair<std::string, std::string>>& params, SocialFn done) {
  if (m_provider.empty() || m_token.empty()) {
    m_pending.push_back(Pending{owner, [done] { done(SocialResponse{true, "not logged in"}); }});
    return;
  }
  WebRequest r;
  // Whatever is not exactly "POST" goes out as GET, with the parameters in the address.
  r.method = method == "POST" ? "POST" : "GET";
  std::string p = path;
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  // Both sides lose their slashes so that one joins them: "base/" and "/me/feed" give
  // "base/me/feed".
  r.url = trimSlash(m_provider) + "/" + p;
  const std::string q = Web::query(params);
  if (r.method == "POST") {
    r.body = q;
    r.headers.push_back("Content-Type: application/x-www-form-urlencoded");
  } else if (!q.empty()) {
    r.url += "?" + q;
  }
  r.headers.push_back("Authorization: Bearer " + m_token);
  m_web.request(owner, r, [done](const WebResponse& w) {
    // A failed transfer carries Web's error text; a status of 400 or more carries the provider's
    // own body.
    done(SocialResponse{w.isError || w.status >= 400, w.isError ? w.error : w.body});
  });
}

void Social::update() {
  std::vector<Pending> due;
  // A callback may log in or request again; the swap sends its new entry to the next update
  // instead of into the list being walked.
  due.swap(m_pending);
  for (auto& p : due)
    if (auto keep = p.owner.lock()) p.fn();
}

}  // namespace platform
