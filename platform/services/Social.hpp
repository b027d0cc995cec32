#pragma once
// A social network's login and posting, as our own small layer over an HTTP provider.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Types.hpp"

namespace platform {

class Log;
class Web;

struct LoginEvent {
  std::string phase;  ///< "login", "loginFailed" or "loginCancelled"
};
struct SocialResponse {
  bool isError = false;
  std::string response;
};
using LoginFn = std::function<void(const LoginEvent&)>;
using SocialFn = std::function<void(const SocialResponse&)>;

/// The provider is an HTTP endpoint (a setting). Login posts the application identifier and the
/// permissions to "<provider>/login" and expects {"access_token": "..."} (or {"cancelled": true});
/// a request goes to "<provider>/<path>" with the token as a bearer header. With no provider, login
/// fails. Answers arrive in the completion phase. The token is never logged.
class Social {
 public:
  Social(Log& log, Web& web) : m_log(log), m_web(web) {}

  void setProvider(std::string endpoint) { m_provider = std::move(endpoint); }
  const std::string& provider() const { return m_provider; }

  void login(Owner owner, const std::string& appId, const std::vector<std::string>& permissions,
             LoginFn done);
  void request(Owner owner, const std::string& path, const std::string& method,
               const std::vector<std::pair<std::string, std::string>>& params, SocialFn done);
  void logout() { m_token.clear(); }
  bool isLoggedIn() const { return !m_token.empty(); }

  /// The completion phase: delivers the answers that need no network (no provider, not logged in).
  void update();

 private:
  Log& m_log;
  Web& m_web;
  std::string m_provider;
  std::string m_token;
  struct Pending {
    Owner owner;
    std::function<void()> fn;
  };
  std::vector<Pending> m_pending;
};

}  // namespace platform
