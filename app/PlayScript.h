#pragma once
// Play scripts: one step a line, `#` starts a comment, quoted texts use "..." with \" and \\.
#include <string>
#include <string_view>
#include <vector>

namespace play {

struct Word {
    std::string text;
    bool quoted = false;
};

struct Step {
    int line = 0;
    std::vector<Word> words;
    const std::string& at(std::size_t i) const { return words[i].text; }
    std::size_t size() const { return words.size(); }
};

struct Script {
    std::string file;
    std::vector<Step> steps;
};

// Argument values, range-checked before anything narrows them; false on anything else.
// The longest duration a step or flag takes, well inside the microsecond clocks.
constexpr double kMaxSeconds = 1e9;
bool parseNumber(std::string_view text, double& out);   // finite
bool parseSeconds(std::string_view text, double& out);  // in [0, kMaxSeconds]
bool parseCount(std::string_view text, long& out);      // a whole number >= 0
bool parseInt(std::string_view text, int& out);         // a whole number that fits an int
bool parseIndex(std::string_view text, int& out);       // a whole number in [0, INT_MAX]

// Splits one line into words; false with a reason on an unterminated quote or a bad escape.
bool tokenize(const std::string& line, std::vector<Word>& out, std::string& error);
// Reads a whole file; false with "FILE:LINE: reason" on a malformed line.
bool parseScript(const std::string& path, Script& out, std::string& error);
bool parseScriptText(const std::string& file, const std::string& text, Script& out, std::string& error);

}  // namespace play
