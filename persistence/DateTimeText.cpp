/*
 * Converts ticks of 100 nanoseconds to and from two fixed text forms, one for dates and one for
 * durations. Dates pass through a day number counted from 0001-01-01, with a pair of inverse
 * calendar functions doing the conversion. The parsers move a single cursor through small readers,
 * check the ranges, and return nullopt when a field is malformed or text is left over.
 */
#include "persistence/DateTimeText.h"

#include <cstdio>
#include <limits>

namespace Zelk::Core::Data {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kMaxDays = 10'675'199;  // the longest duration that fits 64-bit ticks

// Days from 0001-01-01 to the given proleptic Gregorian date (month 1-12).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is taken to start in March, which puts the leap day at its end; January and February
  // count towards the year before.
  y -= m <= 2;
  // Division truncates toward zero, so the -399 makes negative years round down and keeps yoe
  // within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The term with 153 gives the days before a month counted from March: April (1) yields 155 / 5 =
  // 31, May (2) yields 308 / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 0001-01-01 doe is 306, so the result is 0.
  return era * 146097 + doe - 306;  // 0000-03-01 based, shifted to 0001-01-01
}

// Inverse of DaysFromCivil: undoes the shift, then peels off era, year and month in turn.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460 is the leap day closing the fourth
  // year: 1459 / 365 gives 3, where the plain division would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Reverses the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 = 1,
  // April.
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month indexes the array, so it must already be known to lie in 1 to 12.
  return m == 2 && leap ? 29 : days[m - 1];
}

// Reads exactly `width` decimal digits at `pos`.
bool Digits(std::string_view s, size_t& pos, size_t width, int64_t& out) {
  // On failure the cursor stays where it was, though `out` may hold a partial number.
  if (pos + width > s.size()) return false;
  out = 0;
  for (size_t i = 0; i < width; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += width;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// "." followed by 1 to 7 digits, as ticks; absent fraction reads 0.
bool Fraction(std::string_view s, size_t& pos, int64_t& ticks) {
  ticks = 0;
  if (pos >= s.size() || s[pos] != '.') return true;
  ++pos;
  size_t digits = 0;
  // An eighth digit is left unread, and the callers then reject it as trailing text.
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < 7) {
    ticks = ticks * 10 + (s[pos] - '0');
    ++pos;
    ++digits;
  }
  if (digits == 0) return false;
  // Scales short fractions up to ticks: ".5" becomes 5,000,000.
  for (; digits < 7; ++digits) ticks *= 10;
  return true;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                             DateTimeKind kind, int offsetMinutes) {
  // The fields are not checked here; ParseRoundTrip does that first. The ticks hold the clock time
  // as written, and the offset is stored beside them, not subtracted.
  const int64_t seconds = hour * 3600 + minute * 60 + second;
  return DateTime{DaysFromCivil(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond + fractionTicks, kind,
                  kind == DateTimeKind::Local ? offsetMinutes : 0};
}

std::string DateTimeText::FormatRoundTrip(const DateTime& value) {
  int y, m, d;
  // Expects a count of 0 or more. 864,000,000,000 ticks are one whole day and print as
  // 0001-01-02T00:00:00.0000000.
  CivilFromDays(value.ticks / kTicksPerDay, y, m, d);
  const int64_t inDay = value.ticks % kTicksPerDay;
  const int64_t secs = inDay / kTicksPerSecond;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, m, d, static_cast<int>(secs / 3600),
                static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60),
                static_cast<long long>(inDay % kTicksPerSecond));
  std::string text = buffer;
  if (value.kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (value.kind == DateTimeKind::Local) {
    // The sign is split off before dividing, so -90 prints as -01:30 and not with a minus in both
    // parts.
    const int off = value.offsetMinutes < 0 ? -value.offsetMinutes : value.offsetMinutes;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", value.offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    text += buffer;
  }
  return text;
}

std::optional<DateTime> DateTimeText::ParseRoundTrip(std::string_view s) {
  size_t pos = 0;
  int64_t y, mo, d, h, mi, se, frac;
  if (!Digits(s, pos, 4, y) || !Expect(s, pos, '-') || !Digits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
      !Digits(s, pos, 2, d) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, h) || !Expect(s, pos, ':') ||
      !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') || !Digits(s, pos, 2, se) || !Fraction(s, pos, frac))
    return std::nullopt;
  // The order matters: the month is tested before DaysInMonth uses it as an index. Second 60 is
  // refused.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(static_cast<int>(y), static_cast<int>(mo)) || h > 23 ||
      mi > 59 || se > 59)
    return std::nullopt;
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (pos < s.size() && s[pos] == 'Z') {
    kind = DateTimeKind::Utc;
    ++pos;
  } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    const bool negative = s[pos++] == '-';
    int64_t oh, om;
    if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || oh > 14 || om > 59)
      return std::nullopt;
    kind = DateTimeKind::Local;
    // The sign covers hours and minutes together: -05:30 becomes -330.
    offset = static_cast<int>((oh * 60 + om) * (negative ? -1 : 1));
  }
  if (pos != s.size()) return std::nullopt;
  return DateTime::FromCivil(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), static_cast<int>(h),
                             static_cast<int>(mi), static_cast<int>(se), frac, kind, offset);
}

