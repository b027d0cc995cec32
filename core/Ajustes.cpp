/*
 * Declares the game's settings with their built-in defaults and reads them back by name, all
 * through the running platform's settings store. Both functions reach it through plataforma(), so
 * the engine pointer must be set first; start-up then defines the settings before reading one.
 */
#include "core/Ajustes.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core::Ajustes {

void fDefinirAjustes() {
  platform::Settings& s = plataforma().settings();
  s.define(kUrlFull, "https://store.bruvelo.example/juego-completo");
  s.define(kAnalyticsEndpoint, "https://www.google-analytics.com");
  s.define(kAnalyticsHost, "bruvelo.vusquel.example");
  s.define(kAnalyticsReferrer, "https://www.vusquel.example/");
  s.define(kAnalyticsAccount, "UA-00000000-1");
  s.define(kSocialAppId, "000000000000000");
  s.define(kNewspaperUrl, "https://www.vusquel.example/");
  s.define(kContestHost, "concurso.vusquel.example");
  s.define(kContestKey, "concursobruvelox");
  s.define(kContestMail, "concurso@vusquel.example");
}

std::string fAjuste(const char* clave) {
  return plataforma().settings().get(clave);
}

}  // namespace core::Ajustes
