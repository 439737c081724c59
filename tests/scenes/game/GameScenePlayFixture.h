#pragma once
#include <string>

#include "board/IBubbleBoard.h"
#include "gameplay/HudWidgets.h"
#include "level/BubbleIds.h"
#include "platform/core/GameObject.h"
#include "scenes/game/GameSceneFixture.h"

/// Whole plays of a level through the scene, driven only by touches on the screen.
class GameScenePlayFixture : public GameSceneFixture {
protected:
    /// Plays frames until the menu shows; false after `seconds` of play without it.
    bool PlayUntilShown(const ObjectRef& menu, float seconds) {
        return engine.RunUntil([&menu] { return menu && menu->activeInHierarchy(); }, static_cast<int>(seconds * 60));
    }

    Bubble* KitBubble() const {
        for (const auto& b : *c->board()->GetBubbleList())
            if (b && b->subID == BubbleSubtype::Kit) return b.get();
        return nullptr;
    }
    static std::string TextOf(const ObjectRef& label) { return HudWidgets::GetText(label.get()); }
};
