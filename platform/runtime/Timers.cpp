#include "platform/runtime/Timers.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr double kEpsilon = 1e-6;  // clock values are sums of thirds of a millisecond
}

TimerId Timers::performWithDelay(Owner owner, double delayMs, TimerFn fn, int iterations) {
  const TimerId id{++m_lastId};
  Entry e;
  e.id = id;
  e.owner = std::move(owner);
  e.fn = std::move(fn);
  e.delay = std::max(delayMs, 0.0);
  e.due = m_time.now + e.delay;
  e.iterations = std::max(iterations, 0);
  e.madeInFrame = m_time.frame;
  m_entries.push_back(std::move(e));
  return id;
}

Timers::Entry* Timers::find(TimerId id) {
  for (auto& e : m_entries)
    if (e.id == id && e.live) return &e;
  return nullptr;
}

const Timers::Entry* Timers::find(TimerId id) const {
  for (const auto& e : m_entries)
    if (e.id == id && e.live) return &e;
  return nullptr;
}

void Timers::cancel(TimerId id) {
  if (Entry* e = find(id)) e->live = false;
}

void Timers::pause(TimerId id) {
  Entry* e = find(id);
  if (!e || e->paused) return;
  e->paused = true;
  e->remaining = std::max(e->due - m_time.now, 0.0);
}

void Timers::resume(TimerId id) {
  Entry* e = find(id);
  if (!e || !e->paused) return;
  e->paused = false;
  e->due = m_time.now + e->remaining;
}

bool Timers::isActive(TimerId id) const {
  return find(id) != nullptr;
}

void Timers::update() {
  const double now = m_time.now;
  const std::uint64_t frame = m_time.frame;
  const std::size_t n = m_entries.size();  // made during this phase: never in this frame
  ++m_depth;
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = m_entries[i];
    if (!e.live || e.paused || e.madeInFrame >= frame) continue;
    if (e.due > now + kEpsilon) continue;
    auto keep = e.owner.lock();
    if (!keep) {  // owner gone: dropped, not run
      e.live = false;
      continue;
    }
    ++e.count;
    // The next tick is due one delay after this one was. A timer shorter than a frame still ticks once
    // a frame; after a stalled clock the ticks it missed are dropped, never run frame after frame.
    e.due += e.delay;
    if (e.due + kEpsilon < now) e.due = now + e.delay;
    if (e.iterations != 0 && e.count >= e.iterations) e.live = false;
    const TimerEvent ev{e.id, e.count, now};
    TimerFn fn = e.fn;  // the vector may grow inside fn
    fn(ev);
  }
  --m_depth;
  if (m_depth == 0) std::erase_if(m_entries, [](const Entry& e) { return !e.live || e.owner.expired(); });
}

void Timers::clear() {
  for (auto& e : m_entries) e.live = false;
  if (m_depth == 0) m_entries.clear();
}

std::size_t Timers::pendingCount() const {
  return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                [](const Entry& e) { return e.live && !e.owner.expired(); }));
}

}  // namespace platform
