// Remote-configuration values. The first line is the served JSON object as --remote reads it; each
// later line "KEY=TEXT" is a value as the `remote KEY VALUE` step sets it. After a fetch every getter
// reads every key (and the game's own keys) without failing, a bad file serves nothing, and the
// typed reads agree with one another.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MainLoop.h"
#include "engine/services/RemoteConfigService.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// The keys the game reads.
constexpr const char* kGameKeys[] = {
    "AdmobIntertital", "AdmobAppOpen", "AdBanner",      "AdBannerAdaptive", "AdBanner2",     "AdMrec",
    "AdInter",         "AdAppopen",    "InGameAppOpen", "FirstAppOpen",     "IsAppOpenShow", "firstmax",
    "secondmax",       "thirdmax",     "doubleAppOpen", "moregames",        "privacyplicy"};

void readAll(const eng::RemoteConfigService& remote, const std::string& key) {
    const bool b = remote.getBool(key, false);
    (void)remote.getString(key, "fallback");
    const int64_t whole = remote.getLong(key, 17);
    const double d = remote.getDouble(key, 0.5);
    if (whole != 17 && remote.getLong(key, 18) == whole && std::isfinite(d) && d != 0.5) {
        // a value that reads as a whole number reads as (about) the same number as a double
        FUZZ_CHECK(std::fabs(static_cast<double>(whole) - d) <= 1e-9 * std::fabs(d) + 1, key);
    }
    if (!remote.hasKey(key)) {
        FUZZ_CHECK(!b && whole == 17 && d == 0.5, "a missing key did not read as the default: " + key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::size_t eol = text.find('\n');
    const std::string_view json = text.substr(0, eol);

    eng::MainLoop loop;
    eng::RemoteConfigService remote(loop);
    std::string error;
    const bool loaded = remote.loadJson(json, error);
    FUZZ_CHECK(loaded == error.empty(), error);
    remote.fetch({}, {});
    loop.drain();
    if (!loaded) FUZZ_CHECK(remote.keys().empty(), "a bad file served values");
    for (const std::string& key : remote.keys())
        readAll(remote, key);

    // values as the script step sets them, served at the next fetch
    std::string_view rest = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        remote.setValue(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
    }
    remote.fetch({}, {});
    loop.drain();
    for (const std::string& key : remote.keys())
        readAll(remote, key);
    for (const char* key : kGameKeys)
        readAll(remote, key);
    return 0;
}
