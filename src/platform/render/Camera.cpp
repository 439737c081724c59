/*
 * Keeps the enabled cameras in the order they were enabled, the newest last, and converts points
 * between world, viewport and screen space. The screen conversions go through the viewport ones,
 * and z passes through each unchanged.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace {
std::vector<Camera*> g_cameras;
void Forget(Camera* c) { g_cameras.erase(std::remove(g_cameras.begin(), g_cameras.end(), c), g_cameras.end()); }
}  // namespace

Camera* Camera::main() { return g_cameras.empty() ? nullptr : g_cameras.back(); }

void Camera::OnEnable() {
    // Removing it first keeps a camera in the list once, and moves one enabled again to the end,
    // where main() looks.
    Forget(this);
    g_cameras.push_back(this);
}
void Camera::OnDisable() { Forget(this); }
void Camera::OnDestroy() { Forget(this); }

float Camera::halfWidth() const {
    return orthographicSize * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::unitsPerPixel() const { return 2 * orthographicSize / static_cast<float>(Screen::height()); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform()->position();
    // Viewport 0..1 becomes -1..1 around the centre: x = 0.75 with a half width of 8 lies 4 units
    // right of the camera.
    return {c.x + (v.x * 2 - 1) * halfWidth(), c.y + (v.y * 2 - 1) * orthographicSize, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Vector3 c = transform()->position();
    return {((w.x - c.x) / halfWidth() + 1) / 2, ((w.y - c.y) / orthographicSize + 1) / 2, w.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint({s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Vector3 v = WorldToViewportPoint(w);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), w.z};
}
