// UiEvent: a list of callbacks a widget runs (a button's click, a toggle's new value). Listeners
// run in the order added; one that throws is logged and the others still run. Adding or removing
// listeners from inside a listener is safe (it takes effect for the next Invoke).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (const auto& e : snapshot) {
      try {
        e.call(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("[UI] a listener threw: ") + ex.what());
      } catch (...) {
        Log::Error("[UI] a listener threw");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace platform
