/*
 * Replaces registered secrets in text by their labels, and gives unregistered ones a short hash.
 * One mutex guards the secret list, which add keeps ordered for apply.
 */
#include "engine/services/Redactor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace eng {

void Redactor::add(const std::string& secret, const std::string& label) {
    // An empty secret would match everywhere, and the loop in apply would never end.
    if (secret.empty()) return;
    std::lock_guard lock(mutex_);
    std::erase_if(secrets_, [&](const auto& s) { return s.first == secret; });
    secrets_.emplace_back(secret, label);
    // With "abc" replaced before "abcdef", the tail "def" would stay in the text, so longer
    // secrets go first.
    std::stable_sort(secrets_.begin(), secrets_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::string Redactor::apply(std::string_view text) const {
    std::string out(text);
    std::lock_guard lock(mutex_);
    for (const auto& [secret, label] : secrets_) {
        const std::string replacement = "<" + label + ">";
        // Searching resumes after the inserted label, so a label containing its own secret cannot
        // loop forever.
        for (std::size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + replacement.size())) {
            out.replace(at, secret.size(), replacement);
        }
    }
    return out;
}

std::string Redactor::labelOrMask(const std::string& secret) const {
    {
        std::lock_guard lock(mutex_);
        for (const auto& [s, label] : secrets_)
            if (s == secret) return label;
    }
    return mask(secret);
}

bool Redactor::knows(const std::string& secret) const {
    std::lock_guard lock(mutex_);
    return std::any_of(secrets_.begin(), secrets_.end(), [&](const auto& s) { return s.first == secret; });
}

std::string Redactor::mask(std::string_view secret) {
    if (secret.empty()) return "#none";
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : secret) {
        hash ^= c;
        hash *= 16777619u;
    }
    char buf[16];
    // Only the low 24 bits are printed, so different secrets can share a mask.
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(hash & 0xffffffu));
    return buf;
}

}  // namespace eng
