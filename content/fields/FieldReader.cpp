#include "content/fields/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace vd {

using json = nlohmann::json;

FieldReader::FieldReader(std::string file) : FaultList(std::move(file)) {}

FieldReader::~FieldReader() = default;

Field FieldReader::Parse(std::string_view text) {
    mRoot = std::make_unique<json>(json::parse(text.begin(), text.end(), nullptr, false));
    if (mRoot->is_discarded()) {
        FileFault("not valid JSON");
        return {};
    }
    if (!mRoot->is_object()) {
        FileFault("the file must hold one object");
        return {};
    }
    return {mRoot.get(), ""};
}

Field FieldReader::Value(const Field& parent, std::string_view key) {
    if (!parent.value) return {};  // the parent's own fault stands for its fields
    const std::string path = Join(parent.path, key);
    if (!parent.value->is_object()) {
        Fault(path, "missing");
        return {};
    }
    auto it = parent.value->find(key);
    if (it == parent.value->end()) {
        Fault(path, "missing");
        return {};
    }
    return {&*it, path};
}

bool FieldReader::Has(const Field& parent, std::string_view key) const {
    return parent.value && parent.value->is_object() && parent.value->find(key) != parent.value->end();
}

Field FieldReader::Object(const Field& parent, std::string_view key) {
    Field f = Value(parent, key);
    if (f && !f.value->is_object()) {
        Fault(f.path, "must be an object");
        return {};
    }
    return f;
}

Field FieldReader::Array(const Field& parent, std::string_view key) {
    Field f = Value(parent, key);
    if (f && !f.value->is_array()) {
        Fault(f.path, "must be a list");
        return {};
    }
    return f;
}

std::size_t FieldReader::Size(const Field& array) const {
    return array.value && array.value->is_array() ? array.value->size() : 0;
}

Field FieldReader::Element(const Field& array, std::size_t i) const {
    if (i >= Size(array)) return {};
    return {&(*array.value)[i], Index(array.path, i)};
}

void FieldReader::OnlyKnown(const Field& object, std::initializer_list<std::string_view> keys) {
    OnlyKnown(object, std::span<const std::string_view>(keys.begin(), keys.size()));
}

void FieldReader::OnlyKnown(const Field& object, std::span<const std::string_view> keys) {
    if (!object.value || !object.value->is_object()) return;
    for (auto it = object.value->begin(); it != object.value->end(); ++it) {
        bool known = false;
        for (std::string_view k : keys) known = known || it.key() == k;
        if (!known) Fault(Join(object.path, it.key()), "unknown field");
    }
}

bool FieldReader::ReadNumber(const Field& f, double& out) {
    if (!f) return false;
    if (!f.value->is_number()) {
        Fault(f.path, "must be a number");
        return false;
    }
    const double d = f.value->get<double>();
    if (!std::isfinite(d)) {
        Fault(f.path, "not a finite number");
        return false;
    }
    out = d;
    return true;
}

bool FieldReader::ReadFloat(const Field& f, float& out) {
    double d = 0.0;
    if (!ReadNumber(f, d)) return false;
    const auto v = static_cast<float>(d);
    if (!std::isfinite(v)) {
        Fault(f.path, "not a finite number");
        return false;
    }
    out = v;
    return true;
}

bool FieldReader::ReadInt(const Field& f, int& out) {
    if (!f) return false;
    if (!f.value->is_number_integer()) {
        Fault(f.path, "must be a whole number");
        return false;
    }
    if (f.value->is_number_unsigned()) {
        const auto u = f.value->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Fault(f.path, "out of range");
            return false;
        }
        out = static_cast<int>(u);
        return true;
    }
    const auto i = f.value->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        Fault(f.path, "out of range");
        return false;
    }
    out = static_cast<int>(i);
    return true;
}

bool FieldReader::ReadBool(const Field& f, bool& out) {
    if (!f) return false;
    if (!f.value->is_boolean()) {
        Fault(f.path, "must be true or false");
        return false;
    }
    out = f.value->get<bool>();
    return true;
}

bool FieldReader::ReadString(const Field& f, std::string& out) {
    if (!f) return false;
    if (!f.value->is_string()) {
        Fault(f.path, "must be a text");
        return false;
    }
    out = f.value->get<std::string>();
    return true;
}

bool FieldReader::Number(const Field& parent, std::string_view key, double& out) {
    return ReadNumber(Value(parent, key), out);
}
bool FieldReader::Float(const Field& parent, std::string_view key, float& out) {
    return ReadFloat(Value(parent, key), out);
}
bool FieldReader::Int(const Field& parent, std::string_view key, int& out) {
    return ReadInt(Value(parent, key), out);
}
bool FieldReader::Bool(const Field& parent, std::string_view key, bool& out) {
    return ReadBool(Value(parent, key), out);
}
bool FieldReader::String(const Field& parent, std::string_view key, std::string& out) {
    return ReadString(Value(parent, key), out);
}

bool FieldReader::FloatArray(const Field& parent, std::string_view key, std::vector<float>& out) {
    Field f = Value(parent, key);
    if (!f) return false;
    if (!f.value->is_array()) {
        Fault(f.path, "must be a list of numbers");
        return false;
    }
    std::vector<float> read;
    bool ok = true;
    for (std::size_t i = 0; i < Size(f); ++i) {
        float v = 0.0f;
        if (ReadFloat(Element(f, i), v))
            read.push_back(v);
        else
            ok = false;
    }
    if (ok) out = std::move(read);
    return ok;
}

bool FieldReader::Number(const Field& parent, std::string_view key, double& out, double fallback) {
    if (!Has(parent, key)) return out = fallback, true;
    return Number(parent, key, out);
}
bool FieldReader::Float(const Field& parent, std::string_view key, float& out, float fallback) {
    if (!Has(parent, key)) return out = fallback, true;
    return Float(parent, key, out);
}
bool FieldReader::Int(const Field& parent, std::string_view key, int& out, int fallback) {
    if (!Has(parent, key)) return out = fallback, true;
    return Int(parent, key, out);
}
bool FieldReader::Bool(const Field& parent, std::string_view key, bool& out, bool fallback) {
    if (!Has(parent, key)) return out = fallback, true;
    return Bool(parent, key, out);
}
bool FieldReader::String(const Field& parent, std::string_view key, std::string& out, std::string fallback) {
    if (!Has(parent, key)) return out = std::move(fallback), true;
    return String(parent, key, out);
}

bool ReadDataFile(const std::filesystem::path& file, std::string& text, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.filename().string() + ": cannot be read");
        return false;
    }
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

}  // namespace vd
