/*
 * Edits the text of the focused field and reports it to listeners. Keyboard queues input and
 * replays it in order from dispatch; the field then changes m_text, refreshes its label and sends
 * an event. The focused field is held weakly and is switched only in Keyboard::focus, which ends
 * the old field before beginning the new one.
 */
#include "platform/display/TextField.hpp"

#include <SDL2/SDL.h>

#include "platform/display/DisplayContext.hpp"

namespace platform {

namespace {
constexpr double kPadding = 8;
constexpr const char* kFamily = "DejaVu Sans";
}  // namespace

// The field must already be owned by a shared_ptr, because insert calls shared_from_this; a
// constructor could not do this work.
void TextField::build(double w, double h) {
  auto ctx = context();
  m_box = std::make_shared<Rect>(ctx, w, h);
  m_box->setFillColor(255, 255, 255);
  m_box->setStrokeColor(120, 120, 120);
  m_box->strokeWidth = 2;
  // A Rect is placed by its centre by default, so this puts its corner on the field's origin.
  m_box->x = w / 2;
  m_box->y = h / 2;
  insert(m_box);
  m_label = std::make_shared<Text>(ctx, "", kFamily, h * 0.55);
  m_label->setTextColor(20, 20, 20);
  // Text growing or shrinking then moves only its right end. The call also rewrites x and y, so
  // they are set after it.
  m_label->setReferencePoint(RefPoint::CenterLeft);
  m_label->x = kPadding;
  m_label->y = h / 2;
  insert(m_label);
  // A touch on the field gives it the keyboard.
  addTouchListener(weak_from_this(), [this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began)
      if (auto c = context()) c->keyboard().focus(std::static_pointer_cast<TextField>(shared_from_this()));
    return true;
  });
}

void TextField::setText(std::string text) {
  m_text = std::move(text);
  // Only the label is refreshed; text set by code sends no event.
  refresh();
}

void TextField::refresh() {
  if (!m_label) return;
  // The cursor bar exists only in the label, never in m_text or in events.
  m_label->setText(m_focused ? m_text + "|" : m_text);
}

ListenerId TextField::addInputListener(Owner owner, TextFieldFn fn) {
  if (isRemoved()) return {};
  return ListenerId{m_listeners.add(std::move(owner), std::move(fn))};
}

void TextField::send(const char* phase) {
  // The event carries its own copy of the text and a reference to the field, so a listener may
  // edit or remove the field meanwhile.
  const TextFieldEvent e{phase, std::static_pointer_cast<TextField>(shared_from_this()), m_text};
  m_listeners.dispatch([&](const TextFieldFn& fn) {
    fn(e);
    return false;
  });
}

void TextField::focusChanged(bool focused) {
  // A removed field gets no "ended" event.
  if (focused == m_focused || isRemoved()) return;
  m_focused = focused;
  refresh();
  send(focused ? "began" : "ended");
}

void TextField::type(const std::string& utf8) {
  m_text += utf8;
  refresh();
  send("editing");
}

void TextField::backspace() {
  if (m_text.empty()) return;
  std::size_t cut = m_text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(m_text[cut]) & 0xC0) == 0x80) --cut;  // a whole character
  // Steps back over UTF-8 continuation bytes first: for 6E C3 A9, cut moves from 2 to 1 and only
  // 6E remains.
  m_text.erase(cut);
  refresh();
  send("editing");
}

void TextField::submit() {
  send("submitted");
}

void Keyboard::focus(const TextFieldPtr& field) {
  auto old = m_focused.lock();
  if (old == field) return;
  // Set before the events go out, so an "ended" listener asking focused() already sees the new
  // field.
  m_focused = field;
  if (old) old->focusChanged(false);
  if (field) {
    field->focusChanged(true);
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

TextFieldPtr Keyboard::focused() const {
  auto f = m_focused.lock();
  return (f && !f->isRemoved()) ? f : nullptr;
}

void Keyboard::dispatch() {
  if (auto f = m_focused.lock(); f && f->isRemoved()) focus(nullptr);  // a removed field lets go
  std::vector<Entry> queue;
  // Input queued by a listener during the loop waits for the next dispatch and cannot disturb the
  // iteration.
  queue.swap(m_queue);
  for (const Entry& e : queue) {
    // Asked again for every entry, since a listener may move the focus or remove the field.
    TextFieldPtr f = focused();
    if (!f) break;  // nobody has the keyboard: what was typed goes nowhere
    switch (e.kind) {
      case Entry::Text:
        f->type(e.text);
        break;
      case Entry::Backspace:
        f->backspace();
        break;
      case Entry::Enter:
        f->submit();
        break;
      case Entry::Escape:
        focus(nullptr);
        break;
    }
  }
}

}  // namespace platform
