#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class Image;
class Text;

/// One level button of the map: its number, its best stars, and the locked look.
class SelectLevel : public Behaviour<SelectLevel> {
public:
    int ID = 1;
    Ref<Text> MapName;
    Ref<Image> StarContainer;
    /// Star pictures for 0 to 3 stars.
    std::string starOn[4];
    /// The button's own picture (the current-level or plain look is set on it) and its look
    /// while locked.
    Ref<Image> icon;
    std::string lockedSprite;

    /// Sets the button up for the level: number, clickable only when unlocked (level 1 always),
    /// stars shown and added to the star total when clickable; locked hides number and stars.
    void SetLevel(int id);
    /// A tap: ignored until the map has finished its lay-out, and at the end of a scroll that
    /// began on the button; else the tap sound, the button's effect, and Selected after 0.3 s.
    void Select();
    /// Remembers the level as the last visited (stored and flushed) and queues its play dialog.
    void Selected();
    /// True when the level can be played.
    static bool IsUnlocked(int id);
};
