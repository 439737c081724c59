/*
 * Keeps log lines in one in-memory buffer and echoes them to stderr. Logging and replaying both
 * end in Write, which sends the line to the calling thread's capture list if one is set, and
 * otherwise to the shared buffer.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace {
std::vector<Log::Line> g_lines;
bool g_echo = true;
constexpr size_t kMaxLines = 10000;
thread_local std::vector<Log::Line>* t_capture = nullptr;
}  // namespace

void Log::Info(const std::string& text) { Write(Level::Info, text); }
void Log::Warning(const std::string& text) { Write(Level::Warning, text); }
void Log::Error(const std::string& text) { Write(Level::Error, text); }
const std::vector<Log::Line>& Log::Lines() { return g_lines; }
void Log::Clear() { g_lines.clear(); }
void Log::SetEcho(bool echo) { g_echo = echo; }

bool Log::Contains(const std::string& text) {
    return std::any_of(g_lines.begin(), g_lines.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

int Log::ErrorCount() {
    return static_cast<int>(std::count_if(g_lines.begin(), g_lines.end(),
                                          [](const Line& l) { return l.level == Level::Error; }));
}

// The list is not owned; it must live until this thread sets null or another list.
void Log::CaptureThisThread(std::vector<Line>* into) { t_capture = into; }

void Log::Replay(const std::vector<Line>& lines) {
    for (const Line& line : lines) Write(line.level, line.text);
}

void Log::Write(Level level, const std::string& text) {
    if (t_capture) {
        t_capture->push_back({level, text});
        return;
    }
    // At 10,000 lines the oldest 1,000 go in one erase, so the rest are shifted once per 1,000
    // lines, not at each new one.
    if (g_lines.size() >= kMaxLines) g_lines.erase(g_lines.begin(), g_lines.begin() + kMaxLines / 10);
    g_lines.push_back({level, text});
    if (!g_echo) return;
    // Indexed by Level, so the order must match the enum.
    static const char* const kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", kTags[static_cast<int>(level)], text.c_str());
}
