#pragma once
// An ordered list of callbacks that may change while it is being dispatched.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Types.hpp"

namespace platform {

/// The newest registration of a list at some moment: a dispatch bounded by it leaves out what came later.
using ListenerMark = std::uint64_t;
inline constexpr ListenerMark kEveryListener = UINT64_MAX;

/// Registration order is call order. A callback added during a dispatch first runs in the next one; a
/// callback removed during a dispatch is never called again; a callback whose owner is gone is dropped,
/// not called. The dispatcher holds the owner's token while it calls, and calls a copy of the callable,
/// so a callback may remove itself or destroy its owner.
template <class Fn>
class ListenerList {
 public:
  struct Entry {
    std::uint64_t id = 0;
    Owner owner;
    Fn fn;
    bool live = true;
  };

  std::uint64_t add(Owner owner, Fn fn) {
    const std::uint64_t id = ++m_lastId;
    m_entries.push_back(Entry{id, std::move(owner), std::move(fn), true});
    return id;
  }

  /// True when a live entry was removed.
  bool remove(std::uint64_t id) {
    for (auto& e : m_entries) {
      if (e.id == id && e.live) {
        e.live = false;
        compactIfIdle();
        return true;
      }
    }
    return false;
  }

  void clear() {
    for (auto& e : m_entries) e.live = false;
    compactIfIdle();
  }

  ListenerMark newest() const { return m_lastId; }

  bool hasLive() const {
    for (const auto& e : m_entries)
      if (e.live && !e.owner.expired()) return true;
    return false;
  }

  std::size_t liveCount() const {
    std::size_t n = 0;
    for (const auto& e : m_entries)
      if (e.live && !e.owner.expired()) ++n;
    return n;
  }

  /// Calls `call(fn)` for each live entry present when the dispatch began and registered no later than
  /// `upTo`; stops early when `call` returns true, and then returns true.
  template <class Call>
  bool dispatch(Call&& call, ListenerMark upTo = kEveryListener) {
    const std::size_t n = m_entries.size();  // added during dispatch: first run next time
    ++m_depth;
    bool stopped = false;
    for (std::size_t i = 0; i < n && !stopped; ++i) {
      if (m_entries[i].id > upTo) break;  // ids grow along the list
      if (!m_entries[i].live) continue;   // removed: never called again
      auto keep = m_entries[i].owner.lock();
      if (!keep) {  // owner gone: dropped, not called
        m_entries[i].live = false;
        continue;
      }
      Fn fn = m_entries[i].fn;  // the vector may grow inside fn
      stopped = call(fn);
    }
    --m_depth;
    compactIfIdle();
    return stopped;
  }

 private:
  void compactIfIdle() {
    if (m_depth != 0) return;
    std::erase_if(m_entries, [](const Entry& e) { return !e.live || e.owner.expired(); });
  }

  std::vector<Entry> m_entries;
  std::uint64_t m_lastId = 0;
  int m_depth = 0;
};

}  // namespace platform
