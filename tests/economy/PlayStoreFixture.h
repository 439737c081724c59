#pragma once
#include "economy/StoreFixture.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBottle.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/LanternKinds.h"
#include "platform/ui/Image.h"

class FakeTutorial : public Behaviour<FakeTutorial, ITutorialController> {};

/// Four lanterns reduced to their water images, by tap type.
class FakeBottles : public Behaviour<FakeBottles, IBottle> {
public:
    Ref<Image> water[5];
    Image* Water(int type) const override { return type >= 1 && type <= 4 ? water[type].get() : nullptr; }
};

/// The store over a play that was not started: the controller, its game manager (a quarter
/// lantern fill per event, two kits to save), a tutorial and the lanterns.
class PlayStoreFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->bombFill = manager->horzFill = manager->snakeFill = manager->fireFill = 0.25f;
        play = GameObject::Create("GameplayController")->AddComponent<GameplayController>();
        tutorial = GameObject::Create("Tutorial")->AddComponent<FakeTutorial>();
        bottles = GameObject::Create("Bottles")->AddComponent<FakeBottles>();
        for (int type = 1; type <= 4; ++type) {
            bottles->water[type] = GameObject::Create("Water")->AddComponent<Image>();
            bottles->water[type]->fillAmount = 0;
        }
        play->tutorial = tutorial;
        play->bottles = bottles;
        engine.Frame();
    }
    float Fill(int type) const { return bottles->water[type]->fillAmount; }

    GameManager* manager = nullptr;
    GameplayController* play = nullptr;
    FakeTutorial* tutorial = nullptr;
    FakeBottles* bottles = nullptr;
};