std::string DateTimeText::FormatConstant(TimeSpan value) {
  const int64_t t = value.count();
  // The magnitude of the most negative count does not fit; it is formatted through unsigned math.
  const uint64_t mag = t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t);
  const uint64_t days = mag / kTicksPerDay;
  const uint64_t secs = mag % kTicksPerDay / kTicksPerSecond;
  const uint64_t frac = mag % kTicksPerSecond;
  std::string text = t < 0 ? "-" : "";
  char buffer[64];
  // Days appear only when there are some: 90,061 seconds print as 1.01:01:01, and 3,661 as
  // 01:01:01.
  if (days > 0) text += std::to_string(days) + ".";
  std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(secs / 3600),
                static_cast<unsigned long long>(secs / 60 % 60), static_cast<unsigned long long>(secs % 60));
  text += buffer;
  // A fraction is written with all seven digits or left out, so 1.5 seconds end in "01.5000000".
  if (frac > 0) {
    std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(frac));
    text += buffer;
  }
  return text;
}

std::optional<TimeSpan> DateTimeText::ParseConstant(std::string_view s) {
  size_t pos = 0;
  const bool negative = pos < s.size() && s[pos] == '-';
  if (negative) ++pos;
  int64_t days = 0, h, mi, se, frac;
  // Optional "d." before the hours: look for a '.' ahead of the first ':'.
  const size_t colon = s.find(':', pos), dot = s.find('.', pos);
  // In "1.02:03:04" the dot precedes the colon and ends the days; in "02:03:04.5" it follows and
  // belongs to the fraction.
  if (dot != std::string_view::npos && colon != std::string_view::npos && dot < colon) {
    const size_t width = dot - pos;
    // Eight digits are enough for kMaxDays, and the cap keeps Digits far from overflowing.
    if (width == 0 || width > 8 || !Digits(s, pos, width, days) || !Expect(s, pos, '.') || days > kMaxDays)
      return std::nullopt;
  }
  if (!Digits(s, pos, 2, h) || !Expect(s, pos, ':') || !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') ||
      !Digits(s, pos, 2, se) || !Fraction(s, pos, frac) || pos != s.size() || h > 23 || mi > 59 || se > 59)
    return std::nullopt;
  // Days up to kMaxDays keep this sum below 2^64; whether it fits 64-bit ticks depends on the
  // sign: the longest negative duration is one tick longer than the longest positive one.
  const uint64_t magnitude = static_cast<uint64_t>(days) * kTicksPerDay +
                             static_cast<uint64_t>(h * 3600 + mi * 60 + se) * kTicksPerSecond +
                             static_cast<uint64_t>(frac);
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  // Negating while unsigned lets a magnitude of 2^63 become the smallest count, which negating a
  // signed value could not reach without overflow.
  return TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}

}  // namespace Zelk::Core::Data
