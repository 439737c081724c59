/*
 * Builds popups filled with sample contents. Each builder passes the transform it is given to the
 * popup's own Build, then writes the texts, stars or icons worth showing; several popups are left
 * just as built. The table kKinds pairs every builder with a name. Kinds hands out that table and
 * Find searches it, so a caller can walk through all the popups or ask for one by name.
 */
#include "scenes/gallery/PopupSamples.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/audio/CustomToggle.h"
#include "scenes/popups/BuyCoinsPopup.h"
#include "scenes/popups/BuyItemPopup.h"
#include "scenes/popups/ConfirmPopup.h"
#include "scenes/popups/ExtraBubblesPopup.h"
#include "scenes/popups/FreeCoinsPopup.h"
#include "scenes/popups/InvitePopup.h"
#include "scenes/popups/LosePopup.h"
#include "scenes/popups/NotEnoughCoinsPopup.h"
#include "scenes/popups/PausePopup.h"
#include "scenes/popups/PlayDialogPopup.h"
#include "scenes/popups/RatePopup.h"
#include "scenes/popups/SettingsPopup.h"
#include "scenes/popups/StorePopup.h"
#include "scenes/popups/WinPopup.h"

namespace {

// One figure for each coins text filled in here, so the samples agree with each other.
const char* const kBalance = "135";
// The two booster descriptions the map has words for.
const char* const kSuperAimDesc = "Extends your aim, which gives you expert accuracy";
const char* const kSuperSwapDesc = "Lets you see an extra bubble in your queue";

// Switches on the first `count` stars and switches off the rest: a count of 2 shows stars 0 and 1
// and hides star 2. The array reference fixes the size at three, so a popup with another number of
// stars does not compile.
void Light(Image* const (&stars)[3], int count) {
    for (int i = 0; i < 3; ++i) stars[i]->gameObject()->SetActive(i < count);
}

void Pause(Transform* at) { PausePopup::Build(at); }

void Settings(Transform* at) {
    SettingsPopup popup = SettingsPopup::Build(at);
    popup.music->SetToggle(false);  // one of each look
}

void Win(Transform* at) {
    WinPopup popup = WinPopup::Build(at);
    Light(popup.stars, 3);
    popup.score->text = "12,480";
    popup.coins->text = kBalance;
}

void Lose(Transform* at) { LosePopup::Build(at).coins->text = kBalance; }
void Rate(Transform* at) { RatePopup::Build(at); }
void Invite(Transform* at) { InvitePopup::Build(at); }

void Store(Transform* at) {
    StorePopup popup = StorePopup::Build(at);
    popup.coins->text = kBalance;
    const char* const counts[] = {"x2", "x0", "x5", "x1", "x0", "x3", "x0"};
    // The loop is bounded by kBoosterCount and not by the array, so `counts` must hold at least
    // that many entries.
    for (int i = 0; i < StoreItemArt::kBoosterCount; ++i) popup.rows[i].count->text = counts[i];
}

void NotEnough(Transform* at) { NotEnoughCoinsPopup::Build(at); }
void BuyCoins(Transform* at) { BuyCoinsPopup::Build(at); }
void FreeCoins(Transform* at) { FreeCoinsPopup::Build(at); }
void ExtraBubbles(Transform* at) { ExtraBubblesPopup::Build(at).coins->text = kBalance; }
void Confirm(Transform* at) { ConfirmPopup::Build(at); }

void BuyItem(Transform* at) {
    BuyItemPopup popup = BuyItemPopup::Build(at);
    // Title, icon and price are looked up by index 1, but the description is a fixed text: showing
    // another item means changing it as well.
    popup.frame.title->text = StoreItemArt::Name(1);
    popup.icon->SetSpriteName(StoreItemArt::Icon(1));
    popup.desc->text = kSuperAimDesc;
    popup.price->text = std::to_string(StoreItemArt::Price(1));
}

void PlayDialog(Transform* at) {
    PlayDialogPopup popup = PlayDialogPopup::Build(at);
    popup.level->text = "Level 12";
    Light(popup.stars, 2);
    // The item numbers must agree with the descriptions set beside them: 1 goes with super aim, as
    // in BuyItem, and 2 with super swap.
    PlayDialogPopup::ShowItem(popup.offers[0], 1);
    popup.offers[0].desc->text = kSuperAimDesc;
    PlayDialogPopup::ShowItem(popup.offers[1], 2);
    popup.offers[1].desc->text = kSuperSwapDesc;
    popup.coins->text = kBalance;
}

// The order here is the order callers see. Names must be unique, as Find stops at the first match.
constexpr PopupSamples::Kind kKinds[] = {
    {"Pause", Pause},         {"Settings", Settings},     {"Win", Win},
    {"Lose", Lose},           {"Rate", Rate},             {"Invite", Invite},
    {"Store", Store},         {"NotEnoughCoins", NotEnough}, {"BuyCoins", BuyCoins},
    {"FreeCoins", FreeCoins}, {"ExtraBubbles", ExtraBubbles}, {"Confirm", Confirm},
    {"BuyItem", BuyItem},     {"PlayDialog", PlayDialog},
};

}  // namespace

const PopupSamples::Kind* PopupSamples::Kinds(int& count) {
    // The count comes from the table's own size, so a new row reaches Kinds and Find with no other
    // edit.
    count = static_cast<int>(sizeof(kKinds) / sizeof(kKinds[0]));
    return kKinds;
}

// The match is exact, case included: "Win" finds its builder and "win" gives null, so check the
// result before calling it.
PopupSamples::Builder PopupSamples::Find(const std::string& name) {
    int count = 0;
    const Kind* kinds = Kinds(count);
    for (int i = 0; i < count; ++i)
        if (name == kinds[i].name) return kinds[i].build;
    return nullptr;
}
