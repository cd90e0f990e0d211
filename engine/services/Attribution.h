#pragma once
// Stand-in for the attribution SDK: ad-revenue reports (serving network, mediation network,
// revenue, currency and extra text parameters in order). Every call is recorded. Single-threaded.
#include <string>
#include <utility>
#include <vector>

#include "engine/services/CallLog.h"

namespace eng {

class Attribution {
public:
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> extra;
    };

    void logAdRevenue(const AdRevenue& report);
    const std::vector<AdRevenue>& reports() const { return reports_; }

    CallLog& calls() { return calls_; }
    const CallLog& calls() const { return calls_; }

private:
    std::vector<AdRevenue> reports_;
    CallLog calls_;
};

}  // namespace eng
