// ListenerTable: the registrations of one event key, at most one per listener identity.
//
// Order: registration order, except that a new registration after a removal takes the place of the
// most recently removed entry (freed places are reused last-freed first). Replacing a registration
// keeps its place.
//
// Snapshots: a Snapshot shares the current entries without copying them. Changing the table while a
// snapshot is alive (a listener that adds or removes during a dispatch) copies the entries first, so
// the dispatch in progress still calls exactly the callbacks it started with, and a callback that
// removes itself (or its whole table) is not destroyed while it runs. Sharing is counted without
// atomics: main thread only, like the dispatcher.
#pragma once

#include <cstdint>
#include <vector>

#include "core/EventCallback.h"

namespace Zelk {

class ListenerTable {
 public:
  struct Entry {
    EventCallback callback;  // empty for a freed place
  };
  struct Entries {
    std::vector<Entry> list;
    int users = 0;         // live snapshots
    bool retired = false;  // replaced by a copy (or its table is gone): the last snapshot frees it
  };

  class Snapshot {
   public:
    explicit Snapshot(Entries* e) : e_(e) { ++e_->users; }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() {
      if (--e_->users == 0 && e_->retired) delete e_;
    }
    const std::vector<Entry>& entries() const { return e_->list; }

   private:
    Entries* e_;
  };

  ListenerTable() : entries_(new Entries()) {}
  ~ListenerTable();
  ListenerTable(const ListenerTable&) = delete;
  ListenerTable& operator=(const ListenerTable&) = delete;

  // Stores `callback` under its identity, replacing an entry with the same identity.
  void Add(const EventCallback& callback);
  // Removes the entry with this identity; false when there is none.
  bool Remove(const ListenerId& id);
  bool Contains(const ListenerId& id) const { return Find(id) >= 0; }
  // Live entries.
  std::size_t Count() const { return count_; }
  // The current entries (freed places are empty callbacks), unchanged for the snapshot's life.
  Snapshot Take() const { return Snapshot(entries_); }

 private:
  std::vector<Entry>& Writable();
  int Find(const ListenerId& id) const;

  Entries* entries_;
  std::vector<uint32_t> freed_;  // places of removed entries; the last one is reused first
  std::size_t count_ = 0;
};

}  // namespace Zelk
