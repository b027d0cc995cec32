/*
 * Plays sounds on a fixed set of mixer channels and reports their endings. A name is resolved to a
 * file, decoded by the device and passed to play, which fills a slot and returns a handle made of
 * the channel number and the slot's generation. Pausing, resuming, stopping and setting the volume
 * through a handle check it first, so one from an ended play changes nothing. Outside the
 * destructor, endings go through finish, which frees the slot and queues its completion; update
 * has to be called regularly, because it runs that queue and frees channels whose sound has run
 * out.
 */
#include "platform/audio/Audio.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/Log.hpp"

namespace platform {

namespace fs = std::filesystem;

Audio::Audio(std::unique_ptr<MixerDevice> device, Log& log, std::string assetRoot)
    : m_device(std::move(device)), m_log(log), m_root(std::move(assetRoot)) {}

// Halts the device directly instead of through finish, so no completion is queued during teardown,
// and does so before the slots and the cache let go of their sounds.
Audio::~Audio() {
  for (int i = 0; i < kChannels; ++i)
    if (m_slots[i].busy) m_device->halt(i);
  m_slots.clear();
  m_events.clear();
}

std::string Audio::resolve(const std::string& name) const {
  const fs::path given = fs::path(m_root) / name;
  for (const char* ext : {".wav", ".ogg", ".mp3"}) {
    fs::path p = given;
    // An extension in the name is replaced, not kept: "a.mp3" gives a.wav when both files exist.
    p.replace_extension(ext);
    if (fs::exists(p)) return p.string();
  }
  return given.string();
}

SoundPtr Audio::decode(const std::string& name) {
  std::string error;
  SoundPtr s = m_device->decode(resolve(name), name, error);
  if (s) return s;
  m_log.once("sound:" + name, "[-] Sound not available: " + name + " (" + error + "); it plays nothing");
  // An empty sound stands in for the failed one, so callers need no null check: play returns no
  // channel for it. loadSound caches it too, and the file is not tried again.
  return std::make_shared<Sound>(name, nullptr, 0);
}

SoundPtr Audio::loadSound(const std::string& name) {
  if (auto it = m_events.find(name); it != m_events.end()) return it->second;
  SoundPtr s = decode(name);
  m_events[name] = s;
  return s;
}

SoundPtr Audio::loadStream(const std::string& name) {
  return decode(name);
}

Audio::Slot* Audio::current(Channel c) {
  if (c.number < 1 || c.number > kChannels) return nullptr;
  Slot& s = m_slots[c.number - 1];
  // A handle with generation 3 stops matching once finish raises the slot to 4, so a late stop
  // cannot cut off the next sound on that channel.
  return (s.busy && s.generation == c.generation) ? &s : nullptr;
}

const Audio::Slot* Audio::current(Channel c) const {
  return const_cast<Audio*>(this)->current(c);
}

Channel Audio::play(const SoundPtr& sound, PlayOptions options) {
  if (!sound || sound->isEmpty()) return {};
  int index = -1;
  if (options.channel) {
    if (*options.channel < 1 || *options.channel > kChannels) {
      m_log.once("channel:" + std::to_string(*options.channel),
                 "[-] Audio: there is no channel " + std::to_string(*options.channel));
      return {};
    }
    index = *options.channel - 1;
    // The play replaced there is stopped, unless it has already played to its end and only the
    // completion phase has not noticed yet.
    if (m_slots[index].busy) finish(index, !m_device->isActive(index));
  } else {
    for (int i = 0; i < kChannels && index < 0; ++i)
      if (!m_slots[i].busy) index = i;
    if (index < 0) {
      m_log.once("channels-full", "[-] Audio: every channel is busy; a sound was not played");
      return {};
    }
  }
  Slot& s = m_slots[index];
  // Volume belongs to the channel and outlives each play, so the level left by the last setter is
  // applied before the new sound starts.
  m_device->setVolume(index, s.volume);
  if (!m_device->start(index, *sound, options.loops, options.duration.value_or(0),
                       options.fadein.value_or(0))) {
    m_log.once("unplayable:" + sound->name(), "[-] Audio: the mixer could not play " + sound->name());
    return {};  // nothing plays: no channel, and no completion for a sound that never started
  }
  s.busy = true;
  s.paused = false;
  s.sound = sound;
  s.loops = options.loops;
  s.onComplete = std::move(options.onComplete);
  s.owner = std::move(options.owner);
  return Channel{index + 1, s.generation};
}

void Audio::pause(Channel c) {
  if (Slot* s = current(c); s && !s->paused) {
    s->paused = true;
    m_device->pause(c.number - 1);
  }
}

void Audio::resume(Channel c) {
  if (Slot* s = current(c); s && s->paused) {
    s->paused = false;
    m_device->resume(c.number - 1);
  }
}

void Audio::stop(Channel c) {
  if (current(c)) finish(c.number - 1, false);
}

void Audio::release(Channel c) {
  stop(c);
}  // the slot let go of its sound when it stopped

void Audio::setVolume(Channel c, double v) {
  if (current(c)) setChannelVolume(c.number, v);
}

double Audio::volume(Channel c) const {
  return channelVolume(c.number);
}

void Audio::setChannelVolume(int number, double v) {
  if (number < 1 || number > kChannels) return;
  m_slots[number - 1].volume = v;
  m_device->setVolume(number - 1, v);
}

double Audio::channelVolume(int number) const {
  if (number < 1 || number > kChannels) return 0;
  return m_slots[number - 1].volume;
}

void Audio::stopAll() {
  for (int i = 0; i < kChannels; ++i)
    if (m_slots[i].busy) finish(i, false);
}

void Audio::pauseAll() {
  for (int i = 0; i < kChannels; ++i) pause(Channel{i + 1, m_slots[i].generation});
}

void Audio::resumeAll() {
  for (int i = 0; i < kChannels; ++i) resume(Channel{i + 1, m_slots[i].generation});
}

bool Audio::isPlaying(Channel c) const {
  const Slot* s = current(c);
  return s && !s->paused;
}

bool Audio::isPaused(Channel c) const {
  const Slot* s = current(c);
  return s && s->paused;
}

Audio::ChannelState Audio::inspect(int number) const {
  if (number < 1 || number > kChannels) return {};
  const Slot& s = m_slots[number - 1];
  return ChannelState{s.busy, s.paused, s.sound ? s.sound->name() : "", s.loops, s.volume};
}

void Audio::finish(int index, bool completed) {
  Slot& s = m_slots[index];
  if (!completed) m_device->halt(index);
  // The callback is only queued here, so code that calls stop or play never has it run in the
  // middle of its own call.
  if (s.onComplete)
    m_pending.push_back(Pending{AudioCompletion{Channel{index + 1, s.generation}, completed},
                                std::move(s.onComplete), std::move(s.owner)});
  s.busy = false;
  s.paused = false;
  s.sound.reset();
  s.onComplete = nullptr;
  s.owner.reset();
  ++s.generation;  // every handle of that play is stale from now on
}

void Audio::update() {
  for (int i = 0; i < kChannels; ++i)
    if (m_slots[i].busy && !m_device->isActive(i)) finish(i, true);
  std::vector<Pending> due;
  // A callback may start or stop sounds and so queue more completions; swapping keeps the list
  // being walked unchanged and leaves the new ones for the next update.
  due.swap(m_pending);
  for (Pending& p : due) {
    // The lock keeps the owner alive while its callback runs; with no living owner the completion
    // is dropped.
    auto keep = p.owner.lock();
    if (!keep) continue;
    p.fn(p.event);
  }
}

}  // namespace platform
