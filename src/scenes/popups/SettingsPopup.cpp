#include "scenes/popups/SettingsPopup.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSizeGroup.h"
#include "scenes/popups/PopupParts.h"

namespace {

constexpr float kRowPitch = 112;

CustomToggle* AddRow(Transform* at, const std::string& name, const std::string& text, const std::string& icon,
                     float y, TextSizeGroup& labels) {
    // The row art keeps a square slot in its left 104 px; the icon sits in it.
    PopupParts::Picture("Row" + name, at, "frame_item_row", {0, y}, {370, 92}, true);
    PopupParts::Picture(name + "Icon", at, icon, {-133, y + 2}, {52, 52})->color = PopupParts::kInk;
    Text* label = PopupParts::Label(name + "Label", at, text, {-24, y + 2}, {136, 76}, 30);
    label->alignment = TextAlignment::Left;
    labels.Add(label);
    return PopupParts::Switch(name + "Toggle", at, {116, y + 2});
}

}  // namespace

SettingsPopup SettingsPopup::Build(Transform* parent) {
    SettingsPopup popup;
    popup.frame = PopupFrame::Build(parent, "OptionMenu", "Settings", {420, 500}, true);
    popup.frame.ShowTitleArt("settings_title");
    Transform* at = popup.frame.content();
    const float top = 74;
    // One size for the three names, or the longest would shrink alone beside the others.
    auto* labels = at->gameObject()->AddComponent<TextSizeGroup>();
    popup.sound = AddRow(at, "Sound", "Sound", "icon_sound_on", top, *labels);
    popup.music = AddRow(at, "Music", "Music", "icon_music_on", top - kRowPitch, *labels);
    popup.colourBlind =
        AddRow(at, "ColourBlind", "Colour-blind symbols", "icon_colourblind", top - 2 * kRowPitch, *labels);
    return popup;
}
