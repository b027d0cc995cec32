#pragma once

#include <vector>

#include "platform/display/Node.hpp"

namespace platform {

/// A display group: owns its children, drawn first to last (the last on top). Its reference point is
/// its own origin until one is set, and a set one is taken from its contents at that moment.
class Group : public Node {
 public:
  using Node::Node;

  Bounds contentBounds() const override;
  Point referenceOffset() const override { return m_refOffset; }
  void draw(Renderer& r, const Matrix& world, double alpha) override;
  bool isGroup() const override { return true; }
  bool isStage() const { return m_isStage; }

  /// Puts `child` on top (it leaves its old parent). Inserting into or from a removed group does nothing.
  void insert(NodePtr child);
  /// Puts `child` at position `index` counted from 1 at the bottom (clamped to the list).
  void insert(int index, NodePtr child);

  int numChildren() const { return static_cast<int>(m_children.size()); }
  /// Child at position `index` from 1, or nothing.
  NodePtr child(int index) const;
  const std::vector<NodePtr>& children() const { return m_children; }

 protected:
  void onRemoved() override;
  void storeReference(Point p) override { m_refOffset = p; }

 private:
  friend class Node;
  friend class Display;
  void detachChild(const Node& child);
  void moveChild(const Node& child, bool toFront);

  std::vector<NodePtr> m_children;
  Point m_refOffset;
  bool m_isStage = false;
};

}  // namespace platform
