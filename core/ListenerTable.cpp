/*
 * Keeps callbacks in a list of places guarded by copy-on-write. Add and Remove both look up the
 * identity first, then ask Writable for a list they may change. Removal blanks a place instead of
 * erasing it, so other indices stay put.
 */
#include "core/ListenerTable.h"

namespace Zelk {

ListenerTable::~ListenerTable() {
  // A dispatch still walking these entries frees them when it ends.
  if (entries_->users > 0) entries_->retired = true;
  else delete entries_;
}

std::vector<ListenerTable::Entry>& ListenerTable::Writable() {
  if (entries_->users > 0) {
    // A dispatch holds these entries: leave them to it and change a copy.
    Entries* copy = new Entries();
    copy->list = entries_->list;
    // The last snapshot to end now deletes the old entries.
    entries_->retired = true;
    entries_ = copy;
  }
  return entries_->list;
}

int ListenerTable::Find(const ListenerId& id) const {
  const std::vector<Entry>& e = entries_->list;
  for (std::size_t i = 0; i < e.size(); ++i)
    if (e[i].callback && e[i].callback.id() == id) return static_cast<int>(i);
  return -1;
}

void ListenerTable::Add(const EventCallback& callback) {
  if (!callback) return;
  // The index survives a copy made by Writable, because copying keeps every place.
  int at = Find(callback.id());
  std::vector<Entry>& e = Writable();
  if (at >= 0) {
    e[static_cast<std::size_t>(at)].callback = callback;
    return;
  }
  // After removing places 1 and then 3, the next additions fill 3, then 1.
  if (!freed_.empty()) {
    e[freed_.back()].callback = callback;
    freed_.pop_back();
  } else {
    e.push_back(Entry{callback});
  }
  ++count_;
}

bool ListenerTable::Remove(const ListenerId& id) {
  int at = Find(id);
  if (at < 0) return false;
  std::vector<Entry>& e = Writable();
  e[static_cast<std::size_t>(at)].callback = EventCallback();
  freed_.push_back(static_cast<uint32_t>(at));
  --count_;
  return true;
}

}  // namespace Zelk
