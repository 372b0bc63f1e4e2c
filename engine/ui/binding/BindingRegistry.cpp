/*
 * Maps type, property and method names from layout data to callables on live components.
 * Registration fills one TypeEntry per name through Entry; the resolve functions then look up the
 * type, find its component on the object, pick a member and have its binder make the call.
 * Failures come back as a Binding with an error text, not as an exception. Registration has to
 * come first, since a name not yet registered resolves to an error.
 */
#include "engine/ui/binding/BindingRegistry.h"

#include <array>
#include <utility>

namespace engine::ui {

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return "none";
        case ValueKind::Text: return "string";
        case ValueKind::Float: return "float";
        case ValueKind::Int: return "int";
        case ValueKind::Bool: return "bool";
        case ValueKind::Other: return "other";
        case ValueKind::Object: return "object";
        case ValueKind::ObjectList: return "object list";
    }
    return "?";
}

ValueKind ValueKindFromName(std::string_view name) {
    struct Alias {
        std::string_view name;
        ValueKind kind;
    };
    static constexpr std::array<Alias, 12> kAliases{{
        {"string", ValueKind::Text}, {"String", ValueKind::Text}, {"System.String", ValueKind::Text},
        {"float", ValueKind::Float}, {"Single", ValueKind::Float}, {"System.Single", ValueKind::Float},
        {"int", ValueKind::Int}, {"Int32", ValueKind::Int}, {"System.Int32", ValueKind::Int},
        {"bool", ValueKind::Bool}, {"Boolean", ValueKind::Bool}, {"System.Boolean", ValueKind::Bool},
    }};
    // Matching is exact and case-sensitive: "Single" gives Float, but "Float" gives None. Object
    // kinds have no spelling here, so a parameter type can't name them.
    for (const auto& a : kAliases)
        if (a.name == name) return a.kind;
    return ValueKind::None;
}

BindingRegistry& BindingRegistry::Instance() {
    // Built on the first call and shared by every later one.
    static BindingRegistry registry;
    return registry;
}

BindingRegistry::TypeEntry& BindingRegistry::Entry(std::string name) {
    auto it = mTypes.find(name);
    if (it != mTypes.end()) return *it->second;
    auto entry = std::make_unique<TypeEntry>();
    entry->name = name;
    // Taken before the pointer moves into the map. The entry lives on the heap, so a TypeBuilder's
    // reference to it stays valid while more types are added, until Clear.
    TypeEntry& ref = *entry;
    mTypes.emplace(std::move(name), std::move(entry));
    return ref;
}

const BindingRegistry::TypeEntry* BindingRegistry::FindType(std::string_view name) const {
    auto it = mTypes.find(name);
    return it == mTypes.end() ? nullptr : it->second.get();
}

std::vector<std::string> BindingRegistry::RequiredProperties(std::string_view typeName) const {
    std::vector<std::string> names;
    // An unknown type gives an empty list, the same as a type with nothing required; use HasType
    // to tell them apart.
    if (const TypeEntry* type = FindType(typeName))
        for (const auto& [name, member] : type->properties)
            if (member.required) names.push_back(name);
    return names;
}

std::vector<std::string> BindingRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : mTypes) names.push_back(name);
    return names;
}

engine::Component* BindingRegistry::ComponentOn(GameObject& object, std::string_view typeName,
                                                bool create) const {
    const TypeEntry* type = FindType(typeName);
    if (!type) return nullptr;
    // The create factory returns an existing component before adding one, so repeated calls don't
    // add duplicates. Null means an unknown type, or a missing component when create is false.
    return create ? type->create(object) : type->find(object);
}

namespace {

Binding Fail(std::string error) {
    Binding b;
    b.error = std::move(error);
    return b;
}

// Copies the member's limits into the binding for the caller to check; the call itself doesn't
// enforce them. A member of kind Other gives found = true with an empty call, so test the variant
// before using it.
Binding Bound(const BindingRegistry::Member& member, engine::Component& component) {
    Binding b;
    b.found = true;
    b.kind = member.kind;
    b.ranged = member.ranged;
    b.min = member.min;
    b.max = member.max;
    b.requiredType = member.requiredType;
    b.call = member.bind(component);
    return b;
}

}  // namespace

Binding BindingRegistry::Resolve(GameObject& object, std::string_view typeName, std::string_view property,
                                 std::string_view method, std::string_view methodArg) const {
    const TypeEntry* type = FindType(typeName);
    if (!type) return Fail("unknown component type \"" + std::string(typeName) + "\"");
    engine::Component* component = type->find(object);
    if (!component) return Fail("no " + std::string(typeName) + " on the object");
    // A property that matches wins even when a method is also named. One that doesn't match falls
    // through to the method.
    if (auto it = type->properties.find(property); !property.empty() && it != type->properties.end())
        return Bound(it->second, *component);
    ValueKind arg = ValueKind::None;
    if (!methodArg.empty()) {
        arg = ValueKindFromName(methodArg);
        // None also stands for "no parameter", so a misspelt type must stop here or it would pick
        // the overload without a parameter.
        if (arg == ValueKind::None) return Fail("unknown parameter type \"" + std::string(methodArg) + "\"");
    }
    auto m = type->methods.find(method);
    if (method.empty() || m == type->methods.end()) {
        // When both names were given and both missed, the message names the property.
        const std::string_view asked = property.empty() ? method : property;
        return Fail(std::string(typeName) + " has no property or method \"" + std::string(asked) + "\"");
    }
    // The kind must match exactly, with no conversion: "System.Single" finds a float overload,
    // never an int one.
    auto overload = m->second.find(arg);
    if (overload == m->second.end())
        return Fail(std::string(typeName) + "." + std::string(method) + " takes no " +
                    (arg == ValueKind::None ? std::string("empty parameter list") : ValueKindName(arg)));
    return Bound(overload->second, *component);
}

Binding BindingRegistry::ResolveHandler(GameObject& object, std::string_view typeName,
                                        std::string_view method) const {
    // The empty property skips the property step and the empty parameter type selects kind None,
    // so a method registered only with a parameter fails here.
    return Resolve(object, typeName, {}, method, {});
}

Binding BindingRegistry::ResolveProperty(GameObject& object, std::string_view typeName,
                                         std::string_view property) const {
    const TypeEntry* type = FindType(typeName);
    if (!type) return Fail("unknown component type \"" + std::string(typeName) + "\"");
    engine::Component* component = type->find(object);
    if (!component) return Fail("no " + std::string(typeName) + " on the object");
    // No fallback to methods, unlike Resolve, so a layout value can't end up calling a handler.
    auto it = type->properties.find(property);
    if (it == type->properties.end())
        return Fail(std::string(typeName) + " has no property \"" + std::string(property) + "\"");
    return Bound(it->second, *component);
}

}  // namespace engine::ui
