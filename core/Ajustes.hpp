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
inline constexpr const char* kContestHost = "contest.host";  ///< the contest server
inline constexpr const char* kContestKey = "contest.key";    ///< the contest's access key: never logged
inline constexpr const char* kContestMail = "contest.mail";  ///< where the entry form's message goes

/// Declares every setting of the game with its default.
void fDefinirAjustes();
std::string fAjuste(const char* clave);

}  // namespace core::Ajustes
