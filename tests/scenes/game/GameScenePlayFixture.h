#pragma once
#include <string>

#include "board/IBubbleBoard.h"
#include "gameplay/HudWidgets.h"
#include "level/FixtureSource.h"
#include "platform/core/GameObject.h"
#include "scenes/game/GameSceneFixture.h"

/// Whole plays of a level through the scene, driven only by touches on the screen.
class GameScenePlayFixture : public GameSceneFixture {
protected:
    /// Makes a level file the level the scene plays, under that number.
    static void UseLevel(int level, const std::string& text) {
        FixtureSource source;
        source.Add(MapData::ResourceName(level), text);
        ASSERT_TRUE(GlobalData::PreloadedMapData[level].LoadData(level));
        GlobalData::SetCurrentLevel(level);
    }

    Vector3 Loaded() const { return c->LoadedPosition->transform().position(); }
    /// A point of the field just above the launcher, where a thumb starts an aim.
    Vector3 AimStart() const { return Loaded() + Vector3{0, 1.2f, 0}; }

    /// Press at `from`, drag to `to` in a few moves, one frame each.
    void PressAndDrag(Vector3 from, Vector3 to) {
        Input::InjectPress(Screen(from));
        engine.Frame();
        constexpr int kMoves = 6;
        for (int i = 1; i <= kMoves; ++i) {
            Input::InjectMove(Screen(Vector3::Lerp(from, to, static_cast<float>(i) / kMoves)));
            engine.Frame();
        }
    }
    /// A whole throw: press, drag and release toward `target`, released on the way to it.
    void ThrowAt(Vector3 target) {
        const Vector3 release = Vector3::Lerp(Loaded(), target, 0.6f);
        PressAndDrag(AimStart(), release);
        Input::InjectRelease(Screen(release));
        engine.Frame();
    }

    /// Plays frames until the menu shows; false after `seconds` of play without it.
    bool PlayUntilShown(const ObjectRef& menu, float seconds) {
        return engine.RunUntil([&menu] { return menu && menu->activeInHierarchy(); }, static_cast<int>(seconds * 60));
    }

    Bubble* KitBubble() const {
        for (const auto& b : *c->board()->GetBubbleList())
            if (b && b->subID == 51) return b.get();
        return nullptr;
    }
    static std::string TextOf(const ObjectRef& label) { return HudWidgets::GetText(label.get()); }
};
