/*
 * Writes one line to stderr, without the parentheses when the subject is empty, and ends the
 * process.
 */
#include "engine/log/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void assertFailed(const char* condition, const std::string& subject, const char* file, int line) {
    std::fprintf(stderr, "Engine assertion failed: %s%s%s%s at %s:%d\n", condition,
                 subject.empty() ? "" : " (", subject.c_str(), subject.empty() ? "" : ")", file, line);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng
