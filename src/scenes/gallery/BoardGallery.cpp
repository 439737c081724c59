/*
 * Lays out one labelled sample of each listed bubble kind in a grid over a game background. Build
 * creates the stage and the catalogue first, then hands each identifier and a running slot number
 * to AddKind, which looks up the template, copies it into its cell and writes two labels below.
 * The position depends on the slot alone, so the order of the identifier table is the order on
 * screen.
 */
#include "scenes/gallery/BoardGallery.h"

#include <string>

#include "level/BubbleIds.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "gameplay/ColourBlindSymbols.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "scenes/gallery/GalleryStage.h"

namespace {

// One identifier per distinct template; the rotated variants of chains, locks and bumpers
// (the next two identifiers of each) show the same art turned by 60 degrees.
using namespace BubbleId;
// Entries fill the grid row by row, so inserting one shifts all that follow. The 34 kinds take
// seven rows, the last holding four.
constexpr int kKinds[] = {Blue,      Red,         Yellow,      Green,    DrawnPurple, Pink,         Fire,
                          Water,     Vine,        Sun,         Rainbow,  Metal,       Spike,        Frozen,
                          Death,     DragonEgg,   Cloud,       LanternDrain, GiftFirst, Smoke,      CannonFirst,
                          Morph,     ChainRow,    ChainEndRow, ChainEnd2Row, LockRow,   Lock2Row,     Lock3Row,
                          BumperRow, Bumper2Row,  Bumper3Row,  KitTemplate, BadboonTemplate, PlusTemplate};
constexpr int kColumns = 5;
constexpr float kColumnStep = 1.1f;
constexpr float kRowStep = 1.24f;
constexpr float kTopRow = 4.1f;
constexpr float kBubbleScale = 1.1f;

// Turns a template name into label text: "bubble_a_b" becomes "a b", and a name without the prefix
// keeps all its words.
std::string ShortName(const std::string& templateName) {
    const std::string prefix = "bubble_";
    std::string name =
        templateName.compare(0, prefix.size(), prefix) == 0 ? templateName.substr(prefix.size()) : templateName;
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// An identifier without a template is logged and its cell stays empty, since the caller has
// already counted the slot; the other kinds keep their places.
void AddKind(BubblePrefabManager& catalogue, int id, int slot) {
    int index = -1;
    GameObject* templ = catalogue.GetBubbleWithID(id, index);
    if (!templ) {
        Log::Error("board gallery: the catalogue has no template for " + std::to_string(id));
        return;
    }
    const int column = slot % kColumns, row = slot / kColumns;
    // Columns are centred on x = 0. Slot 0 lands at (-2.2, 4.1); slot 33, in column 3 of row 6, at
    // (1.1, -3.34).
    const Vector3 at{kColumnStep * (static_cast<float>(column) - (kColumns - 1) / 2.0f),
                     kTopRow - kRowStep * static_cast<float>(row), 0};
    GameObject* bubble = GameObject::Instantiate(templ, at);
    // The enlargement multiplies the copy's own scale, so templates of different sizes keep their
    // proportions.
    const Vector3 scale = bubble->transform().localScale;
    bubble->transform().localScale = {scale.x * kBubbleScale, scale.y * kBubbleScale, 1};
    // The kit template holds its trapped and freed looks; a board shows the trapped one.
    if (auto* rig = bubble->GetComponent<SkeletonAnimation>())
        if (GameObject* freed = rig->FindPart("free")) freed->SetActive(false);
    GalleryStage::AddWorldLabel(std::to_string(id), {at.x, at.y - 0.44f, 0}, 0.16f);
    GalleryStage::AddWorldLabel(ShortName(templ->name), {at.x, at.y - 0.62f, 0}, 0.14f);
}

}  // namespace

void BoardGallery::Register(SceneManager& scenes, int buildIndex) { scenes.Register(kScene, buildIndex, Build); }

void BoardGallery::Build() {
    GalleryStage::Build({480, 800});
    GalleryStage::AddWorldBackground("bg_game_2");
    auto* catalogue = GameObject::Create("BubblePrefabManager")->AddComponent<BubblePrefabManager>();
    // The gallery follows the symbols setting too, to show both looks of the colours.
    GameObject::Create("ColourBlindSymbols")->AddComponent<ColourBlindSymbols>();
    int slot = 0;
    for (int id : kKinds) AddKind(*catalogue, id, slot++);
}
