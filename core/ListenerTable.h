// ListenerTable: the registrations of one event key, at most one per listener identity.
//
// Order: registration order, except that a new registration after a removal takes the place of the
// most recently removed entry (freed places are reused last-freed first). Replacing a registration
// keeps its place.
//
// Snapshots: Snapshot() shares the current entries without copying them. Changing the table while a
// snapshot is alive (a listener that adds or removes during a dispatch) copies the entries first, so
// the dispatch in progress still calls exactly the callbacks it started with, and a callback that
// removes itself is not destroyed while it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventCallback.h"

namespace Zelk {

class ListenerTable {
 public:
  struct Entry {
    EventCallback callback;  // empty for a freed place
  };
  using Entries = std::vector<Entry>;

  ListenerTable();

  // Stores `callback` under its identity, replacing an entry with the same identity.
  void Add(const EventCallback& callback);
  // Removes the entry with this identity; false when there is none.
  bool Remove(const ListenerId& id);
  bool Contains(const ListenerId& id) const;
  // Live entries.
  std::size_t Count() const { return count_; }
  // The current entries (freed places are empty callbacks), shared until the next change.
  std::shared_ptr<const Entries> Snapshot() const { return entries_; }

 private:
  Entries& Writable();
  int Find(const ListenerId& id) const;

  std::shared_ptr<Entries> entries_;
  std::vector<uint32_t> freed_;  // places of removed entries; the last one is reused first
  std::size_t count_ = 0;
};

}  // namespace Zelk
