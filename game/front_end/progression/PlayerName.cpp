#include "game/front_end/progression/PlayerName.h"

namespace game {

namespace {

// Length of the well-formed UTF-8 sequence at `i` and its code point; 0 when malformed.
std::size_t sequenceAt(const std::string& s, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t len = 0;
    char32_t min = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::string sanitizePlayerName(const std::string& name) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < name.size() && count < kPlayerNameLimit;) {
        char32_t cp = 0;
        const std::size_t len = sequenceAt(name, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        if (!isControl(cp)) {
            out.append(name, i, len);
            ++count;
        }
        i += len;
    }
    return out;
}

}  // namespace game
