#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The faults of one data file, each as "<file>: <field.path>: <what>", and the range checks
// every loader shares so their messages read alike.
class FaultList {
public:
    explicit FaultList(std::string file);

    const std::string& File() const { return mFile; }
    void Fault(std::string_view field, std::string_view what);
    void FileFault(std::string_view what);  // "<file>: <what>", for faults of the whole file
    bool Empty() const { return mFaults.empty(); }
    const std::vector<std::string>& Faults() const { return mFaults; }
    std::vector<std::string> TakeFaults() { return std::move(mFaults); }

    bool Finite(std::string_view field, float v);
    void Positive(std::string_view field, float v);
    void NonNegative(std::string_view field, float v);
    void Between(std::string_view field, float v, float lo, float hi);
    void IntBetween(std::string_view field, int v, int lo, int hi);
    void NotEmpty(std::string_view field, const std::string& v);

    // "a.b" from "a" and "b" ("b" alone from an empty path), and "a[3]".
    static std::string Join(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t i);
    static std::string Num(float v);

private:
    std::string mFile;
    std::vector<std::string> mFaults;
};

}  // namespace vd
