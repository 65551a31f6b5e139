#include "core/ListenerTable.h"

namespace Zelk {

ListenerTable::ListenerTable() : entries_(std::make_shared<Entries>()) {}

ListenerTable::Entries& ListenerTable::Writable() {
  // A dispatch holds the other reference: give it the old entries and change a copy.
  if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
  return *entries_;
}

int ListenerTable::Find(const ListenerId& id) const {
  const Entries& e = *entries_;
  for (std::size_t i = 0; i < e.size(); ++i)
    if (e[i].callback && e[i].callback.id() == id) return static_cast<int>(i);
  return -1;
}

bool ListenerTable::Contains(const ListenerId& id) const { return Find(id) >= 0; }

void ListenerTable::Add(const EventCallback& callback) {
  if (!callback) return;
  int at = Find(callback.id());
  Entries& e = Writable();
  if (at >= 0) {
    e[static_cast<std::size_t>(at)].callback = callback;
    return;
  }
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
  Entries& e = Writable();
  e[static_cast<std::size_t>(at)].callback = EventCallback();
  freed_.push_back(static_cast<uint32_t>(at));
  --count_;
  return true;
}

}  // namespace Zelk
