#pragma once
#include "gameplay/PlayStatics.h"
#include "level/FixtureSource.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

/// A test of the level data: a quiet, empty log, fresh game-wide state before and after, and
/// texts of its own as the level data's source.
class LevelDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PlayStatics::Reset();
    }
    void TearDown() override { PlayStatics::Reset(); }
    FixtureSource source;
};
