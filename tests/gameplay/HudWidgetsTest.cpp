/*
 * Checks that the HUD helpers find the right component on canvas objects and on world objects, and
 * cope with objects that have neither.
 */
#include <gtest/gtest.h>

#include "gameplay/HudWidgets.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

TEST(HudWidgets, LabelsBarsAndFlagsOnCanvasesOrInTheWorld) {
    Log::SetEcho(false);
    Engine engine;
    GameObject* canvasLabel = GameObject::Create("score");
    canvasLabel->AddComponent<Text>();
    GameObject* worldLabel = GameObject::Create("counter");
    worldLabel->AddComponent<TextMesh>();
    GameObject* bare = GameObject::Create("bare");
    for (GameObject* label : {canvasLabel, worldLabel}) {
        HudWidgets::SetText(label, "1,250");
        EXPECT_EQ(HudWidgets::GetText(label), "1,250") << label->name;
    }
    // An object without a label and a null object are both passed over, and reading the bare one
    // gives an empty text.
    HudWidgets::SetText(bare, "x");
    HudWidgets::SetText(nullptr, "x");
    EXPECT_EQ(HudWidgets::GetText(bare), "");

    GameObject* bar = GameObject::Create("Starbar");
    Image* image = bar->AddComponent<Image>();
    HudWidgets::SetFill(bar, 0.4f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.4f);
    // The image carries the fill, so the bar itself must not be stretched as well.
    EXPECT_EQ(bar->transform().localScale.x, 1);

    GameObject* flag = GameObject::Create("flag");
    // The height of 30 is there to show that setting x leaves y alone.
    RectTransform::Of(flag)->SetAnchoredPosition({10, 30});
    HudWidgets::SetAnchoredX(flag, -25);
    EXPECT_FLOAT_EQ(HudWidgets::GetAnchoredX(flag), -25);
    EXPECT_FLOAT_EQ(flag->GetComponent<RectTransform>()->anchoredPosition().y, 30);
    // Without a RectTransform the value goes to the local x position.
    HudWidgets::SetAnchoredX(bare, 50);
    EXPECT_FLOAT_EQ(bare->transform().localPosition.x, 50);
}

}  // namespace
