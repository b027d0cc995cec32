#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

/// A sound decoded whole in memory. With a real mixer it owns its chunk; with the silent mixer only
/// its length is known. An empty Sound stands for a file that could not be read: it plays nothing.
class Sound {
 public:
  Sound(std::string name, Mix_Chunk* chunk, double durationMs);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& name() const { return m_name; }
  Mix_Chunk* chunk() const { return m_chunk; }
  double duration() const { return m_duration; }  ///< ms of one pass
  bool isEmpty() const { return m_duration <= 0 && !m_chunk; }

 private:
  std::string m_name;
  Mix_Chunk* m_chunk;
  double m_duration;
};
using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform
