/*
 * Stores what a layout pass read from each widget as one run of 32-bit words, so that later
 * changes can be found without laying out again. Begin starts a record and Note adds widgets to it
 * through Read. The checks call the same Read with checking_ set, when Put compares with the
 * stored words instead of writing, so Read must put its values in the same order both times.
 * WrittenTo narrows a check to widgets whose objects were written to, and BeginRedo and EndRedo
 * replace the values of one range of widgets.
 */
#include "platform/ui/LayoutRecord.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/GameObject.h"
#include "platform/engine/InterfaceWrites.h"
#include "platform/render/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

void LayoutValues::Reserve(size_t count) {
  const size_t at = used();
  if (at + count > data_.size()) data_.resize(std::max(data_.size() * 2, at + count));
  // A resize can move the buffer, so the cursor is rebuilt from its offset.
  cursor_ = data_.data() + at;
}

// Stored as a length word followed by the bytes, four to a word: five letters take 1 + 2 words.
void LayoutValues::Put(const std::string& s) {
  const auto size = static_cast<uint32_t>(s.size());
  const size_t words = (s.size() + 3) / 4;
  if (!checking_) {
    // The letters would use up the room that Note reserved, so it is reserved anew for the values
    // after them.
    Reserve(1 + words + kRoom);   // the letters, and room again for the widget's other values
    *cursor_++ = size;
    if (words) {
      // Clears the unused bytes of the last word, since OnlyMoved compares whole words and
      // leftovers there would look like a change.
      cursor_[words - 1] = 0;
      std::memcpy(cursor_, s.data(), s.size());
    }
    cursor_ += words;
    return;
  }
  const uint32_t recorded = *cursor_++;
  if (recorded != size) {
    same_ = false;
    // Skips by the recorded length, not the new one, so the cursor stands on the next recorded
    // value.
    cursor_ += (size_t(recorded) + 3) / 4;
    return;
  }
  same_ = same_ && (size == 0 || std::memcmp(cursor_, s.data(), s.size()) == 0);
  cursor_ += words;
}

namespace {
void PutColor(LayoutValues& out, const Color& c) {
  out.Put(c.r);
  out.Put(c.g);
  out.Put(c.b);
  out.Put(c.a);
}
}  // namespace

// Everything a pass reads of a widget, or writes to it that nothing else writes (a tint): where it
// sits, the parts that place it or its children, what decides whether it catches touches.
void LayoutRecord::Read(const Widget& widget, const Font* defaultFont, LayoutValues& out) {
  const RectTransform& w = *widget.rect;
  const glm::vec3& lp = widget.transform->localPosition();
  const glm::vec3& ls = widget.transform->localScale();
  // OnlyMoved relies on these indices: a value added or moved here has to be followed there.
  const float place[] = {w.anchorMin.x,        w.anchorMin.y,        w.anchorMax.x, w.anchorMax.y, w.pivot.x,
                         w.pivot.y,            w.anchoredPosition.x, w.anchoredPosition.y,         w.sizeDelta.x,
                         w.sizeDelta.y,        lp.x,                 lp.y,          ls.x,          ls.y};
  uint32_t words[std::size(place)];
  std::memcpy(words, place, sizeof place);
  out.PutBlock(words, std::size(place));
  const auto& p = *static_cast<const RectTransform::Parts*>(widget.parts);
  if (p.canvas) {
    out.Put(p.canvas->referenceResolution.value());
    out.Put(p.canvas->matchWidthOrHeight.value());
    out.Put(p.canvas->sortingOrder.value());
  }
  if (p.group) {
    out.Put(p.group->alpha.value());
    out.Put(p.group->interactable.value());
    out.Put(p.group->blocksRaycasts.value());
  }
  if (p.layout) p.layout->NoteSettings(out);
  if (p.element) {
    out.Put(p.element->ignoreLayout.value());
    out.Put(p.element->preferredWidth.value());
    out.Put(p.element->preferredHeight.value());
  }
  // A text that was not measured had no say in the layout, so its words and font are left out.
  if (widget.measured && p.text) {
    const Text& text = *p.text;
    out.Put(text.text.value());
    // A text without its own font depends on the default one, so that is the pointer noted.
    out.Put(text.font ? static_cast<const Font*>(text.font.get()) : defaultFont);
    out.Put(static_cast<int>(text.alignment.value()));
    out.Put(text.fontSize.value());
  }
  for (const Graphic* g : p.graphics) out.Put(g->raycastTarget.value());
  if (p.selectable) {
    const Selectable& s = *p.selectable;
    out.Put(s.interactable.value());
    out.Put(s.isPressed());
    PutColor(out, s.normalColor);
    PutColor(out, s.pressedColor);
    PutColor(out, s.disabledColor);
    // The same fallback as in Note, which keeps the graphic whose tint is read in step with the
    // one listed in owners_.
    const Graphic* target = s.targetGraphic.get();
    if (!target) target = widget.ownGraphic;
    out.Put(target);
    PutColor(out, target ? target->tint.value() : Color(0, 0, 0, 0));   // as many values either way
  }
  if (p.slider) {
    const Slider& s = *p.slider;
    out.Put(s.minValue.value());
    out.Put(s.maxValue.value());
    out.Put(s.value());
    out.Put(s.vertical.value());
    out.Put(s.fillRect.get());
    out.Put(s.handleRect.get());
  }
  if (p.scroll) {
    out.Put(p.scroll->content.get());
    out.Put(p.scroll->horizontal.value());
    out.Put(p.scroll->vertical.value());
  }
}

