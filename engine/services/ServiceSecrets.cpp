/*
 * Collects the SDK key and ad-unit ids from an optional JSON file and then lets environment
 * variables override them one by one. load() drives both stages: readFile fills a fresh object
 * from the file, and each unit name is then turned into a variable name and looked up. The lookup
 * is passed in as a function, so the process environment is just one possible source.
 */
#include "engine/services/ServiceSecrets.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

namespace {

// Returns true with out untouched when there is no file. On failure it sets error and also leaves
// out untouched.
bool readFile(const std::filesystem::path& file, ServiceSecrets& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "secrets file '" + file.string() + "' cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        // The last two arguments make the parser throw on bad input and skip comments in the file.
        doc = nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number past a double's range
        // the parser's message may quote the file's text, so it is not passed on
        error = "secrets file '" + file.string() + "' is not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "secrets file '" + file.string() + "' must hold a JSON object";
        return false;
    }
    // Values gather in a local object and move to out at the end, so a bad entry halfway through
    // cannot leave a partly filled result.
    ServiceSecrets read;
    if (auto it = doc.find("mediation_sdk_key"); it != doc.end()) {
        if (!it->is_string()) {
            error = "secrets file '" + file.string() + "': \"mediation_sdk_key\" must be a text";
            return false;
        }
        read.setMediationSdkKey(it->get<std::string>());
    }
    if (auto it = doc.find("ad_units"); it != doc.end()) {
        if (!it->is_object()) {
            error = "secrets file '" + file.string() + "': \"ad_units\" must be an object of name: id";
            return false;
        }
        for (const auto& [name, id] : it->items()) {
            if (!id.is_string()) {
                error = "secrets file '" + file.string() + "': ad unit \"" + name + "\" must be a text";
                return false;
            }
            read.setAdUnit(name, id.get<std::string>());
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace

// The same names as the FORMATs in ServiceHub, which is what lets useSecrets register these units
// directly.
const std::vector<std::string>& ServiceSecrets::knownUnitNames() {
    static const std::vector<std::string> names = {
        "banner",      "banner2",           "mrec",         "interstitial",  "rewarded", "appopen",
        "net2-banner", "net2-interstitial", "net2-appopen", "net2-appopen2",
    };
    return names;
}

// The prefix is used as given: "GAME_" and "net2-banner" give GAME_AD_UNIT_NET2_BANNER. Names that
// differ only in case, or in '-' against '_', share one variable.
std::string ServiceSecrets::envName(const std::string& prefix, const std::string& unitName) {
    std::string out = prefix + "AD_UNIT_";
    // unsigned char matters because toupper is undefined for negative values other than EOF.
    for (unsigned char c : unitName)
        out += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    return out;
}

ServiceSecrets ServiceSecrets::load(const std::filesystem::path& file, const std::string& envPrefix,
                                    const EnvLookup& env, std::string& error) {
    ServiceSecrets secrets;
    // A bad file does not stop the load: error carries the message and the environment is still
    // read.
    if (!file.empty()) readFile(file, secrets, error);
    if (!env) return secrets;
    // An empty variable counts as unset, so it cannot blank out a value from the file.
    if (auto key = env(envPrefix + "MAX_SDK_KEY"); key && !key->empty()) secrets.sdkKey_ = *key;
    // Names found only in the file are added, so those units can be overridden as well.
    std::vector<std::string> names = knownUnitNames();
    for (const auto& [name, id] : secrets.units_)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const auto& name : names)
        if (auto id = env(envName(envPrefix, name)); id && !id->empty()) secrets.units_[name] = *id;
    return secrets;
}

ServiceSecrets::EnvLookup ServiceSecrets::processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::string ServiceSecrets::adUnit(const std::string& name) const {
    auto it = units_.find(name);
    return it == units_.end() ? std::string() : it->second;
}

}  // namespace eng
