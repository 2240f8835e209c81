#pragma once

namespace tt {

// A component field that copies of the component do not inherit (running tween handles,
// caches): a copy starts from the default value.
template <class T>
struct Transient {
    T value{};
    Transient() = default;
    Transient(const T& v) : value(v) {}
    Transient(const Transient&) : value{} {}
    Transient& operator=(const Transient&) { return *this; }
    Transient& operator=(const T& v) {
        value = v;
        return *this;
    }
    operator T&() { return value; }
    operator const T&() const { return value; }
};

}  // namespace tt
