#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimLibrary.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Graphic.h"

/// A drawn thing that only remembers what the animation asked of it.
class TestGraphic : public Behaviour<TestGraphic, Graphic> {
public:
    bool SetSpriteName(const std::string& name) override {
        m_sprite = name;
        return true;
    }
    std::string spriteName() const override { return m_sprite; }

private:
    std::string m_sprite;
};

/// A fresh engine whose animation files come from tests/platform/anim/fixtures.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        AnimLibrary::ClearCache();
        AnimLibrary::SetFolder(std::string(KR_TEST_DIR) + "/platform/anim/fixtures");
    }
    void TearDown() override {
        AnimLibrary::SetFolder("");
        AnimLibrary::ClearCache();
        Time::SetTimeScale(1);
    }

    /// Lines at error level that contain every one of the given pieces.
    static int ErrorsWith(const std::vector<std::string>& pieces) {
        int n = 0;
        for (const Log::Line& line : Log::Lines()) {
            bool all = line.level == Log::Level::Error;
            for (const std::string& p : pieces) all = all && line.text.find(p) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }

    Engine engine;
};
