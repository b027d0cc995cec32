/*
 * Gives display objects their transforms, reference points, listeners and removal. Boxes start
 * from the virtual contentBounds and pass through localMatrix, then up the parent chain when stage
 * coordinates are wanted. Removal detaches the node, marks it and, through onRemoved, its
 * descendants, then hands it to the context. From then on, adding listeners and dispatching do
 * nothing.
 */
#include "platform/display/Node.hpp"

#include "platform/display/DisplayContext.hpp"
#include "platform/display/Group.hpp"

namespace platform {

std::string_view phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
  }
  return "ended";
}

Point pointOf(RefPoint p, const Bounds& b) {
  // An empty box, such as that of a group without children, has no usable edges.
  if (b.empty) return {0, 0};
  const double l = b.xMin, r = b.xMax, t = b.yMin, bo = b.yMax;
  const double cx = (l + r) / 2, cy = (t + bo) / 2;
  switch (p) {
    case RefPoint::Center:
      return {cx, cy};
    case RefPoint::TopLeft:
      return {l, t};
    case RefPoint::TopCenter:
      return {cx, t};
    case RefPoint::TopRight:
      return {r, t};
    case RefPoint::CenterLeft:
      return {l, cy};
    case RefPoint::CenterRight:
      return {r, cy};
    case RefPoint::BottomLeft:
      return {l, bo};
    case RefPoint::BottomCenter:
      return {cx, bo};
    case RefPoint::BottomRight:
      return {r, bo};
  }
  return {cx, cy};
}

Node::Node(std::weak_ptr<DisplayContext> context) : m_context(std::move(context)) {
  // The context is held weakly, so a node may outlive it; the count is then left alone.
  if (auto ctx = m_context.lock()) ctx->countNode(true);
}

Node::~Node() {
  if (auto ctx = m_context.lock()) ctx->countNode(false);
}

void Node::setReferencePoint(RefPoint p) {
  const Point target = pointOf(p, contentBounds());
  // Must be read before m_ref and the stored offset change, since localMatrix depends on them. An
  // unscaled 100 x 40 leaf centred at (200, 100) and set to TopLeft has target (0, 0), which sits
  // at (150, 80), and that becomes x, y.
  const Point where = localMatrix().apply(target);  // where the new point sits now: it must stay there
  m_ref = p;
  storeReference(target);
  x = where.x;
  y = where.y;
}

Point Node::referenceOffset() const {
  return pointOf(m_ref, contentBounds());
}

Matrix Node::localMatrix() const {
  const Point ref = referenceOffset();
  // Read from right to left: the reference point goes to the origin, scale and rotation turn about
  // it, and x, y place it in the parent.
  return Matrix::translate(x, y) * Matrix::rotateDegrees(rotation) * Matrix::scale(xScale, yScale) *
         Matrix::translate(-ref.x, -ref.y);
}

Matrix Node::worldMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor multiplies on the left, so the node's own transform applies first.
  for (auto p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

Bounds Node::boundsInParent() const {
  const Bounds b = contentBounds();
  if (b.empty) return b;
  // transformBox is given only a size, so the box's corner goes in through the matrix; a group's
  // box need not start at (0, 0).
  return transformBox(localMatrix() * Matrix::translate(b.xMin, b.yMin), b.width(), b.height());
}

Bounds Node::stageBounds() const {
  const Bounds b = contentBounds();
  if (b.empty) return b;
  return transformBox(worldMatrix() * Matrix::translate(b.xMin, b.yMin), b.width(), b.height());
}

void Node::toFront() {
  if (auto p = parent()) p->moveChild(*this, true);
}

void Node::toBack() {
  if (auto p = parent()) p->moveChild(*this, false);
}

void Node::removeSelf() {
  if (m_removed) return;
  if (isGroup() && static_cast<const Group*>(this)->isStage()) return;  // the stage stays
  // Detaching erases the parent's reference, which may be the last one, so this keeps the node
  // alive until it is buried.
  auto self = shared_from_this();
  if (auto p = parent()) p->detachChild(*this);
  markRemoved();
  if (auto ctx = context()) ctx->bury(std::move(self));  // freed after the frame's handlers return
}

void Node::markRemoved() {
  m_removed = true;
  m_touch.clear();
  m_tap.clear();
  onRemoved();
}

ListenerId Node::addTouchListener(Owner owner, TouchFn fn) {
  if (m_removed) return {};
  // The list's id is doubled to leave the lowest bit for the kind: 5 becomes 11 for touch and 10
  // for tap, and removeListener halves either back to 5.
  return ListenerId{m_touch.add(std::move(owner), std::move(fn)) * 2 + 1};
}

ListenerId Node::addTapListener(Owner owner, TapFn fn) {
  if (m_removed) return {};
  return ListenerId{m_tap.add(std::move(owner), std::move(fn)) * 2};
}

bool Node::removeListener(ListenerId id) {
  if (!id) return false;
  if (id.value % 2 == 1) return m_touch.remove(id.value / 2);
  return m_tap.remove(id.value / 2);
}

bool Node::dispatchTouch(const TouchEvent& e, ListenerMark upTo) {
  if (m_removed) return false;
  return m_touch.dispatch([&](const TouchFn& fn) { return fn(e); }, upTo);
}

bool Node::dispatchTap(const TapEvent& e, ListenerMark upTo) {
  if (m_removed) return false;
  return m_tap.dispatch([&](const TapFn& fn) { return fn(e); }, upTo);
}

}  // namespace platform
