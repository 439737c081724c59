#include "scenes/popups/SettingsPopup.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

namespace {

Toggle* AddRow(Transform* at, const std::string& name, const std::string& icon, float y) {
    // The row art keeps a square slot in its left 104 px; the icon sits in it.
    PopupParts::Picture("Row" + name, at, "frame_item_row", {0, y}, {370, 92}, true);
    PopupParts::Picture(name + "Icon", at, icon, {-133, y + 2}, {52, 52})->color = PopupParts::kInk;
    Text* label = PopupParts::Label(name + "Label", at, name, {-21, y + 2}, {120, 50}, 32);
    label->alignment = TextAlignment::Left;
    return PopupParts::Switch(name + "Toggle", at, {110, y + 2});
}

}  // namespace

SettingsPopup SettingsPopup::Build(Transform* parent) {
    SettingsPopup popup;
    popup.frame = PopupFrame::Build(parent, "OptionMenu", "Settings", {420, 390}, true);
    Transform* at = popup.frame.content();
    popup.sound = AddRow(at, "Sound", "icon_sound_on", 22);
    popup.music = AddRow(at, "Music", "icon_music_on", -98);
    return popup;
}
