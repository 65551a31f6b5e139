// TypeKey: compile-time names and small run-time numbers for types, without RTTI.
// - Name<T>() is the simple name of T ("OnEndGame" for Brinehold::Skyvolt::EventDefine::OnEndGame,
//   "Pool<Shot>" for a template), taken from the compiler's function signature.
// - Id<T>() is a dense number (0, 1, 2, ...) handed out on first use, the same for the whole
//   process; thread-safe. Containers may index vectors by it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk {

class TypeKey {
 public:
  template <class T>
  static constexpr std::string_view FullName() {
#if defined(__clang__) || defined(__GNUC__)
    std::string_view s = __PRETTY_FUNCTION__;
    // GCC: "... FullName() [with T = X; std::string_view = ...]"; Clang: "... FullName() [T = X]".
    std::size_t start = s.find("T = ");
    if (start == std::string_view::npos) return s;
    start += 4;
    std::size_t end = s.find_first_of(";]", start);
    return s.substr(start, end - start);
#else
#error "TypeKey needs GCC or Clang"
#endif
  }

  // The name without its namespaces and enclosing classes (only outside template brackets).
  template <class T>
  static constexpr std::string_view Name() {
    return kName<T>;
  }

  template <class T>
  static uint32_t Id() {
    static const uint32_t id = Register(Name<T>());
    return id;
  }

  // The simple name registered for `id`, or "" for a number never handed out.
  static std::string NameOf(uint32_t id);
  // How many ids have been handed out so far.
  static uint32_t Count();

  static constexpr std::string_view SimpleName(std::string_view full) {
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
      char c = full[i];
      if (c == '<') ++depth;
      else if (c == '>') --depth;
      else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
  }

 private:
  // Worked out by the compiler, once per type: reading a name costs nothing at run time.
  template <class T>
  static constexpr std::string_view kName = SimpleName(FullName<T>());

  static uint32_t Register(std::string_view name);
};

}  // namespace Zelk
