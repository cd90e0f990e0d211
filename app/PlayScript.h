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

// Step readers: each reads word i of s into a typed value; false with why as "expected `FORM`: ...".
bool readForm(const Step& s, std::size_t words, const char* form, std::string& why);  // that many words
bool readSeconds(const Step& s, std::size_t i, const char* form, double& out, std::string& why);
bool readNumber(const Step& s, std::size_t i, const char* form, double& out, std::string& why);
bool readCount(const Step& s, std::size_t i, const char* form, long& out, std::string& why);
bool readInt(const Step& s, std::size_t i, const char* form, int& out, std::string& why);
bool readIndex(const Step& s, std::size_t i, const char* form, int& out, std::string& why);
bool readOnOff(const Step& s, std::size_t i, const char* form, bool& out, std::string& why);
bool readQuoted(const Step& s, std::size_t i, const char* form, std::string& out, std::string& why);

// `/Root/Child`, `Class`, `Class.field` or `Class.field[3]`.
struct Target {
    std::string text;
    std::string className;  // empty for a path
    std::string field;
    int index = 0;
};
bool parseTarget(const std::string& text, Target& out, std::string& why);

// Splits one line into words; false with a reason on an unterminated quote or a bad escape.
bool tokenize(const std::string& line, std::vector<Word>& out, std::string& error);
// Reads a whole file; false with "FILE:LINE: reason" on a malformed line.
bool parseScript(const std::string& path, Script& out, std::string& error);
bool parseScriptText(const std::string& file, const std::string& text, Script& out, std::string& error);

}  // namespace play
