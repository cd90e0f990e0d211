/*
 * Filters an address before the platform sees it: usableLink trims and checks it, and
 * openRemoteLink opens only what comes back non-empty.
 */
#include "game/common/Links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    return true;
}

}  // namespace

std::string usableLink(const std::string& address) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto b = std::find_if_not(address.begin(), address.end(), space);
    // The backward search stops at b, so an all-blank address yields an empty string, not a
    // reversed range.
    auto e = std::find_if_not(address.rbegin(), std::string::const_reverse_iterator(b), space).base();
    std::string url(b, e);
    if (url.size() > kMaxLinkLength) return {};
    const bool web = startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
    const std::size_t scheme = url.find("://");
    if (!web || url.size() <= scheme + 3) return {};
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return {};
    return url;
}

bool openRemoteLink(eng::World& world, const std::string& address, const char* what) {
    if (address.empty()) return false;
    const std::string url = usableLink(address);
    // A blank but non-empty address also lands here and is logged.
    if (url.empty()) {
        world.log().warning(std::string(what) +
                            ": the remote address is not an http or https link; nothing opened");
        return false;
    }
    return world.platform().openUrl(url);
}

}  // namespace game
