#pragma once
// Usage events, each sent as one page-view hit to the analytics collection endpoint. Nothing waits for
// the answer, which is only logged.

#include <string>

namespace core::cAnalytics {

/// The hit's address for an event, with its random numbers and clock given.
std::string fDireccionEvento(const std::string& evento, long long n, long long h, long long r, long long t);

/// Sends the event and returns at once.
void fNuevoEventoGoogle(const std::string& evento);

/// The platform's own analytics facility: there is none on a desktop, so the event is only logged.
void fNuevoEventoFlurry(const std::string& clave, const std::string& evento);

/// An answer as it can stand in the log: printable bytes kept, others as \xNN.
std::string fTextoImprimible(const std::string& datos);

}  // namespace core::cAnalytics
