/*
 * Keeps an ordered child list together with the weak parent links that mirror it. Insertion takes
 * the child out of its old parent before adding it here, and detaching clears the link before the
 * list entry goes. Drawing walks the list from the bottom up, handing the combined matrix and
 * opacity down.
 */
#include "platform/display/Group.hpp"

#include <algorithm>

namespace platform {

Bounds Group::contentBounds() const {
  Bounds b;
  for (const auto& c : m_children) b.unite(c->boundsInParent());
  return b;
}

void Group::draw(Renderer& r, const Matrix& world, double parentAlpha) {
  const double a = parentAlpha * std::clamp(alpha, 0.0, 1.0);
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    Node& c = *m_children[i];
    // The parent makes this test, so a node's own draw does not look at isVisible.
    if (!c.isVisible || c.alpha <= 0) continue;
    c.draw(r, world * c.localMatrix(), a);
  }
}

// Both take the child by value: a caller may pass an element of the old parent's child list, which
// leaving that parent erases.
void Group::insert(NodePtr child) {
  insert(numChildren() + 1, std::move(child));
}

void Group::insert(int index, NodePtr child) {
  if (!child || child.get() == this || isRemoved() || child->isRemoved()) return;
  for (auto p = parent(); p; p = p->parent())
    if (p == child) return;  // a group never goes inside itself
  if (auto old = child->parent()) old->detachChild(*child);
  const int n = numChildren();
  // Counted after the detach, because a move within one group shortens the list first: with A, B,
  // C, insert(3, A) leaves B, C, so n is 2, at is 2 and A lands last.
  const int at = std::clamp(index, 1, n + 1) - 1;
  m_children.insert(m_children.begin() + at, child);
  child->m_parent = std::static_pointer_cast<Group>(shared_from_this());
}

NodePtr Group::child(int index) const {
  if (index < 1 || index > numChildren()) return nullptr;
  return m_children[index - 1];
}

void Group::onRemoved() {
  // Children stay in the list and keep their parent link; only the node that was asked to go is
  // detached.
  for (auto& c : m_children) c->markRemoved();
}

void Group::detachChild(const Node& child) {
  auto it =
      std::find_if(m_children.begin(), m_children.end(), [&](const NodePtr& c) { return c.get() == &child; });
  if (it == m_children.end()) return;
  (*it)->m_parent.reset();
  m_children.erase(it);
}

void Group::moveChild(const Node& child, bool toFront) {
  auto it =
      std::find_if(m_children.begin(), m_children.end(), [&](const NodePtr& c) { return c.get() == &child; });
  if (it == m_children.end()) return;
  // Holds the child across the erase, which could otherwise drop its last reference.
  NodePtr keep = *it;
  m_children.erase(it);
  if (toFront)
    m_children.push_back(std::move(keep));
  else
    m_children.insert(m_children.begin(), std::move(keep));
}

}  // namespace platform
