#pragma once

namespace vd {

// Process-wide plain object, created on first use and never released.
template <typename T>
class ZorvSingletone {
public:
    static T& Instance() {
        if (!_instance) _instance = new T();
        return *_instance;
    }
    static bool IsDestroyed() { return _instance == nullptr; }

protected:
    ZorvSingletone() = default;

private:
    static inline T* _instance = nullptr;
};

}  // namespace vd
