#pragma once
#include "level/LevelSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

/// Text resources for the level data's tests: texts added by name, counted as they are read,
/// and plugged in as the level data's source for the lifetime of the object.
class FixtureSource {
public:
    FixtureSource() {
        LevelSource::Set([this](const std::string& name) -> std::optional<std::string> {
            ++m_loads[name];
            const auto it = m_texts.find(name);
            if (it == m_texts.end()) return std::nullopt;
            return it->second;
        });
    }
    ~FixtureSource() { LevelSource::Set(nullptr); }
    FixtureSource(const FixtureSource&) = delete;
    FixtureSource& operator=(const FixtureSource&) = delete;

    void Add(const std::string& name, const std::string& text) { m_texts[name] = text; }
    int LoadsOf(const std::string& name) const {
        const auto it = m_loads.find(name);
        return it == m_loads.end() ? 0 : it->second;
    }
    int TotalLoads() const {
        int total = 0;
        for (const auto& entry : m_loads) total += entry.second;
        return total;
    }

    /// The whole text of a file; the test fails when it cannot be read.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        EXPECT_TRUE(in.good()) << "cannot read " << path;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Fixture(const std::string& name) { return ReadFile(std::string(KR_TEST_DIR) + "/level/fixtures/" + name); }
    /// A shipped asset by resource name ("levels/json/Level_1_1" is assets/levels/json/Level_1_1.json).
    static std::string Asset(const std::string& name) { return ReadFile(std::string(KR_SOURCE_ASSET_DIR) + "/" + name + ".json"); }

private:
    std::map<std::string, std::string> m_texts;
    std::map<std::string, int> m_loads;
};
