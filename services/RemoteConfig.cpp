/*
 * Serves remote values through static calls that find the component with Live and work on its
 * shared State. OnCreate takes the library, then waits for ZelkFirebaseCore before
 * InitRemoteConfig starts the fetch. Until the fetch ends, synchronous getters read the registered
 * defaults; its answer hands those defaults to the library, sets available and drains the waiting
 * tasks, and from then on getters ask the library. The asynchronous getters are the synchronous
 * ones run as tasks through CallOnAvailable.
 */
#include "services/RemoteConfig.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "core/Excutor.h"
#include "core/Logs.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/sdk/ServiceSdks.h"
#include "services/ParseRemoteData.h"
#include "services/RemoteKeys.h"
#include "services/ZelkFirebaseCore.h"

namespace Zelk {
namespace {

constexpr const char* kPrefix = "[RemoteConfig] ";

}  // namespace

// What the fetch's answer touches lives apart from the component: the answer comes on the library's
// thread and must never reach a destroyed scene object. The defaults are read there too, hence their
// lock; the waiting tasks are a list swapped atomically, so a task added while the fetch ends is
// either taken by the end or sees `available` and schedules itself.
struct RemoteConfig::State {
  std::atomic<bool> available{false};
  bool fetching = false;  // main thread
  std::mutex defaultsLock;
  DefaultMap defaults;
  std::atomic<std::shared_ptr<std::vector<Task>>> callOnAvailable{std::make_shared<std::vector<Task>>()};
  platform::RemoteConfigSdk* sdk = nullptr;

  // Each try appends to its own copy of the list and swaps that in. A failed exchange writes the
  // current pointer into list, so the next try starts from the newer contents; task is copied, not
  // moved, because a retry needs it again.
  void Add(Task task) {
    auto list = callOnAvailable.load();
    for (;;) {
      auto grown = std::make_shared<std::vector<Task>>(list ? *list : std::vector<Task>{});
      grown->push_back(task);
      if (callOnAvailable.compare_exchange_weak(list, grown)) break;
    }
    if (available.load()) Drain();
  }
  void Drain() {
    // The exchange takes the whole list at once, so a Drain from Add and one from the fetch's
    // answer cannot schedule the same task twice.
    auto waiting = callOnAvailable.exchange(std::make_shared<std::vector<Task>>());
    if (!waiting) return;
    for (Task& task : *waiting) Excutor::Schedule(std::move(task));
  }
  // Builds a separate map under the lock, so the library is called with the result after the lock
  // is released.
  platform::RemoteConfigSdk::Texts DefaultTexts() {
    std::lock_guard lock(defaultsLock);
    platform::RemoteConfigSdk::Texts texts;
    for (const auto& [key, value] : defaults) texts[key] = DefaultText(value);
    return texts;
  }
};

RemoteConfig::RemoteConfig() : state_(std::make_shared<State>()) {}
// A copy starts with a State of its own: no defaults, tasks or availability carried over from the
// original.
RemoteConfig::RemoteConfig(const RemoteConfig& other)
    : SingletonBehaviourDontDestroy<RemoteConfig>(other), state_(std::make_shared<State>()) {}
RemoteConfig::~RemoteConfig() = default;

// The caller's shared_ptr keeps the State alive on its own; it is null when there is no instance,
// and callers test for that.
std::shared_ptr<RemoteConfig::State> RemoteConfig::Live() {
  RemoteConfig* self = Instance();
  return self ? self->state_ : nullptr;
}

std::string RemoteConfig::DefaultText(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<V, std::string>) return v;
        else return fmt::format("{}", v);
      },
      value);
}

void RemoteConfig::OnCreate() {
  state_->available = false;
  state_->sdk = platform::ServiceSdks::RemoteConfig();
  Excutor::Instance();
  // The callback may run after this component is gone, so it holds a Handle and tests it instead
  // of capturing this.
  platform::Handle<RemoteConfig> self(this);
  if (ZelkFirebaseCore* core = ZelkFirebaseCore::Instance())
    core->InitModule([self] {
      if (RemoteConfig* config = self.get()) config->InitRemoteConfig();
    });
}

