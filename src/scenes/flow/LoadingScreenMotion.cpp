/*
 * Moves the loading screen's spinner and clouds a little each frame. Start records where the
 * clouds rest, and Update computes their positions from those homes and the summed time, so no
 * drift builds up over a long load.
 */
#include "scenes/flow/LoadingScreenMotion.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kTwoPi = 6.2831853f;

float HomeX(GameObject* cloud) { return cloud ? RectTransform::Of(cloud)->anchoredPosition().x : 0; }
}  // namespace

void LoadingScreenMotion::Start() {
    m_leftHome = HomeX(cloudLeft.get());
    m_rightHome = HomeX(cloudRight.get());
}

void LoadingScreenMotion::Update() {
    m_elapsed += Time::deltaTime();
    if (GameObject* s = spinner.get()) s->transform().localRotation -= SPIN_SPEED * Time::deltaTime();
    // Both banks close in together and part again: the cloud curtain of the road between screens.
    const float in = CLOUD_TRAVEL * 0.5f * (1 - std::cos(kTwoPi * m_elapsed / CLOUD_PERIOD));
    // The shared offset is 0 at 0 s, 60 at 1.5 s and 0 again at 3 s; opposite signs make the banks
    // mirror each other.
    PlaceCloud(cloudLeft.get(), m_leftHome + in);
    PlaceCloud(cloudRight.get(), m_rightHome - in);
}

void LoadingScreenMotion::PlaceCloud(GameObject* cloud, float x) {
    if (!cloud) return;
    RectTransform* rect = RectTransform::Of(cloud);
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
