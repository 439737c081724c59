#pragma once

/// A field of runtime state that Instantiate must not carry into a copy: copying yields a
/// default value. Components keep caches and registry slots in it, so the copy constructor
/// that Behaviour::Clone uses stays the implicit one.
template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const T& v) : value(v) {}  // NOLINT: reads like the wrapped value
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied& operator=(const T& v) {
        value = v;
        return *this;
    }
};
