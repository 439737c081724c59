#pragma once
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

/// A lantern with only the parts its animations move and an empty water image; returns its
/// animation player.
inline Animator* BareLantern(const std::string& name, Image*& water) {
    GameObject* lantern = GameObject::Create(name);
    GameObject* body = GameObject::Create("Body", &lantern->transform());
    body->AddComponent<Image>();
    for (const char* part : {"Glow", "Spark"}) GameObject::Create(part, &body->transform())->AddComponent<Image>();
    water = GameObject::Create("Water", &body->transform())->AddComponent<Image>();
    water->fillAmount = 0;
    return lantern->AddComponent<Animator>("lantern");
}
