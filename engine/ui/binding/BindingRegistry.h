#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {

// What a bound property or method parameter takes. Other: a property whose type the bus cannot
// feed (it binds and then receives nothing). Object and ObjectList: references to scene
// objects, set once by a layout, never published.
enum class ValueKind { None, Text, Float, Int, Bool, Other, Object, ObjectList };

const char* ValueKindName(ValueKind kind);
// The spellings a layout may use for a method's parameter type ("float", "Single",
// "System.Single", ...). None when the name is not one of them.
ValueKind ValueKindFromName(std::string_view name);

// A callable bound to one live component. Each holds the component weakly: once the
// component is gone the call does nothing.
using BoundCall = std::variant<std::monostate, std::function<void(std::string_view)>,
                               std::function<void(float)>, std::function<void(int)>,
                               std::function<void(bool)>, std::function<void()>,
                               std::function<void(GameObject*)>,
                               std::function<void(const std::vector<GameObject*>&)>>;

// What a name resolved to on one object.
struct Binding {
    bool found = false;  // a setter or method of that name exists
    ValueKind kind = ValueKind::None;
    bool ranged = false;  // a layout may set only min..max
    double min = 0, max = 0;
    std::string requiredType;  // object references: the type each referenced object carries
    BoundCall call;
    std::string error;  // why it did not resolve; empty when found
};

// The closed set of what layout data may name: component types (created or found by type
// name), their properties (typed setters) and methods (handlers without a parameter or with
// one of a plain kind). Filled by explicit calls at start-up; nothing registers itself, so
// nothing outside the calls can be reached from a data file.
class BindingRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;
    using Getter = std::function<Component*(const GameObject&)>;
    // Binds a member of a component (known to be of the registered type) to a callable.
    using Binder = std::function<BoundCall(Component&)>;

    struct Member {
        ValueKind kind = ValueKind::None;
        Binder bind;
        // The values a layout may set (numbers only); unbounded when not ranged.
        bool ranged = false;
        double min = 0, max = 0;
        // For object references: the registered type each referenced object must carry.
        std::string requiredType;
        // The component cannot work without it: a layout that creates the component must set it.
        bool required = false;
    };
    static Member MakeMember(ValueKind kind, Binder bind) {
        Member m;
        m.kind = kind;
        m.bind = std::move(bind);
        return m;
    }
    struct TypeEntry {
        std::string name;
        Factory create;
        Getter find;
        std::map<std::string, Member, std::less<>> properties;
        // Keyed by name, then by parameter kind (None for no parameter).
        std::map<std::string, std::map<ValueKind, Member>, std::less<>> methods;
    };

    // The one registry of the process.
    static BindingRegistry& Instance();

    template <typename T>
    class TypeBuilder;

    // Registers T under the name (again: the same entry, extended).
    template <typename T>
    TypeBuilder<T> Type(std::string name);

    const TypeEntry* FindType(std::string_view name) const;
    // The properties of the type a layout must set, by name.
    std::vector<std::string> RequiredProperties(std::string_view typeName) const;
    bool HasType(std::string_view name) const { return FindType(name) != nullptr; }
    std::vector<std::string> TypeNames() const;

    // The component of the named type on the object, created when `create` and missing.
    engine::Component* ComponentOn(GameObject& object, std::string_view typeName, bool create) const;

    // Resolves as the output bus does: a property of the name first; else, with no parameter
    // type, a method without a parameter; else the method of that name taking that kind.
    Binding Resolve(GameObject& object, std::string_view typeName, std::string_view property,
                    std::string_view method, std::string_view methodArg) const;
    // A handler without a parameter (buttons).
    Binding ResolveHandler(GameObject& object, std::string_view typeName, std::string_view method) const;
    // A property alone (values set by a layout).
    Binding ResolveProperty(GameObject& object, std::string_view typeName, std::string_view property) const;

    // Tests only.
    void Clear() { mTypes.clear(); }

private:
    TypeEntry& Entry(std::string name);
    std::map<std::string, std::unique_ptr<TypeEntry>, std::less<>> mTypes;
};

namespace binding_detail {

template <typename V>
constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<V, std::string_view>) return ValueKind::Text;
    else if constexpr (std::is_same_v<V, float>) return ValueKind::Float;
    else if constexpr (std::is_same_v<V, int>) return ValueKind::Int;
    else if constexpr (std::is_same_v<V, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<V, GameObject*>) return ValueKind::Object;
    else if constexpr (std::is_same_v<V, std::vector<GameObject*>>) return ValueKind::ObjectList;
    else static_assert(sizeof(V) == 0, "not a bindable kind");
}

