/*
 * The constructor records the variable's old state before changing it and the destructor puts that
 * back, so scopes nested on one name unwind in reverse order.
 */
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

/// Sets (or with nullopt, removes) an environment variable, and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : m_name(std::move(name)) {
        // Copied first, as the change below may invalidate getenv's pointer; m_old stays empty
        // only for an unset variable.
        if (const char* old = std::getenv(m_name.c_str())) m_old = old;
        if (value) setenv(m_name.c_str(), value->c_str(), 1);
        else unsetenv(m_name.c_str());
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1);
        else unsetenv(m_name.c_str());
    }
    // A copy would restore the variable a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};
