#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/fields/FaultList.h"

namespace vd {

// The whole text of a data file. False, with "<file name>: cannot be read" added to `errors`,
// when it cannot be opened.
bool ReadDataFile(const std::filesystem::path& file, std::string& text, std::vector<std::string>& errors);

// One value of the file and the path that names it in faults. Empty when the value was
// missing or of the wrong kind (the fault is already recorded then).
struct Field {
    const nlohmann::json* value = nullptr;
    std::string path;
    explicit operator bool() const { return value != nullptr; }
};

// Reads typed fields from one JSON data file. A required field that is missing, mistyped or
// out of its type's range is a fault; the optional forms take a default only when the field is
// absent, never when it is present but wrong. A failed read leaves `out` as it was; reading
// under an empty Field records nothing more (its own fault stands for it).
class FieldReader : public FaultList {
public:
    explicit FieldReader(std::string file);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Parses the text; the root must be one object. An empty Field (and a fault) otherwise.
    Field Parse(std::string_view text);
    // Reads a document parsed before (the same file read again); nothing when none.
    Field Use(std::shared_ptr<const nlohmann::json> document);
    // The document Parse read last, to read again without parsing; nothing after a fault.
    std::shared_ptr<const nlohmann::json> Document() const { return mRoot; }

    Field Object(const Field& parent, std::string_view key);
    Field Array(const Field& parent, std::string_view key);
    std::size_t Size(const Field& array) const;
    Field Element(const Field& array, std::size_t i) const;
    bool Has(const Field& parent, std::string_view key) const;
    // Faults every key of the object not in `keys` ("unknown field").
    void OnlyKnown(const Field& object, std::initializer_list<std::string_view> keys);
    void OnlyKnown(const Field& object, std::span<const std::string_view> keys);

    // Reads every row's field of `object` into `out` (each one required), after faulting each
    // key that is neither a row's nor one of `alsoKnown` (fields the caller reads itself).
    template <typename S, std::size_t N>
    void ReadRows(const Field& object, std::span<const FieldRow<S>, N> rows, S& out,
                  std::initializer_list<std::string_view> alsoKnown = {});
    // The same, with each row's check applied to a value as soon as it is read.
    template <typename S, std::size_t N>
    void ReadCheckedRows(const Field& object, std::span<const FieldRow<S>, N> rows, S& out,
                         std::initializer_list<std::string_view> alsoKnown = {});
    template <typename S>
    bool ReadRow(const Field& object, const FieldRow<S>& row, S& out);

    bool Number(const Field& parent, std::string_view key, double& out);
    bool Float(const Field& parent, std::string_view key, float& out);
    bool Int(const Field& parent, std::string_view key, int& out);
    bool Bool(const Field& parent, std::string_view key, bool& out);
    bool String(const Field& parent, std::string_view key, std::string& out);
    bool FloatArray(const Field& parent, std::string_view key, std::vector<float>& out);

    bool Number(const Field& parent, std::string_view key, double& out, double fallback);
    bool Float(const Field& parent, std::string_view key, float& out, float fallback);
    bool Int(const Field& parent, std::string_view key, int& out, int fallback);
    bool Bool(const Field& parent, std::string_view key, bool& out, bool fallback);
    bool String(const Field& parent, std::string_view key, std::string& out, std::string fallback);

    // The same reads of a value already found (an array element, say).
    bool ReadNumber(const Field& value, double& out);
    bool ReadFloat(const Field& value, float& out);
    bool ReadInt(const Field& value, int& out);
    bool ReadBool(const Field& value, bool& out);
    bool ReadString(const Field& value, std::string& out);

private:
    Field Value(const Field& parent, std::string_view key);  // a fault when missing
    template <typename S>
    void OnlyRowKeys(const Field& object, std::span<const FieldRow<S>> rows,
                     std::initializer_list<std::string_view> alsoKnown);

    std::shared_ptr<const nlohmann::json> mRoot;
};

template <typename S>
void FieldReader::OnlyRowKeys(const Field& object, std::span<const FieldRow<S>> rows,
                              std::initializer_list<std::string_view> alsoKnown) {
    std::vector<std::string_view> keys(alsoKnown);
    for (const FieldRow<S>& row : rows) keys.push_back(row.key);
    OnlyKnown(object, std::span<const std::string_view>(keys));
}

template <typename S>
bool FieldReader::ReadRow(const Field& object, const FieldRow<S>& row, S& out) {
    return std::visit(
        [&](auto member) {
            using M = std::remove_cvref_t<decltype(out.*member)>;
            if constexpr (std::is_same_v<M, float>)
                return Float(object, row.key, out.*member);
            else if constexpr (std::is_same_v<M, int>)
                return Int(object, row.key, out.*member);
            else if constexpr (std::is_same_v<M, bool>)
                return Bool(object, row.key, out.*member);
            else if constexpr (std::is_same_v<M, std::string>)
                return String(object, row.key, out.*member);
            else
                return FloatArray(object, row.key, out.*member);
        },
        row.member);
}

template <typename S, std::size_t N>
void FieldReader::ReadRows(const Field& object, std::span<const FieldRow<S>, N> rows, S& out,
                           std::initializer_list<std::string_view> alsoKnown) {
    OnlyRowKeys(object, std::span<const FieldRow<S>>(rows), alsoKnown);
    for (const FieldRow<S>& row : rows) ReadRow(object, row, out);
}

template <typename S, std::size_t N>
void FieldReader::ReadCheckedRows(const Field& object, std::span<const FieldRow<S>, N> rows, S& out,
                                  std::initializer_list<std::string_view> alsoKnown) {
    OnlyRowKeys(object, std::span<const FieldRow<S>>(rows), alsoKnown);
    for (const FieldRow<S>& row : rows)
        if (ReadRow(object, row, out)) CheckRow(Join(object.path, row.key), row, out);
}

}  // namespace vd
