#pragma once
// Shared by the fuzz targets: a scratch folder of the process, and an input split into named files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A folder made once per process under the temp directory and removed at exit.
const std::string& scratchDir();
// Empties the scratch folder (its files and subfolders).
void clearScratch();
// Writes text to scratchDir()/relative, creating its folders.
void writeScratch(const std::string& relative, std::string_view text);

struct Section {
    std::string name;  // empty for the text before the first marker
    std::string text;
};

// Splits at lines "--- NAME": the text before the first marker, then one section per marker.
std::vector<Section> splitSections(std::string_view input);

// A prefab name made safe for a path: "Name" or "folder/Name" of [A-Za-z0-9_]; empty when nothing is left.
std::string safePrefabName(std::string_view name);

// A property the target checks failed: says which and aborts, so the fuzzer keeps the input.
[[noreturn]] void fail(const char* what, const std::string& detail = {});
#define FUZZ_CHECK(cond, detail)                  \
    do {                                          \
        if (!(cond)) ::fuzz::fail(#cond, detail); \
    } while (0)

inline std::string_view asText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
