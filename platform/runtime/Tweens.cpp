/*
 * Moves display object properties towards their goals, one step per frame. `to` only queues an
 * entry; `update` waits out its delay, records where the target stands, then writes interpolated
 * values until the time is up. Cancelled and finished entries are merely marked dead, and erased
 * once no `update` is running, because a completion callback may call back into the list.
 */
#include "platform/runtime/Tweens.hpp"

#include <algorithm>

#include "platform/display/Node.hpp"

namespace platform {

namespace {

constexpr double kEpsilon = 1e-6;

/// The six properties a tween can move, in a fixed order.
double* property(Node& n, int i) {
  switch (i) {
    case 0:
      return &n.alpha;
    case 1:
      return &n.x;
    case 2:
      return &n.y;
    case 3:
      return &n.xScale;
    case 4:
      return &n.yScale;
    default:
      return &n.rotation;
  }
}

const std::optional<double>& goal(const TweenTo& t, int i) {
  switch (i) {
    case 0:
      return t.alpha;
    case 1:
      return t.x;
    case 2:
      return t.y;
    case 3:
      return t.xScale;
    case 4:
      return t.yScale;
    default:
      return t.rotation;
  }
}

}  // namespace

double ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Easing::Linear:
      return t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InQuad:
      return t * t;
  }
  return t;
}

TweenId Tweens::to(Owner owner, const NodePtr& target, TweenTo params) {
  if (!target || target->isRemoved()) return {};
  const TweenId id{++m_lastId};
  Entry e;
  e.id = id;
  e.owner = std::move(owner);
  e.target = target;
  // A negative delay counts as none.
  e.begin = m_time.now + std::max(params.delay, 0.0);
  e.to = std::move(params);
  m_entries.push_back(std::move(e));
  return id;
}

void Tweens::cancel(TweenId id) {
  for (auto& e : m_entries)
    if (e.id == id) e.live = false;
}

bool Tweens::isActive(TweenId id) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [&](const Entry& e) { return e.id == id && e.live; });
}

void Tweens::update() {
  const double now = m_time.now;
  const std::size_t n = m_entries.size();  // made during this phase: first move next frame
  ++m_depth;
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = m_entries[i];
    if (!e.live) continue;
    auto target = e.target.lock();
    auto keep = e.owner.lock();
    if (!target || target->isRemoved() || !keep) {  // a removed target or a gone owner ends it, silently
      e.live = false;
      continue;
    }
    if (now + kEpsilon < e.begin) continue;
    if (!e.started) {
      // Start values are read here rather than in `to`, so whatever moved the target during the
      // delay is respected.
      for (int p = 0; p < 6; ++p) e.from[p] = *property(*target, p);
      e.started = true;
    }
    // A time of zero or less skips the division and lands on the goal at once. With x going from
    // 100 to 200 in 400 ms, 100 ms in, t is 0.25; OutQuad makes that 0.4375, so x is 143.75.
    const double t = e.to.time > 0 ? (now - e.begin) / e.to.time : 1.0;
    const bool done = t + kEpsilon >= 1.0;
    const double f = done ? 1.0 : ease(e.to.easing, t);
    for (int p = 0; p < 6; ++p)
      if (const auto& g = goal(e.to, p)) *property(*target, p) = done ? *g : e.from[p] + (*g - e.from[p]) * f;
    if (!done) continue;
    // Marked dead before the callback, which therefore sees this tween as inactive and may start
    // another on the same target.
    e.live = false;
    if (e.to.onComplete) {
      auto fn = e.to.onComplete;  // the vector may grow inside fn
      fn(target);
    }
  }
  --m_depth;
  if (m_depth == 0) std::erase_if(m_entries, [](const Entry& e) { return !e.live; });
}

void Tweens::clear() {
  for (auto& e : m_entries) e.live = false;
  // During an `update` the entries must stay, since its loop still indexes up to the old size.
  if (m_depth == 0) m_entries.clear();
}

std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
    auto t = e.target.lock();
    return e.live && t && !t->isRemoved() && !e.owner.expired();
  }));
}

}  // namespace platform
