#pragma once
// The base of every object of the display list.

#include <memory>

#include "platform/Geometry.hpp"
#include "platform/ListenerList.hpp"
#include "platform/Types.hpp"
#include "platform/display/Events.hpp"

namespace platform {

class DisplayContext;
class Renderer;

/// Where `x`/`y` sit on an object's content box; scale and rotation turn about it.
enum class RefPoint {
  Center,
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

/// The point of `b` that `p` names.
Point pointOf(RefPoint p, const Bounds& b);

/// An object of the display list. Owned by its parent group (the stage at the root); the game may keep
/// a NodePtr or a NodeRef. Removal is total, immediate and idempotent: the node leaves its parent with
/// its children, loses its listeners, its tweens and its pending sprite events, and from then on draws
/// nothing and answers nothing. A held reference stays safe to read and to call.
class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(std::weak_ptr<DisplayContext> context);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The game's properties, read and written directly. `x`/`y` name the reference point in the parent's
  // space; `rotation` is in degrees, clockwise, stored as given; `alpha` is stored exactly as written
  // and clamped only when drawing, multiplying down through groups.
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;
  bool isVisible = true;

  /// The content box in the node's own coordinates, before its transform: (0, 0, w, h) for a leaf, the
  /// union of the children's boxes (hidden and transparent ones included) for a group.
  virtual Bounds contentBounds() const = 0;
  /// Unscaled size of the content box.
  double width() const { return contentBounds().width(); }
  double height() const { return contentBounds().height(); }

  /// Moves the reference point without moving the object on screen.
  void setReferencePoint(RefPoint p);
  /// The reference point in the node's own coordinates.
  virtual Point referenceOffset() const;

  /// Own coordinates -> parent's.
  Matrix localMatrix() const;
  /// Own coordinates -> the stage's (the logical screen).
  Matrix worldMatrix() const;
  /// The content box after the node's own transform, in the parent's coordinates.
  Bounds boundsInParent() const;
  /// The content box on the logical screen.
  Bounds stageBounds() const;

  std::shared_ptr<Group> parent() const { return m_parent.lock(); }
  /// Raises the node to the top of its parent / lowers it to the bottom.
  void toFront();
  void toBack();

  void removeSelf();
  bool isRemoved() const { return m_removed; }

  ListenerId addTouchListener(Owner owner, TouchFn fn);
  ListenerId addTapListener(Owner owner, TapFn fn);
  /// Removes one touch or tap listener; true when there was such a live listener.
  bool removeListener(ListenerId id);
  bool hasTouchListeners() const { return m_touch.hasLive(); }
  bool hasTapListeners() const { return m_tap.hasLive(); }
  /// Live touch and tap listeners together.
  std::size_t listenerCount() const { return m_touch.liveCount() + m_tap.liveCount(); }

  /// The newest touch / tap listener so far, to bound a later dispatch by.
  ListenerMark touchMark() const { return m_touch.newest(); }
  ListenerMark tapMark() const { return m_tap.newest(); }

  /// Runs this node's listeners for the event, those registered up to `upTo`; true when one of them
  /// stopped it.
  bool dispatchTouch(const TouchEvent& e, ListenerMark upTo = kEveryListener);
  bool dispatchTap(const TapEvent& e, ListenerMark upTo = kEveryListener);

  /// Draws the node with `world` mapping its own coordinates to output pixels.
  virtual void draw(Renderer& r, const Matrix& world, double alpha) = 0;
  /// A leaf's hit area is its content box; groups are tested through their children.
  virtual bool isGroup() const { return false; }

 protected:
  /// The node's kind-specific part of removal.
  virtual void onRemoved() {}
  /// A group keeps the reference point it was given as a point of its own coordinates; a leaf keeps the
  /// kind of point and follows its content box as it changes.
  virtual void storeReference(Point) {}
  std::shared_ptr<DisplayContext> context() const { return m_context.lock(); }

 private:
  friend class Group;
  void markRemoved();

  std::weak_ptr<DisplayContext> m_context;
  std::weak_ptr<Group> m_parent;
  RefPoint m_ref = RefPoint::Center;
  bool m_removed = false;
  ListenerList<TouchFn> m_touch;
  ListenerList<TapFn> m_tap;  // listener ids: odd for touch, even for tap, so one id names one listener
};

}  // namespace platform