// lastDiffering_ is kept from the record before: it is only a hint, and Holds() tests it against
// the new count.
void LayoutRecord::Begin() {
  widgets_.clear();
  owners_.clear();
  ownersKnown_ = true;
  ownersSorted_ = false;
  redoing_ = false;
  values_.Rewind();
  // Kept for comparison: once the default font is another one, the checks answer false without
  // looking at any widget.
  defaultFont_ = Font::Default().get();
  pass_ = InterfaceWrites::BeginPass();
}

const Font* LayoutRecord::DefaultFont() {
  const Font* font = nullptr;
  if (Font::PeekDefault(font)) return font;
  return Font::Default().get();
}

// Records one widget and returns its index, during a pass or a redo. In a redo that began at 10,
// the third widget noted goes to the side buffer and returns 12.
size_t LayoutRecord::Note(const RectTransform& rect, const void* partsOfRect, bool measured) {
  const auto& parts = *static_cast<const RectTransform::Parts*>(partsOfRect);
  const Graphic* own = parts.selectable && !parts.graphics.empty() ? parts.graphics.front() : nullptr;
  const Graphic* tinted = nullptr;
  if (parts.selectable) tinted = parts.selectable->targetGraphic.get() ? parts.selectable->targetGraphic.get() : own;
  Widget w{&rect, &rect.transform(), &parts, own, static_cast<uint32_t>(values_.used()), measured, tinted};
  LayoutValues& into = redoing_ ? redoValues_ : values_;
  // Counted from the start of whichever buffer is in use; EndRedo turns a redo's offsets into
  // offsets of the main record.
  w.offset = static_cast<uint32_t>(into.used());
  rect.gameObject().MarkLaidOut(pass_);
  if (measured && parts.text) parts.text->text.MarkRead(pass_);   // Read notes its words
  // Room for every value but a text's letters (which make their own): the most a widget notes.
  into.Reserve(LayoutValues::kRoom + parts.graphics.size());
  Read(w, defaultFont_, into);
  if (redoing_) {
    redoWidgets_.push_back(w);
    return redoFirst_ + redoWidgets_.size() - 1;
  }
  widgets_.push_back(w);
  NoteOwners(w, static_cast<uint32_t>(widgets_.size() - 1));
  return widgets_.size() - 1;
}

// Lists the objects whose values Read takes for this widget, so that a written address can be
// traced back to it. One object may be listed for several widgets, such as a graphic tinted from
// elsewhere. An object that Read starts to use must be added here as well.
void LayoutRecord::NoteOwners(const Widget& widget, uint32_t index) {
  const auto add = [&](const void* object) {
    if (object) owners_.push_back({reinterpret_cast<uintptr_t>(object), index});
    ownersSorted_ = false;
  };
  // Components by the whole object (a value of any of its classes lies inside it).
  const auto addComponent = [&](const Component* c) {
    if (c) add(dynamic_cast<const void*>(c));
  };
  const auto& p = *static_cast<const RectTransform::Parts*>(widget.parts);
  addComponent(widget.rect);
  add(widget.transform);
  addComponent(p.canvas);
  addComponent(p.group);
  addComponent(p.layout);
  addComponent(p.element);
  if (widget.measured) addComponent(p.text);
  for (const Graphic* g : p.graphics) addComponent(g);
  addComponent(p.selectable);
  addComponent(widget.tinted);
  addComponent(p.slider);
  addComponent(p.scroll);
}

