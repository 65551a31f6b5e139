// KeyedTable: values by 64-bit key, kept side by side in one array (no node per value), with an
// open-addressing index over it. Built for the physics world's contacts: a few hundred live at a
// time, many found, added and ended every step, and walked in full once per step.
//
// Order of the values (at(i)) is not stable: removing one moves the last value into its place.
// Pointers to values last until the next Insert or Erase.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class KeyedTable {
 public:
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  uint64_t keyAt(size_t i) const { return entries_[i].key; }
  T& at(size_t i) { return entries_[i].value; }
  const T& at(size_t i) const { return entries_[i].value; }

  T* Find(uint64_t key) {
    if (entries_.empty()) return nullptr;
    for (size_t s = Home(key);; s = (s + 1) & mask_) {
      const uint32_t slot = slots_[s];
      if (slot == kEmpty) return nullptr;
      if (entries_[slot - 1].key == key) return &entries_[slot - 1].value;
    }
  }
  const T* Find(uint64_t key) const { return const_cast<KeyedTable*>(this)->Find(key); }

  // The value under `key`, made from `value` when there was none (then `second` is true).
  std::pair<T*, bool> Insert(uint64_t key, const T& value) {
    const auto [i, inserted] = InsertIndexed(key, value);
    return {&entries_[i].value, inserted};
  }
  // The same, giving the value's index (for at) instead of a pointer.
  std::pair<size_t, bool> InsertIndexed(uint64_t key, const T& value) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    size_t s = Home(key);
    for (;; s = (s + 1) & mask_) {
      const uint32_t slot = slots_[s];
      if (slot == kEmpty) break;
      if (entries_[slot - 1].key == key) return {slot - 1, false};
    }
    entries_.push_back({key, value});
    slots_[s] = static_cast<uint32_t>(entries_.size());
    return {entries_.size() - 1, true};
  }

  void Erase(uint64_t key) {
    if (entries_.empty()) return;
    for (size_t s = Home(key);; s = (s + 1) & mask_) {
      const uint32_t slot = slots_[s];
      if (slot == kEmpty) return;
      if (entries_[slot - 1].key == key) {
        EraseAt(slot - 1);
        return;
      }
    }
  }

  // Removes the value at index i; the last value takes its index.
  void EraseAt(size_t i) {
    ClearSlot(SlotOf(entries_[i].key));
    const size_t last = entries_.size() - 1;
    if (i != last) {
      entries_[i] = std::move(entries_[last]);
      slots_[SlotOf(entries_[i].key)] = static_cast<uint32_t>(i + 1);
    }
    entries_.pop_back();
  }

  // Removes every value for which pred(key, value) is true, in one pass (cheaper than Erase one by
  // one when many go at once); the others keep their order. pred is called once per value, in
  // index order, so the k-th value it keeps has index k afterwards.
  template <class Pred>
  void EraseIf(Pred pred) {
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (pred(entries_[i].key, entries_[i].value)) continue;
      if (kept != i) entries_[kept] = std::move(entries_[i]);
      ++kept;
    }
    if (kept == entries_.size()) return;
    entries_.resize(kept);
    Reindex();
  }

  void Clear() {
    entries_.clear();
    std::fill(slots_.begin(), slots_.end(), kEmpty);
  }

 private:
  static constexpr uint32_t kEmpty = 0;  // slots hold index + 1
  struct Entry {
    uint64_t key;
    T value;
  };

  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_; }
  // The slot that points at the value under `key` (which must be present).
  size_t SlotOf(uint64_t key) const {
    size_t s = Home(key);
    while (entries_[slots_[s] - 1].key != key) s = (s + 1) & mask_;
    return s;
  }
  // Empties slot s and moves later slots of the same run back, so that every lookup still finds
  // its value before the first empty slot.
  void ClearSlot(size_t s) {
    for (size_t next = (s + 1) & mask_;; next = (next + 1) & mask_) {
      const uint32_t slot = slots_[next];
      if (slot == kEmpty) break;
      const size_t home = Home(entries_[slot - 1].key);
      // The value at `next` may move to `s` when its home is not in (s, next] (cyclically).
      const bool stays = s <= next ? (s < home && home <= next) : (s < home || home <= next);
      if (stays) continue;
      slots_[s] = slot;
      s = next;
    }
    slots_[s] = kEmpty;
  }
  void Grow() {
    const size_t capacity = slots_.empty() ? 64 : slots_.size() * 2;
    slots_.assign(capacity, kEmpty);
    mask_ = capacity - 1;
    Reindex();
  }
  // Fills the index from scratch.
  void Reindex() {
    std::fill(slots_.begin(), slots_.end(), kEmpty);
    for (size_t i = 0; i < entries_.size(); ++i) {
      size_t s = Home(entries_[i].key);
      while (slots_[s] != kEmpty) s = (s + 1) & mask_;
      slots_[s] = static_cast<uint32_t>(i + 1);
    }
  }

  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;
  size_t mask_ = 0;
};

}  // namespace platform
