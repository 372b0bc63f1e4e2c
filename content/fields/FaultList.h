#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/fields/FieldRow.h"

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

    // Every row's check on the value `in` holds, the field named under `path`.
    template <typename S, std::size_t N>
    void CheckRows(std::string_view path, std::span<const FieldRow<S>, N> rows, const S& in) {
        for (const FieldRow<S>& row : rows) CheckRow(Join(path, row.key), row, in);
    }
    template <typename S>
    void CheckRow(std::string_view field, const FieldRow<S>& row, const S& in);

    // A data set's faults, each logged as an error "<what>: <fault>", then their count and
    // `instead` ("no car template was registered"). True when there are none.
    static bool LogAll(std::string_view what, const std::vector<std::string>& faults,
                       std::string_view instead);

    // "a.b" from "a" and "b" ("b" alone from an empty path), and "a[3]".
    static std::string Join(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t i);
    static std::string Num(float v);

private:
    std::string mFile;
    std::vector<std::string> mFaults;
};

template <typename S>
void FaultList::CheckRow(std::string_view field, const FieldRow<S>& row, const S& in) {
    using Check = typename FieldRow<S>::Check;
    std::visit(
        [&](auto member) {
            using M = std::remove_cvref_t<decltype(in.*member)>;
            const M& v = in.*member;
            if constexpr (std::is_same_v<M, float>) {
                if (row.check == Check::kPositive) Positive(field, v);
                if (row.check == Check::kNonNegative) NonNegative(field, v);
                if (row.check == Check::kBetween) Between(field, v, row.lo, row.hi);
            } else if constexpr (std::is_same_v<M, int>) {
                if (row.check == Check::kBetween)
                    IntBetween(field, v, static_cast<int>(row.lo), static_cast<int>(row.hi));
            } else if constexpr (std::is_same_v<M, std::string>) {
                if (row.check == Check::kNotEmpty) NotEmpty(field, v);
            }
        },
        row.member);
}

}  // namespace vd