// Gathers the widgets that may have changed through writes between the two marks. False means that
// it cannot tell, and then out must not be taken as complete.
bool LayoutRecord::WrittenTo(uint64_t from, uint64_t to, std::vector<size_t>& out) {
  out.clear();
  if (!ownersKnown_ || redoing_) return false;
  if (!ownersSorted_) {
    std::sort(owners_.begin(), owners_.end(), [](const Owner& a, const Owner& b) { return a.start < b.start; });
    ownersSorted_ = true;
  }
  uintptr_t last = 0;
  const bool told = InterfaceWrites::Written(from, to, [&](const void* where) {
    const auto at = reinterpret_cast<uintptr_t>(where);
    if (at == last) return;   // the same value written again
    last = at;
    // The owner is the last object starting at or below the address: with starts 100, 200, 200 and
    // 300, address 240 yields both entries at 200. Sizes are not kept, so a write beyond an
    // object's end is charged to it too; the result is a list of candidates for DifferingAmong.
    auto it = std::upper_bound(owners_.begin(), owners_.end(), at, [](uintptr_t a, const Owner& o) { return a < o.start; });
    if (it == owners_.begin()) return;   // below every object noted: none of theirs
    const uintptr_t start = (--it)->start;
    for (;; --it) {   // every widget that reads that object
      out.push_back(it->widget);
      if (it == owners_.begin() || (it - 1)->start != start) break;
    }
  });
  if (!told) return false;
  // Puts the widgets back in record order, each listed once.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return true;
}

// Compares only the given widgets with the record and appends those that differ to out, which is
// not cleared first. False means another default font or more than `most`: with most at 2, the
// third difference ends the search.
bool LayoutRecord::DifferingAmong(const std::vector<size_t>& among, std::vector<size_t>& out, size_t most) {
  if (DefaultFont() != defaultFont_) return false;
  // The cursor also marks the end of the record, so it is saved here and put back after the check;
  // otherwise the next Note would write over recorded values.
  uint32_t* const recordedEnd = values_.cursor_;
  uint32_t* const data = values_.data_.data();
  values_.checking_ = true;
  bool complete = true;
  for (size_t i : among) {
    // Each widget starts from its own offset, so one that differs cannot throw off the comparison
    // of the next.
    values_.cursor_ = data + widgets_[i].offset;
    values_.same_ = true;
    Read(widgets_[i], defaultFont_, values_);
    if (values_.same_) continue;
    if (out.size() == most) {
      complete = false;
      break;
    }
    out.push_back(i);
  }
  values_.checking_ = false;
  values_.cursor_ = recordedEnd;
  values_.same_ = true;
  if (!out.empty()) lastDiffering_ = out.front();
  return complete;
}

// Writes each widget as its word count followed by its words; a widget's values end where the next
// one's begin.
std::vector<uint32_t> LayoutRecord::Dump() const {
  std::vector<uint32_t> out;
  const size_t used = values_.used();
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const size_t begin = widgets_[i].offset, end = i + 1 < widgets_.size() ? widgets_[i + 1].offset : used;
    out.push_back(static_cast<uint32_t>(end - begin));
    out.insert(out.end(), values_.data_.begin() + begin, values_.data_.begin() + end);
  }
  return out;
}

// The same check as DifferingAmong over the whole record, for when no list of candidates is at
// hand.
bool LayoutRecord::Differing(std::vector<size_t>& out, size_t most) {
  if (DefaultFont() != defaultFont_) return false;
  uint32_t* const recordedEnd = values_.cursor_;
  uint32_t* const data = values_.data_.data();
  values_.checking_ = true;
  bool complete = true;
  for (size_t i = 0; i < widgets_.size(); ++i) {
    values_.cursor_ = data + widgets_[i].offset;
    values_.same_ = true;
    Read(widgets_[i], defaultFont_, values_);
    if (values_.same_) continue;
    if (out.size() == most) {
      complete = false;
      break;
    }
    out.push_back(i);
  }
  values_.checking_ = false;
  values_.cursor_ = recordedEnd;
  values_.same_ = true;
  if (!out.empty()) lastDiffering_ = out.front();
  return complete;
}

