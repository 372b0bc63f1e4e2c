/*
 * Gathers the faults of one data file as text, so a loader can go on checking after the first bad
 * value. The float range checks ask Finite first, which means a NaN yields one fault and not two.
 * LogAll works apart from any instance: it takes a finished list and turns it into log lines and a
 * yes or no.
 */
#include "content/fields/FaultList.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace vd {

FaultList::FaultList(std::string file) : mFile(std::move(file)) {}

void FaultList::Fault(std::string_view field, std::string_view what) {
    mFaults.push_back(mFile + ": " + std::string(field) + ": " + std::string(what));
}

void FaultList::FileFault(std::string_view what) { mFaults.push_back(mFile + ": " + std::string(what)); }

bool FaultList::Finite(std::string_view field, float v) {
    if (std::isfinite(v)) return true;
    Fault(field, "not a finite number");
    return false;
}

// Zero fails here but passes NonNegative.
void FaultList::Positive(std::string_view field, float v) {
    if (Finite(field, v) && !(v > 0.0f)) Fault(field, "must be above 0 (is " + Num(v) + ")");
}

void FaultList::NonNegative(std::string_view field, float v) {
    if (Finite(field, v) && v < 0.0f) Fault(field, "must not be negative (is " + Num(v) + ")");
}

void FaultList::Between(std::string_view field, float v, float lo, float hi) {
    // Both ends are allowed: for 0 to 1, a value of 1 passes and 1.5 reports "must lie in [0, 1]
    // (is 1.5)".
    if (Finite(field, v) && !(v >= lo && v <= hi))
        Fault(field, "must lie in [" + Num(lo) + ", " + Num(hi) + "] (is " + Num(v) + ")");
}

void FaultList::IntBetween(std::string_view field, int v, int lo, int hi) {
    if (v < lo || v > hi)
        Fault(field, "must lie in [" + std::to_string(lo) + ", " + std::to_string(hi) + "] (is " +
                         std::to_string(v) + ")");
}

void FaultList::NotEmpty(std::string_view field, const std::string& v) {
    if (v.empty()) Fault(field, "must not be empty");
}

bool FaultList::LogAll(std::string_view what, const std::vector<std::string>& faults,
                       std::string_view instead) {
    if (faults.empty()) return true;
    const std::string prefix = std::string(what) + ": ";
    // Two faults give three log lines, the last one holding the count and the consequence.
    for (const std::string& fault : faults) engine::Log::Error(prefix + fault);
    engine::Log::Error(prefix + std::to_string(faults.size()) + " fault(s); " +
                       std::string(instead));
    return false;
}

std::string FaultList::Join(std::string_view path, std::string_view key) {
    if (path.empty()) return std::string(key);
    std::string joined(path);
    joined += '.';
    joined += key;
    return joined;
}

std::string FaultList::Index(std::string_view path, std::size_t i) {
    return std::string(path) + "[" + std::to_string(i) + "]";
}

std::string FaultList::Num(float v) {
    std::ostringstream out;
    // Default formatting keeps six significant digits, so a value just past a limit can print as
    // the limit itself.
    out << v;
    return out.str();
}

}  // namespace vd
