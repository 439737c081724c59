#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

/// Makes a file unreadable for this thread until the end of the scope: its permissions are
/// cleared and, as tests often run as root, the capabilities that let root read any file are
/// dropped from the thread's effective set (they stay permitted and come back afterwards).
class ScopedUnreadable {
public:
    explicit ScopedUnreadable(std::string path) : m_path(std::move(path)) {
        ::chmod(m_path.c_str(), 0);
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        m_saved = syscall(SYS_capget, &m_header, m_caps) == 0;
        if (!m_saved) return;
        __user_cap_data_struct lowered[2] = {m_caps[0], m_caps[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~ScopedUnreadable() {
        if (m_saved) syscall(SYS_capset, &m_header, m_caps);
        ::chmod(m_path.c_str(), 0644);
    }
    ScopedUnreadable(const ScopedUnreadable&) = delete;
    ScopedUnreadable& operator=(const ScopedUnreadable&) = delete;

private:
    std::string m_path;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_caps[2]{};
    bool m_saved = false;
};
