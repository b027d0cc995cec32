/*
 * Turns a named event into the address of a tracking-image request, sends it without waiting and
 * logs the outcome. The sender draws the random numbers and reads the clock, then hands them to
 * the address builder, which therefore gives the same address for the same arguments and settings.
 * The request is tied to a lifetime kept in the globals.
 */
#include "core/cAnalytics.hpp"

#include <cstdio>

#include "core/Ajustes.hpp"
#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core::cAnalytics {

std::string fDireccionEvento(const std::string& evento, long long n, long long h, long long r, long long t) {
  const std::string H = std::to_string(h), R = std::to_string(r), T = std::to_string(t);
  // The cookie as it reads once decoded; the address carries it, like every value, percent-encoded.
  const std::string cookie = "__utma=" + H + "." + R + "." + T + "." + T + "." + T + ".2;+__utmb=" + H +
                             ";+__utmc=" + H + ";+__utmz=" + H + "." + T +
                             ".2.2.utmccn=(direct)|utmcsr=(direct)|utmcmd=(none);+__utmv=" + H + "." +
                             evento + ";";
  const std::string query = platform::Web::query({
      {"utmwv", "1"},
      {"utmn", std::to_string(n)},
      {"utmsr", "-"},
      {"utmsc", "-"},
      {"utmul", "-"},
      {"utmje", "0"},
      {"utmfl", "-"},
      {"utmdt", "-"},
      {"utmhn", Ajustes::fAjuste(Ajustes::kAnalyticsHost)},
      {"utmr", Ajustes::fAjuste(Ajustes::kAnalyticsReferrer)},
      {"utmp", "/app/Bruvelo/" + evento},
      {"utmac", Ajustes::fAjuste(Ajustes::kAnalyticsAccount)},
      {"utmcc", cookie},
  });
  // Trailing slashes are dropped so that the path joins with exactly one, whether or not the
  // setting ends in "/". The loop tests for empty first, because back() on an empty string is
  // undefined.
  std::string endpoint = Ajustes::fAjuste(Ajustes::kAnalyticsEndpoint);
  while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
  return endpoint + "/__utm.gif?" + query;
}

std::string fTextoImprimible(const std::string& datos) {
  return platform::Log::printable(datos);
}

void fNuevoEventoGoogle(const std::string& evento) {
  platform::Engine& e = plataforma();
  platform::System& sys = e.system();
  // The bounds fix the lengths: ten digits for n and r, at most 2^31 - 2, and eight for h.
  const long long n = sys.random(1000000000, 2147483646);
  const long long h = sys.random(10000000, 99999999);
  const long long r = sys.random(1000000000, 2147483646);
  const long long t = static_cast<long long>(sys.unixTime());
  // Made on the first event and reused; a reset of the globals empties it, so the next event makes
  // another.
  if (!G().modulos.analytics) G().modulos.analytics = platform::makeLifetime();
  platform::WebRequest peticion;
  peticion.url = fDireccionEvento(evento, n, h, r, t);
  // The event is captured by value because the answer can arrive after the caller's string is
  // gone.
  e.web().request(G().modulos.analytics, peticion, [evento](const platform::WebResponse& respuesta) {
    if (respuesta.isError)
      plataforma().log().line("No se ha podido entablar contacto con Google Analytics");
    else
      plataforma().log().line("Respuesta Google Analytics: " + evento + " " +
                              fTextoImprimible(respuesta.body));
  });
}

void fNuevoEventoFlurry(const std::string& clave, const std::string& evento) {
  (void)clave;  // an application key, never logged
  plataforma().log().line("[-] Analytics: no analytics facility on this platform; event \"" + evento +
                          "\" not sent");
}

}  // namespace core::cAnalytics