void RemoteConfig::InitRemoteConfig() {
  std::shared_ptr<State> state = state_;
  // fetching is never reset, so a State starts at most one fetch, even when called again before
  // the answer.
  if (state->available || state->fetching) return;
  // available stays false on this path, so the synchronous getters go on reading the defaults.
  if (!state->sdk) {
    Logs::Log(std::string(kPrefix) + "No remote-configuration library in this build; the defaults stand");
    return;
  }
  state->fetching = true;
  state->sdk->FetchAndActivateAsync([state](bool ok, const std::string& error) {
    if (ok) Logs::Log(std::string(kPrefix) + "Fetch Completed.");
    else Logs::Log(std::string(kPrefix) + fmt::format("Fetch faild err={0}", error));
    // Done for a failed fetch too, and before available is set: after that the getters no longer
    // look in state->defaults and get a default only through the library.
    state->sdk->SetDefaultsAsync(state->DefaultTexts());
    if (ok) {
      for (const std::string& key : state->sdk->Keys()) {
        // A key passes if RemoteKeys lists it or a default is registered for it.
        if (RemoteKeys::Find(key)) continue;
        std::lock_guard lock(state->defaultsLock);
        if (!state->defaults.count(key))
          Logs::LogError(std::string(kPrefix) + "The remote key \"" + key + "\" is not one the game reads; ignored");
      }
    }
    // Must precede Drain. The other way round, a task added between the two would see false and
    // stay in the list.
    state->available = true;
    state->Drain();
  });
}

void RemoteConfig::AddDefault(const std::string& key, Value value) {
  std::shared_ptr<State> state = Live();
  if (!state) return;
  {
    std::lock_guard lock(state->defaultsLock);
    if (state->defaults.count(key)) return;
    Logs::Log(std::string(kPrefix) + fmt::format("Add Default {0}={1}", key, DefaultText(value)));
    state->defaults.emplace(key, std::move(value));
  }
  // Outside the block above because DefaultTexts locks the same mutex, which is not recursive. The
  // whole set is sent, not just the new key; before availability the fetch's answer sends it.
  if (state->available && state->sdk) state->sdk->SetDefaultsAsync(state->DefaultTexts());
}

RemoteConfig::DefaultMap RemoteConfig::Defaults() {
  std::shared_ptr<State> state = Live();
  if (!state) return {};
  std::lock_guard lock(state->defaultsLock);
  return state->defaults;
}

void RemoteConfig::SetDefaults(DefaultMap defaults) {
  std::shared_ptr<State> state = Live();
  if (!state) return;
  std::lock_guard lock(state->defaultsLock);
  // Replaces the whole map, unlike AddDefault: keys absent from the new one are gone.
  state->defaults = std::move(defaults);
}

bool RemoteConfig::Available() {
  std::shared_ptr<State> state = Live();
  return state && state->available;
}

namespace {

// The service's value of `key`, logged as the service's wrapper does.
ParseRemoteData ConfigValue(platform::RemoteConfigSdk* sdk, const std::string& key, const std::string& ns) {
  std::string text = sdk ? sdk->GetValue(key) : std::string();
  if (ns.empty()) Logs::Log(std::string(kPrefix) + "Get remote key =" + key + ", value=[" + text + "]");
  else Logs::Log(std::string(kPrefix) + "Get remote key=" + key + ", namespace=" + ns + ", value=[" + text + "]");
  // Each getter picks one form of the same text: "3.0" reads 3 through GetDouble but 0 through
  // GetLong.
  return ParseRemoteData(std::move(text));
}

}  // namespace

std::string RemoteConfig::GetString(const std::string& key, const std::string& ns) {
  std::shared_ptr<State> state = Live();
  if (!state) return {};
  if (state->available) return ConfigValue(state->sdk, key, ns).stringValue;
  std::string text;
  {
    std::lock_guard lock(state->defaultsLock);
    // Any kind of default has a text form, so 3 reads "3" here, while the typed getters below need
    // a matching kind.
    if (auto it = state->defaults.find(key); it != state->defaults.end()) text = DefaultText(it->second);
  }
  Logs::Log(std::string(kPrefix) + "Get default key=" + key + ", value=[" + text + "]");
  return text;
}

