#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gameplay/PlayServices.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

/// One menu of the game scene and the operations that open it.
struct MenuShot {
    const char* name;
    std::function<void(GameSceneController&)> open;
    ObjectRef GameSceneController::*menu;
};

const MenuShot kMenus[] = {
    {"pause", [](GameSceneController& s) { s.PauseGame(); }, &GameSceneController::PauseMenu},
    {"settings",
     [](GameSceneController& s) {
         s.PauseGame();
         s.OpenSetting();
     },
     &GameSceneController::OptionMenu},
    {"win", [](GameSceneController& s) { s.ShowWinMenu(); }, &GameSceneController::WinMenu},
    {"lose", [](GameSceneController& s) { s.ShowLoseMenu(); }, &GameSceneController::LoseMenu},
    {"rate", [](GameSceneController& s) { s.ShowRateMenu(nullptr); }, &GameSceneController::RateMenu},
    {"invite",
     [](GameSceneController& s) {
         s.ShowLoseMenu();
         s.ShowInviteMenu();
     },
     &GameSceneController::InviteMenu},
};

/// Every menu of the game scene on a phone and a tall phone, drawn whole with no missing sprite
/// and no label squeezed below a readable size (KR_SHOT_DIR keeps the pictures for a look).
using MenuParam = std::tuple<int, std::pair<int, int>>;
class GameSceneMenuPictures : public GameSceneFixture, public ::testing::WithParamInterface<MenuParam> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The social service's buttons show only with the service there.
        PlayServices::InviteFriends = [] {};
        PlayServices::ShareGame = [] {};
    }
};

std::string ShotName(const MenuParam& param) {
    const std::pair<int, int> size = std::get<1>(param);
    return std::string(kMenus[std::get<0>(param)].name) + "_" + std::to_string(size.first) + "x" +
           std::to_string(size.second);
}

TEST_P(GameSceneMenuPictures, EachMenuIsDrawnWhole) {
    constexpr float kReadable = 18;
    const MenuShot& shot = kMenus[std::get<0>(GetParam())];
    const auto [width, height] = std::get<1>(GetParam());
    Load(width, height);
    GameSceneController* scene = GameSceneController::instance;
    ASSERT_NE(scene, nullptr);
    shot.open(*scene);
    ASSERT_TRUE(UntilOpen(scene->*shot.menu, 3)) << shot.name;
    EXPECT_TRUE(scene->PopupBackground->activeInHierarchy()) << "the play is dimmed behind every menu";
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    std::vector<Text*> labels;
    (scene->*shot.menu)->GetComponentsInChildren(labels);
    for (Text* label : labels) {
        if (!label->isActiveAndEnabled()) continue;  // a title drawn as baked art keeps its label, unshown
        EXPECT_GE(label->shownFontSize(), kReadable) << label->gameObject()->name << ": " << label->text;
    }
    Keep("menu_" + ShotName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Menus, GameSceneMenuPictures,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kMenus))),
                                            ::testing::Values(std::pair{540, 960}, std::pair{1080, 2340})),
                         [](const ::testing::TestParamInfo<MenuParam>& info) { return ShotName(info.param); });

}  // namespace
