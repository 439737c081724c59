/*
 * Registers one gallery scene for each promotion panel, so that every panel can be seen on its
 * own. A scene builds its stage, makes sure the client exists and then builds its panel. The
 * panels are not opened at once: each builder leaves an opener that waits for the client's answers
 * and then runs the opening step.
 */
#include "scenes/promo/PromotionGallery.h"

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "promotion/InstallAppController.h"
#include "promotion/LevelAdsController.h"
#include "promotion/MoreApp.h"
#include "promotion/QuorvelLib.h"
#include "promotion/SmartMoreAppsController.h"
#include "scenes/gallery/GalleryStage.h"
#include "scenes/promo/HouseAdView.h"
#include "scenes/promo/InstallAppPanel.h"
#include "scenes/promo/LevelAdPanel.h"
#include "scenes/promo/MoreAppPanel.h"
#include "scenes/promo/PanelOpener.h"
#include "scenes/promo/PromotionClient.h"
#include "scenes/promo/SmartMoreAppsPanel.h"

namespace {

// One gallery entry: the name follows kScenePrefix to form the scene's name, and build places the
// panel on the canvas.
struct Shown {
    const char* name;
    void (*build)(Canvas*);
};

// The opener gets an object of its own because the panels are built switched off, and waiting must
// not depend on them. Leaving ready out adds no condition beyond the client's finished requests.
void Open(std::function<void(QuorvelLib&)> open, std::function<bool(QuorvelLib&)> ready = {}) {
    PanelOpener* opener = GameObject::Create("Opener")->AddComponent<PanelOpener>();
    opener->open = std::move(open);
    opener->ready = std::move(ready);
}

void MoreApps(Canvas* canvas) {
    MoreApp* more = MoreAppPanel::Build(&canvas->gameObject()->transform());
    // The wait may last longer than the panel, so the callback holds a Ref and checks it before
    // use.
    Open([ref = Ref<MoreApp>(more)](QuorvelLib&) {
        if (MoreApp* m = ref.get()) m->ShowMoreApp();
    });
}

void Smart(Canvas* canvas) {
    SmartMoreAppsController* smart = SmartMoreAppsPanel::Build(&canvas->gameObject()->transform());
    // Keeps the panel's object and not the controller, since switching the object on is all that
    // opening takes here.
    Open([ref = Ref<GameObject>(smart->gameObject())](QuorvelLib&) {
        if (GameObject* panel = ref.get()) panel->SetActive(true);
    });
}

void Install(Canvas* canvas) {
    InstallAppController* list = InstallAppPanel::Build(&canvas->gameObject()->transform());
    Open([ref = Ref<GameObject>(list->gameObject())](QuorvelLib&) {
        if (GameObject* panel = ref.get()) panel->SetActive(true);
    });
}

void LevelAd(Canvas* canvas) {
    LevelAdsController* ads = LevelAdPanel::Build(&canvas->gameObject()->transform());
    // Opens the advertisement through the same method as the map button, without a press.
    Open([ref = Ref<LevelAdsController>(ads)](QuorvelLib&) {
        if (LevelAdsController* a = ref.get()) a->PopupLevelAds();
    });
}

void Banner(Canvas* canvas) {
    HouseAdView::Build(canvas);
    // Request and show are two openers because they wait for different things: this one for the
    // answers alone, the next also for the banner to be loaded.
    Open([](QuorvelLib& lib) { lib.RequestBanner(); });
    // Banners show by themselves in the game scene only; here it is shown once loaded.
    Open([](QuorvelLib& lib) { lib.ShowBanner(); }, [](QuorvelLib& lib) { return lib.ads.banner.loaded; });
}

void FullScreen(Canvas* canvas) {
    HouseAdView::Build(canvas);
    // Here the picture is the condition for both calls, so they can follow each other in one step,
    // the request first.
    Open(
        [](QuorvelLib& lib) {
            lib.RequestInterstitial();
            lib.ShowInterstitial();
        },
        [](QuorvelLib& lib) { return lib.FullSceenImage != nullptr; });
}

// The order here decides the scene numbers, so an entry put in the middle shifts those after it.
const Shown kShown[] = {{"MoreApps", MoreApps}, {"Smart", Smart},   {"Install", Install},
                        {"LevelAd", LevelAd},   {"Banner", Banner}, {"FullScreen", FullScreen}};

// The client is ensured before the panel is built, as a gallery scene may be the first of the run.
void Build(const Shown& shown) {
    Canvas* canvas = GalleryStage::Build({480, 800});
    GalleryStage::AddWorldBackground("bg_game_2");
    PromotionClient::Ensure();
    shown.build(canvas);
}

}  // namespace

int PromotionGallery::Register(SceneManager& scenes, int firstIndex) {
    // Numbers run on from firstIndex: with 20, MoreApps gets 20 and FullScreen 25, and 26 is
    // returned as the next free one. Each callback keeps a reference to its entry, which is valid
    // later because kShown lives as long as the program.
    for (const Shown& shown : kShown)
        scenes.Register(std::string(kScenePrefix) + shown.name, firstIndex++, [&shown] { Build(shown); });
    return firstIndex;
}

// Builds the names just as Register does and in the same order, so the name at position i belongs
// to scene firstIndex + i.
std::vector<std::string> PromotionGallery::Names() {
    std::vector<std::string> names;
    for (const Shown& shown : kShown) names.push_back(std::string(kScenePrefix) + shown.name);
    return names;
}
