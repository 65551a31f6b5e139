// EventObserver<TKey>: the dispatcher's listener tables, one ListenerTable per key.
// Two kinds are used: ParamEventObserver (keyed by the payload type) and IntEventObserver (keyed by
// an integer the caller picks). Main thread only.
//
// Debug lines ("[EventDispatcher] Register Key: OnEndGame - 123456", ...) go through Logs::Log, so they
// print only when both EnableDebugLog and ZelkConfig::LogEnable are on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ListenerTable.h"
#include "core/Logs.h"
#include "core/TypeKey.h"

namespace Zelk {

// A payload type's key: its TypeKey::Id.
enum class EventType : uint32_t {};

template <class TKey>
class EventObserver {
 public:
  // Logs registrations, removals and dispatches. Default false.
  bool EnableDebugLog = false;

  void AddByHashCode(TKey key, const EventCallback& callback) {
    if (EnableDebugLog)
      Logs::Log("[EventDispatcher] Register Key: " + KeyName(key) + " - " +
                std::to_string(callback.id().Code()));
    GetOrAdd(key).Add(callback);
  }

  void RemoveByHashCode(TKey key, const ListenerId& id) {
    ListenerTable* table = Find(key);
    if (!table) return;
    table->Remove(id);
    if (EnableDebugLog)
      Logs::Log("[EventDispatcher] UnRegister Key: " + KeyName(key) + " - " + std::to_string(id.Code()));
  }

  void RemoveByKey(TKey key) {
    if (Erase(key) && EnableDebugLog) Logs::Log("[EventDispatcher] UnRegister All of Key: " + KeyName(key));
  }

  // Calls every callback registered for `key` when the call began, in table order, with `value`
  // (nullptr for an event without payload). `payloadText` appears only in the debug line.
  // An exception from a callback ends the dispatch and reaches the caller.
  void Dispatch(TKey key, const void* value, std::string_view payloadText = {}) {
    ListenerTable* table = Find(key);
    if (!table || table->Count() == 0) return;
    if (EnableDebugLog) [[unlikely]]
      LogDispatch(key, table->Count(), payloadText);
    ListenerTable::Snapshot snapshot = table->Take();
    for (const ListenerTable::Entry& entry : snapshot.entries())
      if (entry.callback) entry.callback(value);
  }

  void Clear() { tables_.clear(); }

  // Live registrations of `key` (0 when the key has no table).
  std::size_t CountOf(TKey key) const {
    const ListenerTable* table = const_cast<EventObserver*>(this)->Find(key);
    return table ? table->Count() : 0;
  }
  bool HasTable(TKey key) const { return const_cast<EventObserver*>(this)->Find(key) != nullptr; }
  bool Contains(TKey key, const ListenerId& id) const {
    const ListenerTable* table = const_cast<EventObserver*>(this)->Find(key);
    return table && table->Contains(id);
  }

 private:
  static constexpr bool kDense = std::is_same_v<TKey, EventType>;

  // Kept out of Dispatch, which stays small enough to be inlined at every raise.
  [[gnu::noinline, gnu::cold]] static void LogDispatch(TKey key, std::size_t count, std::string_view payloadText) {
    Logs::Log("[EventDispatcher] Dispatch total_events=" + std::to_string(count) + ", key=" + KeyName(key) +
              ", action=[" + std::string(payloadText) + "])");
  }

  static std::string KeyName(TKey key) {
    if constexpr (kDense) return TypeKey::NameOf(static_cast<uint32_t>(key));
    else return std::to_string(key);
  }

  ListenerTable* Find(TKey key) {
    if constexpr (kDense) {
      auto i = static_cast<std::size_t>(key);
      return i < tables_.size() ? tables_[i].get() : nullptr;
    } else {
      auto it = tables_.find(key);
      return it == tables_.end() ? nullptr : it->second.get();
    }
  }

  ListenerTable& GetOrAdd(TKey key) {
    if constexpr (kDense) {
      auto i = static_cast<std::size_t>(key);
      if (i >= tables_.size()) tables_.resize(i + 1);
      if (!tables_[i]) tables_[i] = std::make_unique<ListenerTable>();
      return *tables_[i];
    } else {
      auto& slot = tables_[key];
      if (!slot) slot = std::make_unique<ListenerTable>();
      return *slot;
    }
  }

  bool Erase(TKey key) {
    if constexpr (kDense) {
      auto i = static_cast<std::size_t>(key);
      if (i >= tables_.size() || !tables_[i]) return false;
      tables_[i].reset();
      return true;
    } else {
      return tables_.erase(key) > 0;
    }
  }

  using Storage = std::conditional_t<kDense, std::vector<std::unique_ptr<ListenerTable>>,
                                     std::unordered_map<TKey, std::unique_ptr<ListenerTable>>>;
  Storage tables_;
};

using ParamEventObserver = EventObserver<EventType>;
using IntEventObserver = EventObserver<int>;

}  // namespace Zelk