bool RemoteConfig::GetBool(const std::string& key, const std::string& ns) {
  std::shared_ptr<State> state = Live();
  if (!state) return false;
  if (state->available) return ConfigValue(state->sdk, key, ns).booleanValue;
  bool value = false;
  {
    std::lock_guard lock(state->defaultsLock);
    // get_if gives null for another kind, so a default registered as the text "true" reads false.
    if (auto it = state->defaults.find(key); it != state->defaults.end())
      if (auto* b = std::get_if<bool>(&it->second)) value = *b;
  }
  Logs::Log(std::string(kPrefix) + fmt::format("Get default key={0}, value=[{1}]", key, value));
  return value;
}

int64_t RemoteConfig::GetLong(const std::string& key, const std::string& ns) {
  std::shared_ptr<State> state = Live();
  if (!state) return 0;
  if (state->available) return ConfigValue(state->sdk, key, ns).longValue;
  int64_t value = 0;
  {
    std::lock_guard lock(state->defaultsLock);
    if (auto it = state->defaults.find(key); it != state->defaults.end()) {
      // A plain literal such as 3 is stored as int32_t, so both widths are tried; a default of 3.0
      // reads 0.
      if (auto* l = std::get_if<int64_t>(&it->second)) value = *l;
      else if (auto* i = std::get_if<int32_t>(&it->second)) value = *i;
    }
  }
  Logs::Log(std::string(kPrefix) + fmt::format("Get default key={0}, value=[{1}]", key, value));
  return value;
}

double RemoteConfig::GetDouble(const std::string& key, const std::string& ns) {
  std::shared_ptr<State> state = Live();
  if (!state) return 0;
  if (state->available) return ConfigValue(state->sdk, key, ns).doubleValue;
  double value = 0;
  {
    std::lock_guard lock(state->defaultsLock);
    if (auto it = state->defaults.find(key); it != state->defaults.end()) {
      // Floats are widened, so 0.5f reads 0.5; an integer default reads 0.
      if (auto* d = std::get_if<double>(&it->second)) value = *d;
      else if (auto* f = std::get_if<float>(&it->second)) value = *f;
    }
  }
  Logs::Log(std::string(kPrefix) + fmt::format("Get default key={0}, value=[{1}]", key, value));
  return value;
}

void RemoteConfig::CallOnAvailable(Task task) {
  // Calling an empty std::function throws, so an empty task is dropped before it can be scheduled.
  if (!task) return;
  std::shared_ptr<State> state = Live();
  if (!state) return;
  if (state->available) Excutor::Schedule(std::move(task));
  else state->Add(std::move(task));
}

void RemoteConfig::GetStringAsync(const std::string& key, std::function<void(std::string)> callback,
                                  const std::string& ns) {
  // The lambda copies key, ns and callback, since the caller's references may end before it runs.
  // The value is read when the task runs, not when it is requested.
  if (callback) CallOnAvailable([=] { callback(GetString(key, ns)); });
}
void RemoteConfig::GetBoolAsync(const std::string& key, std::function<void(bool)> callback, const std::string& ns) {
  if (callback) CallOnAvailable([=] { callback(GetBool(key, ns)); });
}
void RemoteConfig::GetLongAsync(const std::string& key, std::function<void(int64_t)> callback, const std::string& ns) {
  if (callback) CallOnAvailable([=] { callback(GetLong(key, ns)); });
}
void RemoteConfig::GetDoubleAsync(const std::string& key, std::function<void(double)> callback,
                                  const std::string& ns) {
  // The callback is tested here because the lambda around it is never empty, so the test in
  // CallOnAvailable would not catch a null one.
  if (callback) CallOnAvailable([=] { callback(GetDouble(key, ns)); });
}

}  // namespace Zelk
