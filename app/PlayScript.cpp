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
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

bool parseSeconds(std::string_view text, double& out) {
    return parseNumber(text, out) && out >= 0 && out <= kMaxSeconds;
}

bool parseCount(std::string_view text, long& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= 0;
}

bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseIndex(std::string_view text, int& out) {
    return parseInt(text, out) && out >= 0;
}

bool tokenize(const std::string& line, std::vector<Word>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Word w;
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
