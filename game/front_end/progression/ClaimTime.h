#pragma once
// The stored text of a claim time: written as ISO 8601 UTC ("2027-01-02T00:00:00Z"); read back from
// that or from the older regional date-and-time texts (short date and long time, the digits of UTC):
// "1/2/2027 3:04:05 PM", "01/02/2027 15:04:05", "02.01.2027 15:04:05", "2027/01/02 15:04:05" and the like.
#include <cstdint>
#include <string>

namespace game {

std::string formatClaimTime(int64_t utcUs);
// False on text that is none of these forms. A slashed date with day and month both 12 or below is
// read month first under the invariant and US locales ("" or "en-US"), day first under any other.
bool parseClaimTime(const std::string& text, const std::string& locale, int64_t& utcUs);

}  // namespace game
