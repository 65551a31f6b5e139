// LayoutRecord: what the interface's last layout pass read of each widget it visited, kept so
// that the next frame can tell, without laying out again, whether a pass would find anything new.
// A pass notes each widget as it reaches it, before the widget's own parts rewrite it (a safe area
// fitting itself, a layout group sizing itself to its content, a slider placing its fill): a pass
// whose own work changed something it had read is not settled, and the next frame lays out again
// until nothing moves. Holds() reads every noted value again and compares (the UI asks it only when
// InterfaceWrites says something it reads may have been written since it last held). When a few
// widgets changed, Differing() names them, and a pass that lays out only part of the trees notes
// that part again in place (BeginRedo, EndRedo), leaving the rest as it was.
// Valid only while the interface's trees keep their shape (SceneChanges::InterfaceCount): the record keeps plain pointers to
// the widgets, and objects or components switched on or off, added or removed, change what a pass
// visits; the UI checks the shape first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Font;
class Graphic;
class RectTransform;
class Transform;

// The values of the widgets, written (while recording) or compared (while checking) in one
// order. Checking reads as many values as recording wrote: the record is only checked while the
// scenes keep their shape, so each widget has the same parts and notes the same values (texts note
// their length first, and a different length skips the recorded letters). While recording, the
// record makes room for a widget's values before it notes them (Reserve).
class LayoutValues {
 public:
  void Put(uint32_t v) {
    if (checking_)
      same_ = same_ && *cursor_ == v;
    else
      *cursor_ = v;
    ++cursor_;
  }
  void Put(float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    Put(v);
  }
  void Put(bool b) { Put(uint32_t(b ? 1 : 0)); }
  void Put(int i) { Put(static_cast<uint32_t>(i)); }
  void Put(glm::vec2 v) {
    Put(v.x);
    Put(v.y);
  }
  void Put(const void* p) {
    const auto bits = reinterpret_cast<uintptr_t>(p);
    Put(static_cast<uint32_t>(bits));
    Put(static_cast<uint32_t>(uint64_t(bits) >> 32));
  }
  void Put(const std::string& s);
  // `count` values at once (the bulk of every widget: one comparison instead of one per value).
  void PutBlock(const uint32_t* values, size_t count) {
    if (checking_)
      same_ = same_ && std::memcmp(cursor_, values, count * sizeof(uint32_t)) == 0;
    else
      std::memcpy(cursor_, values, count * sizeof(uint32_t));
    cursor_ += count;
  }

 private:
  friend class LayoutRecord;
  void Rewind() {
    checking_ = false;
    cursor_ = data_.data();
  }
  // More than the values one widget notes besides a text's letters and one per graphic.
  static constexpr size_t kRoom = 96;
  // Room for `count` more values after the cursor (recording only).
  void Reserve(size_t count);
  size_t used() const { return static_cast<size_t>(cursor_ - data_.data()); }
  std::vector<uint32_t> data_;
  uint32_t* cursor_ = nullptr;
  bool checking_ = false;
  bool same_ = true;
};

class LayoutRecord {
 public:
  // Starts a new record (at the start of a pass).
  void Begin();
  // The pass's number (InterfaceWrites::BeginPass), stamped on every object noted.
  uint64_t pass() const { return pass_; }
  // Notes a widget the pass reached (`parts`: its RectTransform's parts). `measured`: its parent
  // arranges it with a layout group, which reads its text's size. Returns the widget's index.
  size_t Note(const RectTransform& widget, const void* parts, bool measured);
  // Whether every value noted of the widgets [first, last) still reads the same (all of them
  // without arguments). Only while the scenes keep the shape they had when the record was made.
  bool Holds(size_t first, size_t last);
  // All of them; the widget that differed last time is looked at first (something moving every
  // frame is then found at once).
  bool Holds();
  size_t widgetCount() const { return widgets_.size(); }
  // The index the next Note() returns.
  size_t nextIndex() const { return redoing_ ? redoFirst_ + redoWidgets_.size() : widgets_.size(); }

  // Each widget's values in turn, each run of them led by its length (tests: two records of the
  // same trees are alike exactly when these are).
  std::vector<uint32_t> Dump() const;

  // Every widget whose noted values no longer all read the same, in record order, into `out`.
  // False (and `out` incomplete) when more than `most` differ or anything may have changed for
  // all of them (the default font).
  bool Differing(std::vector<size_t>& out, size_t most);

  // The widgets whose noted values the interface's writes from count `from` to `to` went to
  // (InterfaceWrites::Written), in record order, into `out`: every other widget reads as it was
  // noted, when it did at count `from`. False when that cannot be told (writes no longer kept, a
  // write to no widget's value, a part noted again with other components).
  bool WrittenTo(uint64_t from, uint64_t to, std::vector<size_t>& out);
  // As Differing, looking only at the widgets in `among` (in record order).
  bool DifferingAmong(const std::vector<size_t>& among, std::vector<size_t>& out, size_t most);

  // Notes the widgets [first, last) again, in place: the next Note() calls replace them, from
  // `first` on (a part of the interface laid out again). Their values may take more or less room
  // than before (a text of another length). EndRedo() puts them in; false when the walk noted
  // another number of widgets (the record then no longer matches the interface: lay out again).
  void BeginRedo(size_t first, size_t last);
  // Whether widget `i` now differs from what was noted of it in where it sits only: its position
  // (anchored or local) or its scale, nothing that sets its size or what lies below it. With
  // `transformOnly`, its transform's position or scale only (what a layout group leaves alone).
  bool OnlyMoved(size_t i, bool transformOnly = false);
  bool EndRedo();

 private:
  // What is found of a widget once per record (its parts, the selectable's own graphic): answers
  // that stay the same while the scenes keep their shape.
  struct Widget {
    const RectTransform* rect;
    const Transform* transform;
    const void* parts;            // the RectTransform's Parts
    const Graphic* ownGraphic;    // a selectable's graphic on its own object
    uint32_t offset;              // where its values start
    bool measured;
    const Graphic* tinted;        // the graphic whose tint it reads (a selectable's target)
  };
  // Where each widget's values live: every object Read reads of it (its rectangle, transform,
  // parts, the graphic it tints), by where the object starts in memory. A value lies inside the
  // object that holds it, so the last object starting at or before a written value's address is
  // the one written, when it is one of these.
  struct Owner {
    uintptr_t start;
    uint32_t widget;
  };
  void NoteOwners(const Widget& widget, uint32_t index);
  std::vector<Owner> owners_;
  bool ownersKnown_ = true;   // owners_ names every object Read reads of each widget
  bool ownersSorted_ = false;   // by start (sorted when first asked after a pass over everything)
  static void Read(const Widget& widget, const Font* defaultFont, LayoutValues& out);
  // Font::Default(), without its lock and copy when it is loaded already.
  static const Font* DefaultFont();
  std::vector<Widget> widgets_;
  LayoutValues values_;
  // A part noted again: its widgets and values, put into the record by EndRedo.
  bool redoing_ = false;
  size_t redoFirst_ = 0, redoLast_ = 0;
  std::vector<Widget> redoWidgets_;
  LayoutValues redoValues_;
  const Font* defaultFont_ = nullptr;
  uint64_t pass_ = 0;
  size_t lastDiffering_ = 0;   // index of the widget Holds() last found changed
};

}  // namespace platform
