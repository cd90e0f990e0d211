#pragma once
// The mediation SDK key and the ad-unit ids, kept out of version control: read from a JSON file
// (config/secrets.json; config/secrets.example.json shows the shape) and then from environment
// variables, which win:
//   <prefix>MAX_SDK_KEY                 the mediation SDK key
//   <prefix>AD_UNIT_<NAME>              an ad unit; NAME upper-cased with '-' as '_'
//                                        (banner -> AD_UNIT_BANNER, net2-appopen2 -> AD_UNIT_NET2_APPOPEN2)
// File shape: {"mediation_sdk_key": "...", "ad_units": {"banner": "...", "interstitial": "...", ...}}.
// A missing file is no error; an unreadable or malformed one is, and its values are ignored.
// Nothing here logs; callers never log or record the values in the clear.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class ServiceSecrets {
public:
    using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

    // The unit names looked up in the environment, besides those in the file.
    static const std::vector<std::string>& knownUnitNames();

    // `error` is set (and the file ignored) when the file exists but cannot be used.
    static ServiceSecrets load(const std::filesystem::path& file, const std::string& envPrefix,
                               const EnvLookup& env, std::string& error);
    // The process environment (std::getenv).
    static EnvLookup processEnvironment();

    const std::string& mediationSdkKey() const { return sdkKey_; }
    std::string adUnit(const std::string& name) const;  // empty when unknown
    const std::map<std::string, std::string>& adUnits() const { return units_; }
    bool empty() const { return sdkKey_.empty() && units_.empty(); }

    void setMediationSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void setAdUnit(const std::string& name, std::string id) { units_[name] = std::move(id); }

    static std::string envName(const std::string& prefix, const std::string& unitName);

private:
    std::string sdkKey_;
    std::map<std::string, std::string> units_;
};

}  // namespace eng
