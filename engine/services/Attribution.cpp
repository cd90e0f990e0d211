/*
 * Writes each ad-revenue report as one recorded call, with the extra pairs last in their given
 * order, then keeps the whole report for readers.
 */
#include "engine/services/Attribution.h"

namespace eng {

void Attribution::logAdRevenue(const AdRevenue& report) {
    CallArgs args;
    args.text("network", report.monetizationNetwork)
        .text("mediation", report.mediationNetwork)
        .number("revenue", report.revenue)
        .text("currency", report.currency);
    for (const auto& [key, value] : report.extra)
        args.text(key, value);
    calls_.record("logAdRevenue", args);
    reports_.push_back(report);
}

}  // namespace eng
