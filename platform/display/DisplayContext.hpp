#pragma once
// What every object of one display list shares: its pictures, its fonts, its log, the sprites it plays
// and the removed objects waiting to be freed.

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.hpp"
#include "platform/Types.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Fonts.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

class Sprite;

/// Owned by the Engine through a shared_ptr; nodes hold it weakly, so a node that outlives the engine
/// stays inert instead of dangling.
class DisplayContext {
 public:
  DisplayContext(Log& log, std::string assetRoot)
      : m_log(log), m_textures(log, std::move(assetRoot)), m_fonts(log) {}

  Log& log() { return m_log; }
  /// The frame's clock, ms: what sprites count their time from.
  double now() const { return m_now; }
  void setNow(double t) { m_now = t; }
  TextureCache& textures() { return m_textures; }
  Fonts& fonts() { return m_fonts; }
  Keyboard& keyboard() { return m_keyboard; }

  /// Keeps a removed node alive until the end of the frame, after every handler has returned.
  void bury(NodePtr node) { m_buried.push_back(std::move(node)); }
  void freeBuried() { m_buried.clear(); }
  std::size_t buriedCount() const { return m_buried.size(); }

  /// Objects of this display list alive in memory, in the tree or not (counted by Node).
  std::size_t nodeCount() const { return m_nodes; }
  void countNode(bool made) { made ? ++m_nodes : --m_nodes; }

  /// Sprites that have been played, in the order they first played: the playback phase walks them.
  void enlist(const std::shared_ptr<Sprite>& s) { m_sprites.push_back(s); }
  std::vector<std::weak_ptr<Sprite>>& sprites() { return m_sprites; }

 private:
  Log& m_log;
  double m_now = 0;
  TextureCache m_textures;
  Fonts m_fonts;
  Keyboard m_keyboard;
  std::vector<NodePtr> m_buried;
  std::size_t m_nodes = 0;
  std::vector<std::weak_ptr<Sprite>> m_sprites;
};

}  // namespace platform
