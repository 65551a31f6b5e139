// AdEvent<Args...>: a list of callbacks the ad layer raises (an ad loaded, the banner changed, a
// paid impression). Subscribers keep the token Add returns and hand it back to Remove.
//
// What callers may rely on:
// - Invoke calls every callback present when it starts, in the order added; a callback may add or
//   remove callbacks (its own included) while it runs, which takes effect from the next Invoke.
// - Add with an empty callback adds nothing and returns 0; Remove of an unknown token does nothing.
// - Add, Remove and Invoke may be called from any thread (the list is swapped under a lock and never
//   held while the callbacks run), though the ad layer raises its lists on the main thread only.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Zelk::Api::Ads {

template <class... Args>
class AdEvent {
 public:
  using Callback = std::function<void(Args...)>;
  using Token = int;

  AdEvent() = default;
  // A copy (of a component template) starts with no callbacks: they belonged to the original.
  AdEvent(const AdEvent&) {}
  AdEvent& operator=(const AdEvent&) { return *this; }

  Token Add(Callback callback) {
    if (!callback) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    auto next = std::make_shared<Entries>(list_ ? *list_ : Entries{});
    Token token = ++lastToken_;
    next->emplace_back(token, std::make_shared<Callback>(std::move(callback)));
    list_ = std::move(next);
    return token;
  }

  void Remove(Token token) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!list_) return;
    auto next = std::make_shared<Entries>();
    for (const auto& entry : *list_)
      if (entry.first != token) next->push_back(entry);
    list_ = std::move(next);
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const Entries> current;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      current = list_;
    }
    if (!current) return;
    for (const auto& entry : *current) (*entry.second)(args...);
  }

  bool empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !list_ || list_->empty();
  }
  std::size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return list_ ? list_->size() : 0;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    list_.reset();
  }

 private:
  using Entries = std::vector<std::pair<Token, std::shared_ptr<Callback>>>;
  mutable std::mutex mutex_;
  std::shared_ptr<const Entries> list_;
  Token lastToken_ = 0;
};

}  // namespace Zelk::Api::Ads
