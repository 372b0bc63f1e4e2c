/*
 * Walks a JSON document and reads typed values from it, noting a fault for each bad one instead of
 * stopping. Parse or Use sets the root; Value, Object, Array and Element step to a Field, which is
 * a pointer into that root plus its dotted path; the Read functions convert it. An empty Field
 * passes quietly through later reads, so one missing object does not raise a fault for each of its
 * fields. Fields borrow from the root and must not be used once another Parse or Use has replaced
 * it. The Read functions write their output only on success.
 */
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

namespace {

// Finds where a text stops being JSON, for the fault: a second, event-only pass over a text the
// parser has already refused (nothing is built, nesting costs no stack).
class FirstSyntaxError : public json::json_sax_t {
public:
    std::size_t position = 0;  // bytes read when the parser gave up: the end of the bad token
    std::string what;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Keeps the place and the message, then returns false to end the pass. The other events return
    // true so that the parser carries on until it gets here.
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& ex) override {
        position = at;
        what = ex.what();
        return false;
    }
};

// "at line 3, column 7: syntax error while parsing object key - unexpected '}'; ..."
std::string DescribeSyntaxError(std::string_view text) {
    FirstSyntaxError error;
    // The result is ignored, because Parse comes here only with a text it has already refused.
    json::sax_parse(text.begin(), text.end(), &error);
    // The parser's message starts with its own id and position; the position is ours.
    std::string why = error.what;
    // Cuts a leading "[json.exception.parse_error.101] " and leaves the rest; rfind with position
    // 0 matches at the start only.
    if (const auto close = why.find("] "); why.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        why.erase(0, close + 2);
    if (why.rfind("parse error at line ", 0) == 0) {
        if (const auto colon = why.find(": "); colon != std::string::npos) why.erase(0, colon + 2);
    } else if (why.rfind("parse error: ", 0) == 0) {
        why.erase(0, 13);
    }
    // The parser quotes the raw bytes it read, which may not be text at all; the place says it.
    if (const auto quote = why.find("; last read: "); quote != std::string::npos) why.erase(quote);
    // The last character read, as the parser counts it (one past the end for a text cut short).
    const std::size_t at = error.position > 0 ? error.position - 1 : 0;
    std::size_t line = 1, column = 1;
    if (at > text.size()) column += at - text.size();
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter moves
            // the column by one.
            ++column;  // characters, not the bytes of one
        }
    }
    return "at line " + std::to_string(line) + ", column " + std::to_string(column) +
           (why.empty() ? std::string() : ": " + why);
}

}  // namespace

Field FieldReader::Parse(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, and only then is
    // the second pass for the message worth running.
    auto root = std::make_shared<json>(json::parse(text.begin(), text.end(), nullptr, false));
    // The old document is dropped even if the new text is refused, so a failed Parse leaves no
    // root behind.
    mRoot.reset();
    if (root->is_discarded()) {
        FileFault("not valid JSON " + DescribeSyntaxError(text));
        return {};
    }
    if (!root->is_object()) {
        FileFault("the file must hold one object");
        return {};
    }
    mRoot = std::move(root);
    // The root's path is empty, so Join names its fields "engine" and not ".engine".
    return {mRoot.get(), ""};
}

// Shares a document that is already parsed. Null or anything but an object gives an empty Field
// and, unlike Parse, adds no fault.
Field FieldReader::Use(std::shared_ptr<const nlohmann::json> document) {
    mRoot = document && document->is_object() ? std::move(document) : nullptr;
    if (!mRoot) return {};
    return {mRoot.get(), ""};
}

Field FieldReader::Value(const Field& parent, std::string_view key) {
    if (!parent.value) return {};  // the parent's own fault stands for its fields
    const std::string path = Join(parent.path, key);
    // Something that is not an object cannot hold the key: if body is the number 5, asking it for
    // Width reports "body.Width: missing".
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

// Adds no fault. A key whose value is null counts as present, so the overloads with a fallback go
// on to read it and report the wrong type.
bool FieldReader::Has(const Field& parent, std::string_view key) const {
    return parent.value && parent.value->is_object() && parent.value->find(key) != parent.value->end();
}

Field FieldReader::Object(const Field& parent, std::string_view key) {
    Field f = Value(parent, key);
    // An empty f was already dealt with in Value, so it must not get a second fault here.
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

// An index past the end gives an empty Field without a fault.
Field FieldReader::Element(const Field& array, std::size_t i) const {
    if (i >= Size(array)) return {};
    return {&(*array.value)[i], Index(array.path, i)};
}

void FieldReader::OnlyKnown(const Field& object, std::initializer_list<std::string_view> keys) {
    OnlyKnown(object, std::span<const std::string_view>(keys.begin(), keys.size()));
}

// Finds misspelt names, which would otherwise go unnoticed when the field has a fallback: a stray
// "Widht" in body reports "body.Widht: unknown field". Anything but an object is passed over
// silently.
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
    // JSON text cannot spell infinity or NaN, but a document handed to Use can hold them.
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
    // A second check is needed after narrowing: 1e39 is finite as a double but too large for a
    // float.
    if (!std::isfinite(v)) {
        Fault(f.path, "not a finite number");
        return false;
    }
    out = v;
    return true;
}

bool FieldReader::ReadInt(const Field& f, int& out) {
    if (!f) return false;
    // Goes by how the number is stored, not by its value, so 5.0 is refused although it is whole.
    if (!f.value->is_number_integer()) {
        Fault(f.path, "must be a whole number");
        return false;
    }
    // Unsigned values are compared as unsigned, since one above the signed 64-bit range would turn
    // negative if read as int64. 3000000000 is above 2147483647 and reports "out of range".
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
    // The loop goes on after a bad element so that each one is named by its index, such as
    // "list[2]: must be a number".
    for (std::size_t i = 0; i < Size(f); ++i) {
        float v = 0.0f;
        if (ReadFloat(Element(f, i), v))
            read.push_back(v);
        else
            ok = false;
    }
    // The caller's vector is replaced only when the whole list was read. An empty list counts as
    // success and leaves it empty.
    if (ok) out = std::move(read);
    return ok;
}

// In the overloads with a fallback, an absent key sets the fallback and returns true, and so does
// an empty parent. A value that is present but bad still faults, returns false and does not use
// the fallback.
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
    // Binary mode keeps line endings as they are in the file, so the byte positions in syntax
    // faults match it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.filename().string() + ": cannot be read");
        return false;
    }
    std::ostringstream out;
    // Inserting an empty file sets the fail bit on out, yet str() still gives an empty text and
    // the call succeeds; the fault then comes from Parse.
    out << in.rdbuf();
    text = out.str();
    return true;
}

}  // namespace vd
