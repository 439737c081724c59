/*
 * Builds and runs the banner that says progress is not being saved. Build assembles it hidden,
 * Start shows it if a notice is already active, and Update shows it again whenever the count of
 * skipped saves changes, then counts down and hides it.
 */
#include "scenes/game/SaveNoticeToast.h"

#include "gameplay/ProgressStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/SaveNotice.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameSceneMenus.h"
#include "scenes/popups/PopupParts.h"

namespace {

constexpr Vector2 kSize{420, 66};

}  // namespace

SaveNoticeToast* SaveNoticeToast::Build(float centerX, float centerY) {
    // A canvas of its own above the menus' dim, so the notice stays readable over a win.
    GameObject* root = GameObject::Create("SaveNoticeCanvas");
    root->AddComponent<Canvas>()->sortingOrder = GameSceneMenus::kCanvasOrder + 1;
    GameObject* holder = GameObject::Create("SaveNotice", &root->transform());
    RectTransform::Of(holder)->SetAnchoredPosition({centerX, centerY});
    // The component sits on the holder while only the child panel is switched off, so Update keeps
    // running and can bring the banner back.
    auto* toast = holder->AddComponent<SaveNoticeToast>();
    Image* back = PopupParts::Picture("Panel", &holder->transform(), "panel_popup", {0, 0}, kSize, true);
    back->raycastTarget = false;
    Transform* face = &back->gameObject()->transform();
    PopupParts::BoldLabel("Headline", face, SaveNotice::kHeadline, {0, 13}, {kSize.x - 40, 28}, 24);
    Text* reason = PopupParts::Label("Reason", face, "", {0, -15}, {kSize.x - 40, 22}, 18);
    toast->panel = back->gameObject();
    toast->reason = reason;
    back->gameObject()->SetActive(false);
    return toast;
}

// Both results are dropped: the calls are there to touch the stores before the notice is read. The
// count is taken afterwards, so saves skipped up to here don't trigger a second showing in Update.
void SaveNoticeToast::Start() {
    ProgressStore::Shared();
    Settings::HasKey("coin");
    m_skippedSeen = SaveNotice::SkippedSaves();
    if (SaveNotice::Active()) Show();
}

void SaveNoticeToast::Update() {
    if (SaveNotice::SkippedSaves() != m_skippedSeen) {
        m_skippedSeen = SaveNotice::SkippedSaves();
        if (SaveNotice::Active()) Show();
    }
    // Zero or less means the banner is down, so the hiding below happens once per showing.
    if (m_secondsLeft <= 0) return;
    m_secondsLeft -= Time::deltaTime();
    if (m_secondsLeft <= 0 && panel) panel->SetActive(false);
}

void SaveNoticeToast::Show() {
    if (reason) reason->text = SaveNotice::Reason();
    if (panel) panel->SetActive(true);
    // A skip during a showing restarts the full time instead of adding to it.
    m_secondsLeft = kShowSeconds;
}
