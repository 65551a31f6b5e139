// DateTimeText: the text forms in which the secure store keeps dates and durations.
//   date:     round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" followed by the kind: "Z" for universal
//             time, "+hh:mm" / "-hh:mm" for local time, nothing for unspecified
//   duration: constant form "[-][d.]hh:mm:ss[.fffffff]", from -10675199.02:48:05.4775808 to
//             10675199.02:48:05.4775807 (64-bit ticks); a text beyond them does not parse
// Times count ticks of 100 ns; a date's ticks are counted from 0001-01-01T00:00:00 in its own clock
// (local dates keep the offset they were written with).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace Zelk::Core::Data {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
using TimeSpan = Ticks;

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
  int64_t ticks = 0;                           // 100 ns since 0001-01-01 00:00:00, 0 .. year 9999
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offsetMinutes = 0;                       // Local only: offset from universal time, -840 .. 840
  bool operator==(const DateTime&) const = default;

  static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                            DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
};

class DateTimeText {
 public:
  static std::string FormatRoundTrip(const DateTime& value);
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);
  static std::string FormatConstant(TimeSpan value);
  static std::optional<TimeSpan> ParseConstant(std::string_view text);
};

}  // namespace Zelk::Core::Data
