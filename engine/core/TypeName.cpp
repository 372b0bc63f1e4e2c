/*
 * Builds display names for a type from its demangled C++ name, with template arguments and root
 * namespaces cut off. TypeNamesOf demangles and splits a type on its first request, then answers
 * from a process-wide map guarded by a mutex.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name itself is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

TypeNames Split(std::string name) {
    // Drop template arguments from the short form, keep them out of the full one as well.
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    for (const char* root : {"vd::", "engine::"}) {
        if (name.rfind(root, 0) == 0) {
            name.erase(0, std::char_traits<char>::length(root));
            break;
        }
    }
    TypeNames names;
    auto last = name.rfind("::");
    names.shortName = last == std::string::npos ? name : name.substr(last + 2);
    std::string full;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // "engine::a::B<int>" has become "a::B" by now, giving "a.B" here and "B" as the short
        // name.
        if (name.compare(i, 2, "::") == 0) {
            full += '.';
            ++i;
        } else {
            full += name[i];
        }
    }
    names.fullName = full;
    return names;
}

}  // namespace

const TypeNames& TypeNamesOf(const std::type_info& type) {
    static std::mutex sMutex;
    static std::map<std::type_index, TypeNames> sCache;
    std::lock_guard lock(sMutex);
    auto it = sCache.find(type);
    if (it == sCache.end()) it = sCache.emplace(type, Split(Demangle(type.name()))).first;
    // Map nodes stay put on later inserts and nothing is erased, so the reference outlives the
    // lock.
    return it->second;
}

}  // namespace engine
