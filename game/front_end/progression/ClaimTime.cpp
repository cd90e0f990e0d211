/*
 * Converts claim times between UTC microseconds and text. Reading tries whole formats one after
 * another, and the first that fits the entire text wins, so the order of the tables and of the
 * calls decides how ambiguous dates are read.
 */
#include "game/front_end/progression/ClaimTime.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/time/Time.h"

namespace game {

namespace {

constexpr const char* kMonthFirst[] = {"%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S"};
constexpr const char* kDayFirst[] = {"%d/%m/%Y %I:%M:%S %p", "%d/%m/%Y %H:%M:%S", "%d.%m.%Y %H:%M:%S",
                                     "%d-%m-%Y %H:%M:%S"};
constexpr const char* kYearFirst[] = {"%Y/%m/%d %H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y.%m.%d %H:%M:%S"};

bool readAs(const std::string& text, const char* format, int64_t& utcUs) {
    // the end mark makes a text that stops early fail (get_time stops quietly at the end of input)
    std::tm tm{};
    std::istringstream in(text + "|");
    // The classic locale keeps AM and PM readable whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> std::get_time(&tm, (std::string(format) + "|").c_str());
    if (in.fail()) return false;
    in >> std::ws;
    if (in.peek() != std::char_traits<char>::eof()) return false;
    const std::chrono::year_month_day date{std::chrono::year(tm.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(tm.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(tm.tm_mday))};
    // The day field alone can pass as 30 in any month, so 02/30 is caught only here, by the
    // calendar check.
    if (!date.ok()) return false;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // The fields are taken as UTC with no zone shift: 1970-01-02 00:00:01 is day 1 and gives 86401
    // seconds, scaled by kMicros.
    utcUs = (days * 86400 + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) * eng::kMicros;
    return true;
}

template <std::size_t N>
bool readAny(const std::string& text, const char* const (&formats)[N], int64_t& utcUs) {
    for (const char* f : formats)
        if (readAs(text, f, utcUs)) return true;
    return false;
}

}  // namespace

std::string formatClaimTime(int64_t utcUs) {
    return eng::formatIso8601(utcUs);
}

bool parseClaimTime(const std::string& text, const std::string& locale, int64_t& utcUs) {
    // None of the regional forms contains a T, so the letter is enough to tell ISO text apart.
    if (text.find('T') != std::string::npos) return eng::parseIso8601(text, utcUs);
    if (readAny(text, kYearFirst, utcUs)) return true;
    const bool monthFirst = locale.empty() || locale == "en-US" || locale == "en_US";
    // "03/04/2027 10:00:00" is 4 March here and 3 April below. The second table catches dates that
    // fit only the other order, such as 25/12/2027.
    if (monthFirst) return readAny(text, kMonthFirst, utcUs) || readAny(text, kDayFirst, utcUs);
    return readAny(text, kDayFirst, utcUs) || readAny(text, kMonthFirst, utcUs);
}

}  // namespace game
