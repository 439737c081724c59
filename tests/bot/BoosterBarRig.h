#pragma once
#include <string>

#include "board/BubbleBoard.h"
#include "economy/CoinManager.h"
#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "powerups/BoosterManager.h"

/// The play's booster bar for the bot's tests: the scene's own when it has one, else seven
/// plain buttons in the place the scene keeps for the bar, wired as the scene wires a bar (a
/// completed tap on a button runs UseBooster with it) and set up as a level set-up sets it up.
class BoosterBarRig {
public:
    static BoosterManager* Use(GameplayController& c) {
        if (auto* own = dynamic_cast<BoosterManager*>(c.booster.get())) return own;
        GameObject* place = GameObject::Find("BoosterBarPlace");
        if (!place) return nullptr;
        auto* bar = place->AddComponent<BoosterManager>();
        bar->gamePlayController = &c;
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) AddButton(*bar, *place, item);
        c.booster = bar;
        bar->ShowBooster();
        // What the board reports while it builds the level, which it did before the bar came.
        bar->SetActiveAntiBooster(-1);
        if (const auto* board = dynamic_cast<const BubbleBoard*>(c.board()))
            for (const Ref<Bubble>& b : board->_bubbleList) {
                if (!b) continue;
                if (b->ID == BubbleId::Death || b->ID == BubbleId::LanternDrain) bar->SetActiveAntiBooster(b->ID);
                if (b->subID == BubbleSubtype::Badboon) bar->SetActiveAntiBooster(b->subID);
            }
        bar->SetInteractable(true);
        return bar;
    }

private:
    static void AddButton(BoosterManager& bar, GameObject& place, int item) {
        static const char* const kNames[] = {BoosterManager::RAINBOW_BUTTON,      BoosterManager::SUPERAIM_BUTTON,
                                             BoosterManager::SUPERSWAP_BUTTON,    BoosterManager::DRAGONEGG_BUTTON,
                                             BoosterManager::ANTI_BADBOON_BUTTON, BoosterManager::ANTI_DEATH_BUTTON,
                                             BoosterManager::ANTI_LATERNDRAIN_BUTTON};
        constexpr float kSize = 56;
        GameObject* obj = GameObject::Create(kNames[item], &place.transform());
        RectTransform* rect = RectTransform::Of(obj);
        rect->SetSize({kSize, kSize});
        rect->SetAnchoredPosition({(static_cast<float>(item) - 3) * (kSize + 4), 0});
        obj->AddComponent<Image>()->SetSpriteName("hud_pause_button");
        obj->AddComponent<Button>()->onClick.AddListener([manager = Ref<BoosterManager>(&bar), button = ObjectRef(obj)] {
            if (manager && button) manager->UseBooster(button.get());
        });
        static ObjectRef BoosterManager::*const kFields[] = {
            &BoosterManager::rainBow,     &BoosterManager::superAim,  &BoosterManager::superSwap,
            &BoosterManager::dragonBubble, &BoosterManager::antiBadboon, &BoosterManager::antiDeath,
            &BoosterManager::antiLaternDrain};
        bar.*kFields[item] = obj;
    }
};
