/*
 * Checks how ServiceSecrets::load combines a JSON file with environment variables. The fixture
 * writes files into a folder of the build tree and replaces the real environment with a map. Bad
 * input is reported through the error string while load still returns an object, so the tests look
 * at both.
 */
#include "engine/services/ServiceSecrets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace eng {
namespace {

class ServiceSecretsTest : public ::testing::Test {
protected:
    std::filesystem::path write(const char* name, const char* text) {
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Writing the same name again replaces the old text.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    ServiceSecrets::EnvLookup env() {
        // The map is read at the time of the lookup, so vars must be filled before load is called.
        // An absent variable gives nullopt, which differs from an empty value.
        return [this](const std::string& name) -> std::optional<std::string> {
            auto it = vars.find(name);
            if (it == vars.end()) return std::nullopt;
            return it->second;
        };
    }
    std::filesystem::path dir = std::filesystem::path(NT_BINARY_DIR) / "service-secrets-test";
    std::map<std::string, std::string> vars;
};

TEST_F(ServiceSecretsTest, FileValuesAreOverriddenByTheEnvironment) {
    const auto file = write("secrets.json", R"({"mediation_sdk_key": "file-key",
        "ad_units": {"interstitial": "file-inter", "rewarded": "file-rew", "custom-unit": "file-custom"}})");
    // A unit's variable is the prefix, AD_UNIT_ and the name in capitals with dashes as
    // underscores: net2-appopen2 is read from XX_AD_UNIT_NET2_APPOPEN2, though the file does not
    // list it.
    vars = {{"XX_MAX_SDK_KEY", "env-key"},
            {"XX_AD_UNIT_REWARDED", "env-rew"},
            {"XX_AD_UNIT_NET2_APPOPEN2", "env-open2"},
            {"XX_AD_UNIT_CUSTOM_UNIT", "env-custom"}};
    std::string error;
    const ServiceSecrets s = ServiceSecrets::load(file, "XX_", env(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.mediationSdkKey(), "env-key");
    EXPECT_EQ(s.adUnit("interstitial"), "file-inter");
    EXPECT_EQ(s.adUnit("rewarded"), "env-rew");
    EXPECT_EQ(s.adUnit("net2-appopen2"), "env-open2");
    EXPECT_EQ(s.adUnit("custom-unit"), "env-custom");
    // A unit set in neither place reads as an empty text, with no error.
    EXPECT_EQ(s.adUnit("banner"), "");
}

TEST_F(ServiceSecretsTest, AMissingFileIsNoErrorAndABadOneIsIgnoredWithoutQuotingIt) {
    std::string error;
    vars = {{"XX_MAX_SDK_KEY", "env-key"}};
    EXPECT_EQ(ServiceSecrets::load(dir / "absent.json", "XX_", env(), error).mediationSdkKey(), "env-key");
    EXPECT_EQ(error, "");

    // 1e400 is well-formed JSON but too large for a double, and the file is refused for it.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"{\"mediation_sdk_key\": \"leaky-secret-value", "is not valid JSON"},
        {"{\"mediation_sdk_key\": \"leaky-secret-value\", \"n\": 1e400}", "is not valid JSON"},
        {"[\"leaky-secret-value\"]", "must hold a JSON object"},
        {"{\"mediation_sdk_key\": 5}", "must be a text"},
        {"{\"ad_units\": {\"banner\": 5}}", "ad unit \"banner\" must be a text"},
    };
    for (const auto& [text, message] : bad) {
        error.clear();
        // With no variables set, an empty result shows that nothing was kept from the bad file.
        vars.clear();
        const ServiceSecrets s = ServiceSecrets::load(write("bad.json", text), "XX_", env(), error);
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(error.find("leaky"), std::string::npos) << error;
        EXPECT_TRUE(s.empty()) << text;
    }
}

TEST_F(ServiceSecretsTest, TheCommittedExampleHasEveryAdStepUnit) {
    std::string error;
    // The null lookup leaves the environment out, so every value must come from the file.
    const ServiceSecrets s = ServiceSecrets::load(
        std::filesystem::path(NT_SOURCE_DIR) / "config/secrets.example.json", "XX_", nullptr, error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(s.mediationSdkKey().empty());
    for (const auto& name : ServiceSecrets::knownUnitNames())
        EXPECT_FALSE(s.adUnit(name).empty()) << name;
}

}  // namespace
}  // namespace eng
