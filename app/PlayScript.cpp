/*
 * Turns play-script text into numbered steps made of words, and provides the checked readers that
 * step parsers use on those words. parseScript() loads the file, parseScriptText() splits it into
 * lines and tokenize() splits each line. The plain parsers judge text alone; the readers wrap them
 * with a position and a form, and on failure return false with a message built from that form.
 */
#include "app/PlayScript.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace play {

bool parseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars() stops at the first character it can't use, so the end must be checked to refuse
    // 1.5x. It also accepts inf and nan, which isfinite() turns away.
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

bool parseSeconds(std::string_view text, double& out) {
    // The upper bound keeps later conversions to microseconds in range: 1e9 s is 1e15 us, well
    // within an int64.
    return parseNumber(text, out) && out >= 0 && out <= kMaxSeconds;
}

bool parseCount(std::string_view text, long& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // A negative number is written to out before it is refused, so callers must not use out after
    // false.
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= 0;
}

bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // Too large a number, such as 2147483648 for a 32-bit int, sets an error code and is refused
    // rather than cut down.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseIndex(std::string_view text, int& out) {
    return parseInt(text, out) && out >= 0;
}

namespace {

// Shared body of the number readers; what completes the message after "is not".
template <typename T>
bool readWith(bool (*parse)(std::string_view, T&), const char* what, const Step& s, std::size_t i,
              const char* form, T& out, std::string& why) {
    if (i >= s.size()) {
        why = std::string("expected `") + form + "`";
        return false;
    }
    // A quoted word is text even if it looks like a number, so `wait "5"` is refused.
    if (!s.words[i].quoted && parse(s.at(i), out)) return true;
    why = std::string("expected `") + form + "`: " + s.at(i) + " is not " + what;
    return false;
}

}  // namespace

bool readForm(const Step& s, std::size_t words, const char* form, std::string& why) {
    // The count includes the step's own words: `wait 2` has two.
    if (s.size() == words) return true;
    why = std::string("expected `") + form + "`";
    return false;
}

bool readSeconds(const Step& s, std::size_t i, const char* form, double& out, std::string& why) {
    return readWith(parseSeconds, "a duration in [0, 1e9] seconds", s, i, form, out, why);
}

bool readNumber(const Step& s, std::size_t i, const char* form, double& out, std::string& why) {
    return readWith(parseNumber, "a finite number", s, i, form, out, why);
}

bool readCount(const Step& s, std::size_t i, const char* form, long& out, std::string& why) {
    return readWith(parseCount, "a whole number >= 0", s, i, form, out, why);
}

bool readInt(const Step& s, std::size_t i, const char* form, int& out, std::string& why) {
    return readWith(parseInt, "a whole number that fits an int", s, i, form, out, why);
}

bool readIndex(const Step& s, std::size_t i, const char* form, int& out, std::string& why) {
    return readWith(parseIndex, "a whole number in [0, 2147483647]", s, i, form, out, why);
}

bool readOnOff(const Step& s, std::size_t i, const char* form, bool& out, std::string& why) {
    if (i < s.size() && !s.words[i].quoted && (s.at(i) == "on" || s.at(i) == "off")) {
        out = s.at(i) == "on";
        return true;
    }
    why = std::string("expected `") + form + "`";
    return false;
}

bool readQuoted(const Step& s, std::size_t i, const char* form, std::string& out, std::string& why) {
    if (i < s.size() && s.words[i].quoted) {
        out = s.at(i);
        return true;
    }
    why = std::string("expected `") + form + "`";
    return false;
}

// Splits a target into its parts: "/A/B" is a path and stays whole in text, while "Door.keys[2]"
// gives class Door, field keys and index 2.
bool parseTarget(const std::string& text, Target& out, std::string& why) {
    out = Target{text, {}, {}, 0};
    if (text.empty()) {
        why = "empty target";
        return false;
    }
    if (text[0] == '/') return true;
    auto dot = text.find('.');
    out.className = text.substr(0, dot);
    if (dot == std::string::npos) return true;
    out.field = text.substr(dot + 1);
    auto br = out.field.find('[');
    if (br == std::string::npos) return true;
    // For "keys[2]" the bracket is at 4 and the size is 7, so one character is read from position
    // 5. Testing the last character first matters: "keys[" would make the length wrap below zero.
    if (out.field.back() != ']' ||
        !parseIndex(std::string_view(out.field).substr(br + 1, out.field.size() - br - 2), out.index)) {
        why = "bad index in " + text + " (a whole number in [0, 2147483647])";
        return false;
    }
    // The bracket part is cut off after the index has been read, because the view above points
    // into field.
    out.field.resize(br);
    return true;
}

bool tokenize(const std::string& line, std::vector<Word>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        char c = line[i];
        // Treating '\r' as a blank lets files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached just at the start of a word, so a#b is one word and not a comment.
        if (c == '#') break;
        Word w;
        // A quoted word is kept even when empty, and ends at its closing quote, so "a"b gives two
        // words.
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i];
                if (d == '\\') {
                    if (i + 1 >= n || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                        error = "bad escape in quoted text (only \\\" and \\\\)";
                        return false;
                    }
                    w.text += line[i + 1];
                    i += 2;
                    continue;
                }
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                w.text += d;
                ++i;
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            // Inside a bare word quotes and backslashes are ordinary characters.
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                w.text += line[i++];
        }
        out.push_back(std::move(w));
    }
    return true;
}

bool parseScriptText(const std::string& file, const std::string& text, Script& out, std::string& error) {
    out.file = file;
    out.steps.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Step s;
        s.line = number;
        std::string why;
        if (!tokenize(line, s.words, why)) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        // Blank and comment lines make no step but still count in number, so messages point at the
        // real line. Each stored step therefore has at least one word.
        if (!s.words.empty()) out.steps.push_back(std::move(s));
    }
    return true;
}

bool parseScript(const std::string& path, Script& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseScriptText(path, ss.str(), out, error);
}

}  // namespace play
