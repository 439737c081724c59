#include "scenes/gallery/ThrowerGallery.h"

#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scenes/gallery/GalleryStage.h"
#include "scenes/gallery/PoseHold.h"

namespace {

struct Pose {
    const char* animation;
    const char* meaning;
    bool loop;
    float holdAt;  // seconds into a one-off move to freeze at; 0 lets it play
};

// The moment a throw lets go of the bubble, when its swing is widest.
constexpr float kRelease = 0.2f;

// Rows of three: 1 aims left, 2 up, 3 right. The defeat plays once and holds its last frame,
// as in play; the throws stop at their release.
constexpr Pose kPoses[] = {
    {"dung im1", "idle, left", true, 0},           {"dung im2", "idle, up", true, 0},
    {"dung im3", "idle, right", true, 0},          {"lolang1", "worried, left", true, 0},
    {"lolang2", "worried, up", true, 0},           {"lolang3", "worried, right", true, 0},
    {"nem1", "throw, left", false, kRelease},      {"nem2", "throw, up", false, kRelease},
    {"nem3", "throw, right", false, kRelease},     {"nem-lolang1", "worried throw, left", false, kRelease},
    {"nem-lolang2", "worried throw, up", false, kRelease}, {"nem-lolang3", "worried throw, right", false, kRelease},
    {"thua", "lost", false, 0},                    {"thang", "won", true, 0},
};
constexpr int kColumns = 3;
constexpr float kCellWidth = 1.85f;
constexpr float kCellHeight = 1.8f;
constexpr float kTopRowFeet = 3.45f;  // world y of the first row's feet
constexpr float kThrowerScale = 0.68f;

void AddPose(const Pose& pose, int index) {
    const int column = index % kColumns, row = index / kColumns;
    const float x = kCellWidth * (static_cast<float>(column) - (kColumns - 1) / 2.0f);
    const float feet = kTopRowFeet - kCellHeight * static_cast<float>(row);
    GameObject* thrower = GameObject::Create(std::string("Thrower ") + pose.animation);
    thrower->transform().localPosition = {x, feet, 0};
    thrower->transform().localScale = {kThrowerScale, kThrowerScale, 1};
    auto* rig = thrower->AddComponent<SkeletonAnimation>("thrower");
    rig->SetSortingOrder(10);
    rig->SetAnimation(pose.animation, pose.loop);
    if (pose.holdAt > 0) thrower->AddComponent<PoseHold>()->holdAt = pose.holdAt;
    GalleryStage::AddWorldLabel(pose.animation, {x, feet - 0.18f, 0}, 0.21f, Color::White());
    GalleryStage::AddWorldLabel(pose.meaning, {x, feet - 0.4f, 0}, 0.15f, Color(1, 0.93f, 0.6f, 1));
}

}  // namespace

void ThrowerGallery::Register(SceneManager& scenes, int buildIndex) { scenes.Register(kScene, buildIndex, Build); }

void ThrowerGallery::Build() {
    GalleryStage::Build({480, 800});
    GalleryStage::AddWorldBackground("bg_game_1");
    int index = 0;
    for (const Pose& pose : kPoses) AddPose(pose, index++);
}
