#pragma once
// The game's settings (addresses, accounts, identifiers), each with its default; a settings file in
// the documents folder or the environment may replace them.

#include <string>

namespace core::Ajustes {

inline constexpr const char* kUrlFull = "_URL_FULL";
inline constexpr const char* kAnalyticsEndpoint = "analytics.endpoint";
inline constexpr const char* kAnalyticsHost = "analytics.host";
inline constexpr const char* kAnalyticsReferrer = "analytics.referrer";
inline constexpr const char* kAnalyticsAccount = "analytics.account";
inline constexpr const char* kSocialAppId = "social.appId";
inline constexpr const char* kNewspaperUrl = "newspaper.url";

/// Declares every setting of the game with its default.
void fDefinirAjustes();
std::string fAjuste(const char* clave);

}  // namespace core::Ajustes
