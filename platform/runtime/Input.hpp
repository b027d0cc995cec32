#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/Geometry.hpp"
#include "platform/ListenerList.hpp"
#include "platform/display/Events.hpp"
#include "platform/runtime/FrameTime.hpp"

namespace platform {

class Group;
class Keyboard;

/// A touch as a backend reports it, in logical coordinates.
struct RawTouch {
  TouchPhase phase = TouchPhase::Began;
  std::int64_t id = 0;
  double x = 0, y = 0;
};

/// Touch and tap dispatch, in the input phase. The point is carried through every ancestor of an object
/// and tested against the object's own box, front to back; hidden objects and objects at alpha 0 are not
/// hit, and objects without a listener never block. The frontmost hit object with a listener gets the
/// event first, then its ancestors that have listeners, then the stage-wide listeners; a listener that
/// answers true stops the event. A touch with focus goes to its focus object only.
class Input {
 public:
  Input(std::shared_ptr<Group> stage, const FrameTime& time, Keyboard& keyboard)
      : m_stage(std::move(stage)), m_time(time), m_keyboard(keyboard) {}

  /// Typed text for the text field that has the keyboard.
  Keyboard& keyboard() { return m_keyboard; }

  void queueTouch(const RawTouch& t) { m_queue.push_back(Queued{false, t}); }
  void queueTap(double x, double y) {
    m_queue.push_back(Queued{true, RawTouch{TouchPhase::Ended, -1, x, y}});
  }

  /// The input phase: delivers what was queued since the last one.
  void dispatch();

  ListenerId addTouchListener(Owner owner, TouchFn fn);
  ListenerId addTapListener(Owner owner, TapFn fn);
  bool removeListener(ListenerId id);
  /// Live stage-wide touch and tap listeners together.
  std::size_t listenerCount() const { return m_touch.liveCount() + m_tap.liveCount(); }
  /// Drops the stage-wide listeners and what is queued.
  void clear();

  /// With multitouch off (the start), a second finger is ignored while one is down.
  void setMultitouch(bool on) { m_multitouch = on; }
  bool multitouch() const { return m_multitouch; }
  /// Keeps the touch `id` on `node` until it ends or the focus is set to nothing.
  void setFocus(const NodePtr& node, std::int64_t id);

  /// The frontmost object under `p` that has touch (or tap) listeners, or nothing.
  NodePtr hitTest(Point p, bool taps) const;

 private:
  struct Queued {
    bool tap;
    RawTouch touch;
  };
  struct Active {
    double xStart = 0, yStart = 0, startTime = 0;
  };

  void deliverTouch(const RawTouch& t);
  void deliverTap(double x, double y, int numTaps);

  std::weak_ptr<Group> m_stage;  ///< the display list owns it
  const FrameTime& m_time;
  Keyboard& m_keyboard;
  std::vector<Queued> m_queue;
  std::map<std::int64_t, Active> m_active;
  std::set<std::int64_t> m_ignored;  ///< fingers refused while multitouch is off
  std::map<std::int64_t, NodeRef> m_focus;
  ListenerList<TouchFn> m_touch;
  ListenerList<TapFn> m_tap;
  bool m_multitouch = false;
  // The last tap, to count double taps.
  double m_lastTapTime = -1e9, m_lastTapX = 0, m_lastTapY = 0;
  int m_tapCount = 0;
};

}  // namespace platform
