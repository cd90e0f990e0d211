#pragma once
// Play scripts: one step a line, `#` starts a comment, quoted texts use "..." with \" and \\.
#include <string>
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

// Splits one line into words; false with a reason on an unterminated quote or a bad escape.
bool tokenize(const std::string& line, std::vector<Word>& out, std::string& error);
// Reads a whole file; false with "FILE:LINE: reason" on a malformed line.
bool parseScript(const std::string& path, Script& out, std::string& error);
bool parseScriptText(const std::string& file, const std::string& text, Script& out, std::string& error);

}  // namespace play
