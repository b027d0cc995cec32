#include "platform/runtime/Input.hpp"

#include <cmath>

#include "platform/display/Group.hpp"
#include "platform/display/TextField.hpp"

namespace platform {

namespace {

constexpr double kTapSlop = 10;         // logical px a tap may drift
constexpr double kTapTime = 500;        // ms a tap may last
constexpr double kDoubleTapTime = 300;  // ms between taps that count together
constexpr double kDoubleTapSlop = 20;
constexpr double kEpsilon = 1e-6;  // clock values are sums of thirds of a millisecond

bool hasListeners(const Node& n, bool taps) {
  return taps ? n.hasTapListeners() : n.hasTouchListeners();
}

/// Post-order, front to back: a group's children are asked before the group, the last child first.
/// Returns the target, and sets `hit` when anything under the point was hit (listener or not).
NodePtr find(const NodePtr& node, const Matrix& parentWorld, Point p, bool taps, bool& hit) {
  hit = false;
  if (!node->isVisible || node->alpha <= 0) return nullptr;
  const Matrix world = parentWorld * node->localMatrix();
  if (node->isGroup()) {
    const auto& kids = static_cast<const Group&>(*node).children();
    bool any = false;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      bool childHit = false;
      if (NodePtr t = find(*it, world, p, taps, childHit)) {
        hit = true;
        return t;
      }
      any = any || childHit;
    }
    hit = any;
    return (any && hasListeners(*node, taps)) ? node : nullptr;
  }
  Matrix inverse;
  if (!world.invert(inverse)) return nullptr;
  const Point q = inverse.apply(p);
  const Bounds b = node->contentBounds();
  hit = !b.empty && q.x >= b.xMin && q.x <= b.xMax && q.y >= b.yMin && q.y <= b.yMax;
  return (hit && hasListeners(*node, taps)) ? node : nullptr;
}

/// The hit object and its ancestors that listen, each with its newest listener as the event begins.
/// Who hears an event is settled then: a listener added while it is delivered, wherever it goes, first
/// hears the next one, as frame handlers do.
struct Hearer {
  NodePtr node;  ///< held until the event is over
  ListenerMark upTo;
};
std::vector<Hearer> hearers(const NodePtr& hit, bool taps) {
  std::vector<Hearer> chain;
  for (NodePtr n = hit; n; n = n->parent())
    if (hasListeners(*n, taps)) chain.push_back(Hearer{n, taps ? n->tapMark() : n->touchMark()});
  return chain;
}

}  // namespace

ListenerId Input::addTouchListener(Owner owner, TouchFn fn) {
  return ListenerId{m_touch.add(std::move(owner), std::move(fn)) * 2 + 1};
}

ListenerId Input::addTapListener(Owner owner, TapFn fn) {
  return ListenerId{m_tap.add(std::move(owner), std::move(fn)) * 2};
}

void Input::clear() {
  m_touch.clear();
  m_tap.clear();
  m_queue.clear();
  m_focus.clear();
}

bool Input::removeListener(ListenerId id) {
  if (!id) return false;
  return id.value % 2 == 1 ? m_touch.remove(id.value / 2) : m_tap.remove(id.value / 2);
}

void Input::setFocus(const NodePtr& node, std::int64_t id) {
  if (node)
    m_focus[id] = node;
  else
    m_focus.erase(id);
}

NodePtr Input::hitTest(Point p, bool taps) const {
  bool hit = false;
  auto stage = m_stage.lock();
  if (!stage) return nullptr;
  const auto& kids = stage->children();
  const Matrix world = stage->localMatrix();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (NodePtr t = find(*it, world, p, taps, hit)) return t;
  return nullptr;
}

void Input::dispatch() {
  std::vector<Queued> queue;
  queue.swap(m_queue);  // what arrives during dispatch waits for the next frame
  for (const Queued& q : queue) {
    if (q.tap)
      deliverTap(q.touch.x, q.touch.y, 1);
    else
      deliverTouch(q.touch);
  }
  m_keyboard.dispatch();
}

void Input::deliverTouch(const RawTouch& t) {
  if (t.phase == TouchPhase::Began) {
    if (m_active.count(t.id)) return;  // a finger cannot begin twice
    if (!m_multitouch && !m_active.empty()) {
      m_ignored.insert(t.id);
      return;
    }
    m_active[t.id] = Active{t.x, t.y, m_time.now};
  } else if (m_ignored.count(t.id)) {
    if (t.phase == TouchPhase::Ended) m_ignored.erase(t.id);
    return;
  } else if (!m_active.count(t.id)) {
    return;  // moved or ended without a beginning
  }

  const Active a = m_active[t.id];
  TouchEvent e;
  e.phase = t.phase;
  e.id = t.id;
  e.x = t.x;
  e.y = t.y;
  e.xStart = a.xStart;
  e.yStart = a.yStart;
  e.time = m_time.now;

  if (t.phase == TouchPhase::Ended) m_active.erase(t.id);

  auto focus = m_focus.find(t.id);
  NodePtr focused = focus != m_focus.end() ? focus->second.lock() : nullptr;
  if (t.phase == TouchPhase::Ended && focus != m_focus.end()) m_focus.erase(focus);
  if (focused && !focused->isRemoved()) {
    e.target = focused;
    focused->dispatchTouch(e);
  } else {
    // The dispatcher holds every object it calls into until the event is over.
    NodePtr hit = hitTest({t.x, t.y}, false);
    const std::vector<Hearer> chain = hearers(hit, false);
    const ListenerMark stageUpTo = m_touch.newest();
    if (t.phase == TouchPhase::Began)  // a touch elsewhere ends the typing
      if (auto field = m_keyboard.focused(); field && field != hit) m_keyboard.focus(nullptr);
    bool stopped = false;
    for (const Hearer& h : chain) {
      e.target = h.node;
      if ((stopped = h.node->dispatchTouch(e, h.upTo))) break;
    }
    if (!stopped) {
      e.target = hit;
      m_touch.dispatch([&](const TouchFn& fn) { return fn(e); }, stageUpTo);
    }
  }

  if (t.phase == TouchPhase::Ended) {
    const bool still = std::hypot(t.x - a.xStart, t.y - a.yStart) <= kTapSlop;
    if (still && m_time.now - a.startTime <= kTapTime + kEpsilon) {
      const bool again = m_time.now - m_lastTapTime <= kDoubleTapTime + kEpsilon &&
                         std::hypot(t.x - m_lastTapX, t.y - m_lastTapY) <= kDoubleTapSlop;
      m_tapCount = again ? m_tapCount + 1 : 1;
      m_lastTapTime = m_time.now;
      m_lastTapX = t.x;
      m_lastTapY = t.y;
      deliverTap(t.x, t.y, m_tapCount);
    }
  }
}

void Input::deliverTap(double x, double y, int numTaps) {
  TapEvent e;
  e.x = x;
  e.y = y;
  e.numTaps = numTaps;
  e.time = m_time.now;
  NodePtr hit = hitTest({x, y}, true);
  const std::vector<Hearer> chain = hearers(hit, true);
  const ListenerMark stageUpTo = m_tap.newest();
  for (const Hearer& h : chain) {
    e.target = h.node;
    if (h.node->dispatchTap(e, h.upTo)) return;
  }
  e.target = hit;
  m_tap.dispatch([&](const TapFn& fn) { return fn(e); }, stageUpTo);
}

}  // namespace platform
