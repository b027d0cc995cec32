#pragma once
// One-line text fields: a box the player clicks to type in, over SDL's text input.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"

namespace platform {

class TextField;

struct TextFieldEvent {
  std::string phase;  ///< "began", "editing", "submitted" or "ended"
  std::shared_ptr<TextField> target;
  std::string text;  ///< the field's text after the event
};
using TextFieldFn = std::function<void(const TextFieldEvent&)>;

/// A group drawing a white box and the field's text. A touch on it gives it the keyboard; typed text
/// and Backspace edit it, Enter submits it, Escape (or a touch elsewhere) ends the editing.
class TextField : public Group {
 public:
  using Group::Group;

  const std::string& text() const { return m_text; }
  void setText(std::string text);
  bool isFocused() const { return m_focused; }

  ListenerId addInputListener(Owner owner, TextFieldFn fn);

  // Called by the keyboard.
  void focusChanged(bool focused);
  void type(const std::string& utf8);
  void backspace();
  void submit();

 private:
  friend class Display;
  void build(double w, double h);
  void refresh();
  void send(const char* phase);

  std::string m_text;
  bool m_focused = false;
  std::shared_ptr<Rect> m_box;
  std::shared_ptr<Text> m_label;
  ListenerList<TextFieldFn> m_listeners;
};
using TextFieldPtr = std::shared_ptr<TextField>;

/// Who has the keyboard, and the text typed since the last input phase.
class Keyboard {
 public:
  void focus(const TextFieldPtr& field);
  TextFieldPtr focused() const;

  void queueText(std::string utf8) { m_queue.push_back(Entry{Entry::Text, std::move(utf8)}); }
  void queueBackspace() { m_queue.push_back(Entry{Entry::Backspace, {}}); }
  void queueEnter() { m_queue.push_back(Entry{Entry::Enter, {}}); }
  void queueEscape() { m_queue.push_back(Entry{Entry::Escape, {}}); }

  /// Delivers what was typed to the focused field (the input phase).
  void dispatch();

 private:
  struct Entry {
    enum Kind { Text, Backspace, Enter, Escape } kind;
    std::string text;
  };
  std::weak_ptr<TextField> m_focused;
  std::vector<Entry> m_queue;
};

}  // namespace platform