template <typename T, typename V, typename F>
BoundCall BindValue(T& target, F f) {
    Ref<T> ref(&target);
    if constexpr (std::is_same_v<V, std::vector<GameObject*>>)
        return std::function<void(const std::vector<GameObject*>&)>(
            [ref, f](const std::vector<GameObject*>& v) {
                if (T* t = ref.get()) f(*t, v);
            });
    else
        return std::function<void(V)>([ref, f](V v) {
            if (T* t = ref.get()) f(*t, v);
        });
}

}  // namespace binding_detail

template <typename T>
class BindingRegistry::TypeBuilder {
public:
    explicit TypeBuilder(TypeEntry& entry) : mEntry(entry) {}

    // A property taking V (std::string_view, float, int, bool, GameObject* or a list of them);
    // f(T&, V) sets it.
    template <typename V, typename F>
    TypeBuilder& Property(const std::string& name, F f) {
        mEntry.properties[name] = MakeMember(binding_detail::KindOf<V>(), [f](engine::Component& c) {
            return binding_detail::BindValue<T, V>(static_cast<T&>(c), f);
        });
        return *this;
    }
    // The same with the values a layout may set, min to max inclusive.
    template <typename V, typename F>
    TypeBuilder& Property(const std::string& name, double min, double max, F f) {
        static_assert(std::is_same_v<V, float> || std::is_same_v<V, int>, "only numbers have ranges");
        Property<V>(name, f);
        Member& m = mEntry.properties[name];
        m.ranged = true;
        m.min = min;
        m.max = max;
        return *this;
    }
    // An object-reference property whose objects must carry the named registered type.
    template <typename V, typename F>
    TypeBuilder& Property(const std::string& name, const char* requiredType, F f) {
        static_assert(std::is_same_v<V, GameObject*> || std::is_same_v<V, std::vector<GameObject*>>,
                      "only object references name a required type");
        Property<V>(name, f);
        mEntry.properties[name].requiredType = requiredType;
        return *this;
    }
    // Marks properties already registered as ones the component cannot work without.
    TypeBuilder& Required(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto it = mEntry.properties.find(std::string_view(name));
            if (it == mEntry.properties.end())
                throw std::logic_error(mEntry.name + " has no property \"" + name + "\" to require");
            it->second.required = true;
        }
        return *this;
    }
    // A property of a type the bus cannot feed: it resolves and receives nothing.
    TypeBuilder& OtherProperty(const std::string& name) {
        mEntry.properties[name] = MakeMember(ValueKind::Other, [](engine::Component&) { return BoundCall{}; });
        return *this;
    }
    // A method without a parameter: f(T&).
    template <typename F>
    TypeBuilder& Method(const std::string& name, F f) {
        mEntry.methods[name][ValueKind::None] = MakeMember(ValueKind::None, [f](engine::Component& c) {
            Ref<T> ref(&static_cast<T&>(c));
            return BoundCall(std::function<void()>([ref, f] {
                if (T* t = ref.get()) f(*t);
            }));
        });
        return *this;
    }
    // A member function without a parameter.
    TypeBuilder& Method(const std::string& name, void (T::*m)()) {
        return Method(name, [m](T& t) { (t.*m)(); });
    }
    // A method with one parameter of kind V: f(T&, V).
    template <typename V, typename F>
    TypeBuilder& MethodWith(const std::string& name, F f) {
        mEntry.methods[name][binding_detail::KindOf<V>()] =
            MakeMember(binding_detail::KindOf<V>(), [f](engine::Component& c) {
                       return binding_detail::BindValue<T, V>(static_cast<T&>(c), f);
                   });
        return *this;
    }

private:
    TypeEntry& mEntry;
};

template <typename T>
BindingRegistry::TypeBuilder<T> BindingRegistry::Type(std::string name) {
    static_assert(std::is_base_of_v<engine::Component, T>, "only components bind");
    TypeEntry& entry = Entry(std::move(name));
    entry.create = [](GameObject& go) -> engine::Component* {
        if (T* existing = go.GetComponent<T>()) return existing;
        return go.AddComponent<T>();
    };
    entry.find = [](const GameObject& go) -> engine::Component* { return go.GetComponent<T>(); };
    return TypeBuilder<T>(entry);
}

}  // namespace engine::ui
