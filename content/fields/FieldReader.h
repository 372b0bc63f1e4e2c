#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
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

    Field Object(const Field& parent, std::string_view key);
    Field Array(const Field& parent, std::string_view key);
    std::size_t Size(const Field& array) const;
    Field Element(const Field& array, std::size_t i) const;
    bool Has(const Field& parent, std::string_view key) const;
    // Faults every key of the object not in `keys` ("unknown field").
    void OnlyKnown(const Field& object, std::initializer_list<std::string_view> keys);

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

    std::unique_ptr<nlohmann::json> mRoot;
};

}  // namespace vd
