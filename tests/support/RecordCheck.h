#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Engine.h"
#include "platform/render/RenderSystem.h"

/// Plays frames drawing every one of them with the render system's record check on, so each
/// frame that reuses what graphics drew before is also drawn afresh and compared.
class RecordCheck {
public:
    explicit RecordCheck(RenderSystem& render) : m_render(render), m_before(render.recordMismatches()) {
        render.SetRecordCheck(true);
    }

    /// Runs up to `frames` frames, each drawn; stops early once `done` (when given) holds.
    void Play(Engine& engine, int frames, const std::function<bool()>& done = {}) {
        for (int i = 0; i < frames && !(done && done()); ++i) {
            engine.Frame();
            m_render.Render();
            m_replayed += m_render.graphicsReplayed();
            ++m_frames;
        }
    }
    /// Frames whose reused records differed from the same frame drawn afresh.
    int mismatches() const { return m_render.recordMismatches() - m_before; }
    /// Graphics drawn from their records over all frames played: the check ran on those.
    long long replayed() const { return m_replayed; }
    int frames() const { return m_frames; }

private:
    RenderSystem& m_render;
    int m_before;
    long long m_replayed = 0;
    int m_frames = 0;
};
