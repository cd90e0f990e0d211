#pragma once
// Opening addresses that come from remote configuration: trimmed, http or https only, of sane
// length. An empty address opens nothing; any other unusable one opens nothing and logs a warning.
#include <string>

namespace eng {
class World;
}

namespace game {

inline constexpr std::size_t kMaxLinkLength = 2048;

// The address to open, or empty when it may not be opened.
std::string usableLink(const std::string& address);
// True when the address was handed to the platform.
bool openRemoteLink(eng::World& world, const std::string& address, const char* what);

}  // namespace game
