/*
 * Converts between ISO-8601 text and microseconds since the Unix epoch using plain day-number
 * arithmetic. Parsing turns the date into a day count, adds the clock time, subtracts the zone
 * offset and adds the fraction last; formatting splits the count back into date and time.
 * Formatted text is UTC in whole seconds, so a round trip drops the fraction.
 */
#include "engine/time/Time.h"

#include <cstdio>

namespace eng {

namespace {
// days since 1970-01-01 for a proleptic Gregorian date
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: 2000-03-01 gives era 5 and day 0
    // of it, so 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

bool parseIso8601(const std::string& text, int64_t& utcUs) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    char tail[32] = {0};
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%31s", &y, &mo, &d, &h, &mi, &s, tail);
    if (n < 3) return false;
    // A date alone (3 fields) is midnight; a time needs all three of its parts.
    if (n < 6 && n != 3) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return false;
    int64_t frac = 0;
    std::string rest = tail;
    std::size_t i = 0;
    if (i < rest.size() && rest[i] == '.') {
        ++i;
        int64_t scale = 100000;
        // ".25" gives 200000 + 50000; after six digits scale is 0, so further digits add nothing.
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
            frac += (rest[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
    }
    int64_t offset = 0;
    if (i < rest.size()) {
        if (rest[i] == 'Z' && i + 1 == rest.size()) {
        } else if ((rest[i] == '+' || rest[i] == '-') && rest.size() - i == 6 && rest[i + 3] == ':') {
            int oh = std::atoi(rest.substr(i + 1, 2).c_str()), om = std::atoi(rest.substr(i + 4, 2).c_str());
            // Subtracted below, so 12:00+02:00 becomes 10:00 UTC.
            offset = (oh * 3600 + om * 60) * (rest[i] == '-' ? -1 : 1);
        } else {
            return false;
        }
    }
    int64_t secs = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - offset;
    utcUs = secs * kMicros + frac;
    return true;
}

std::string formatIso8601(int64_t utcUs) {
    int64_t secs = utcUs / kMicros;
    // Division truncates toward zero, so times before 1970 are floored: -1 us becomes second -1,
    // which is 1969-12-31T23:59:59Z.
    if (utcUs % kMicros < 0) --secs;
    int64_t days = secs / 86400, rem = secs % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // civil from days
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<long long>(y), m, d,
                  static_cast<long long>(rem / 3600), static_cast<long long>(rem / 60 % 60),
                  static_cast<long long>(rem % 60));
    return buf;
}

}  // namespace eng
