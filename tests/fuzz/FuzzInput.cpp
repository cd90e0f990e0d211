/*
 * Gives the fuzz targets one temporary folder per process and cuts an input into named sections
 * with path-safe names. The first call to scratchDir() makes the folder, and clearing and writing
 * both go through it, so either may come first.
 */
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

struct Scratch {
    std::string dir;
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "nt-fuzz-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so tmpl is mutable and is copied
        // to dir only afterwards.
        if (!mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

bool wordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

const std::string& scratchDir() {
    return scratch().dir;
}

void clearScratch() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(scratchDir(), ec))
        fs::remove_all(e.path(), ec);
}

void writeScratch(const std::string& relative, std::string_view text) {
    const fs::path p = fs::path(scratchDir()) / relative;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<Section> splitSections(std::string_view input) {
    // Starting with one unnamed section keeps index 0 valid for an empty input and gives
    // out.back() a target before any marker.
    std::vector<Section> out(1);
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t end = input.find('\n', at);
        // The newline stays in the line, so section text keeps its exact bytes; a last line
        // without one ends at the input's end.
        const std::size_t next = end == std::string_view::npos ? input.size() : end + 1;
        std::string_view line = input.substr(at, next - at);
        if (line.rfind("--- ", 0) == 0) {
            std::string_view name = line.substr(4);
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
                name.remove_suffix(1);
            out.push_back({std::string(name), {}});
        } else {
            out.back().text += line;
        }
        at = next;
    }
    return out;
}

std::string safePrefabName(std::string_view name) {
    std::string folder, leaf;
    bool slash = false;
    for (char c : name) {
        // Only the first slash after a kept character splits: "../a/b/c" becomes "a/bc", and "a/"
        // has no leaf and gives an empty name.
        if (c == '/' && !slash && !leaf.empty()) {
            folder = leaf;
            leaf.clear();
            slash = true;
        } else if (wordChar(c)) {
            leaf += c;
        }
    }
    if (leaf.empty()) return {};
    return folder.empty() ? leaf : folder + "/" + leaf;
}

}  // namespace fuzz