// Tells whether the widget's values differ from the record in nothing but position and local
// scale; no difference at all counts as true. It reads into the redo buffer, so it must not be
// called between BeginRedo and EndRedo.
bool LayoutRecord::OnlyMoved(size_t i, bool transformOnly) {
  if (i >= widgets_.size() || DefaultFont() != defaultFont_) return false;
  const Widget& w = widgets_[i];
  redoValues_.Rewind();
  redoValues_.Reserve(LayoutValues::kRoom + static_cast<const RectTransform::Parts*>(w.parts)->graphics.size());
  Read(w, defaultFont_, redoValues_);
  const size_t end = i + 1 < widgets_.size() ? widgets_[i + 1].offset : values_.used();
  // Another length means other content, such as a text that grew, and the words would no longer
  // line up.
  if (redoValues_.used() != end - w.offset) return false;
  const uint32_t* was = values_.data_.data() + w.offset;
  const uint32_t* now = redoValues_.data_.data();
  // The first values are the rectangle's and the transform's (Read): anchors 0-3, pivot 4-5,
  // anchored position 6-7, size 8-9, local position 10-11, local scale 12-13.
  for (size_t k = 0; k < redoValues_.used(); ++k) {
    const bool place = (!transformOnly && (k == 6 || k == 7)) || (k >= 10 && k <= 13);
    if (!place && was[k] != now[k]) return false;
  }
  return true;
}

// Takes the range from first up to, but not including, last. Until EndRedo, Note fills the side
// buffers, which leaves the old record whole in case the redo is refused.
void LayoutRecord::BeginRedo(size_t first, size_t last) {
  redoing_ = true;
  redoFirst_ = first;
  redoLast_ = last;
  redoWidgets_.clear();
  redoValues_.Rewind();
}

bool LayoutRecord::EndRedo() {
  redoing_ = false;
  const size_t first = redoFirst_, last = redoLast_;
  // The redo must have noted exactly as many widgets as it replaces; otherwise the old record
  // stays as it was.
  if (redoWidgets_.size() != last - first || last > widgets_.size()) return false;
  const size_t used = values_.used();
  const size_t begin = widgets_[first].offset;
  const size_t end = last < widgets_.size() ? widgets_[last].offset : used;
  const size_t length = redoValues_.used();
  for (size_t i = 0; i < redoWidgets_.size(); ++i) {
    const Widget& was = widgets_[first + i];
    const Widget& now = redoWidgets_[i];
    // Other objects read for it: owners_ no longer says where its values live.
    if (was.rect != now.rect || was.transform != now.transform || was.parts != now.parts ||
        was.ownGraphic != now.ownGraphic || was.measured != now.measured || was.tinted != now.tinted)
      ownersKnown_ = false;
    widgets_[first + i] = redoWidgets_[i];
    widgets_[first + i].offset += static_cast<uint32_t>(begin);
  }
  if (length != end - begin) {
    // Another length (a text grew or shrank): the values after the part move along.
    const size_t newUsed = used - (end - begin) + length;
    // Done before the data pointer is taken, since growing may move the buffer.
    if (newUsed + LayoutValues::kRoom > values_.data_.size()) values_.data_.resize(newUsed + LayoutValues::kRoom);
    uint32_t* data = values_.data_.data();
    // With 100 words in use and a part at 20 to 50 redone as 34 words, the 50 words after it move
    // from 50 to 54. The ranges can overlap, hence memmove.
    std::memmove(data + begin + length, data + end, (used - end) * sizeof(uint32_t));
    // Going from 30 words to 26 gives 2^32 - 4, and adding that to an unsigned 32-bit offset takes
    // 4 off it.
    const auto shift = static_cast<uint32_t>(length) - static_cast<uint32_t>(end - begin);   // wraps when shorter
    for (size_t i = last; i < widgets_.size(); ++i) widgets_[i].offset += shift;
    values_.cursor_ = data + newUsed;
  }
  // Copied only after the later values have moved, because a longer part would otherwise overwrite
  // them.
  if (length) std::memcpy(values_.data_.data() + begin, redoValues_.data_.data(), length * sizeof(uint32_t));
  return true;
}

bool LayoutRecord::Holds(size_t first, size_t last) {
  if (first >= last) return true;
  if (DefaultFont() != defaultFont_) return false;
  uint32_t* const recordedEnd = values_.cursor_;
  values_.checking_ = true;
  // Set once for the range: widgets lie end to end, so as long as the values match, each Read
  // stops where the next begins.
  values_.cursor_ = values_.data_.data() + widgets_[first].offset;
  values_.same_ = true;
  size_t i = first;
  for (; i < last && values_.same_; ++i) Read(widgets_[i], defaultFont_, values_);
  values_.checking_ = false;
  values_.cursor_ = recordedEnd;
  // The loop has already stepped past the widget that differed, hence i - 1.
  if (!values_.same_) lastDiffering_ = i - 1;
  return values_.same_;
}

bool LayoutRecord::Holds() {
  const size_t n = widgets_.size(), k = lastDiffering_;
  // A widget that differed last time is likely to differ again, as during an animation, so trying
  // it first often settles the answer after a single widget.
  if (k < n && !Holds(k, k + 1)) return false;
  return Holds(0, n);
}

}  // namespace platform
