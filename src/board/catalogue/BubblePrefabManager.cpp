#include "board/catalogue/BubblePrefabManager.h"

#include "board/catalogue/BubbleTemplateFactory.h"
#include "level/GlobalData.h"
#include "level/TutorialTexts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

void BubblePrefabManager::Awake() {
    _instance = this;
    if (NormalBubblePrefabs.empty()) BubbleTemplateFactory::Build(*this);
}

void BubblePrefabManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

GameObject* BubblePrefabManager::Rotated(const ObjectRef& templ, int angleSlot) {
    // The copy takes the template's own angle, so the piece shows along its line.
    static const float kAngles[] = {0, -60, 60};
    GameObject* obj = templ.get();
    if (obj) obj->transform().localRotation = kAngles[angleSlot];
    return obj;
}

GameObject* BubblePrefabManager::NormalOrFirst(int index) const {
    if (index >= 0 && index < static_cast<int>(NormalBubblePrefabs.size()) && NormalBubblePrefabs[index])
        return NormalBubblePrefabs[index].get();
    return NormalBubblePrefabs.empty() ? nullptr : NormalBubblePrefabs[0].get();
}

GameObject* BubblePrefabManager::Unknown(int id, int& index) const {
    index = Random::Range(0, 4);
    Log::Warning("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> " + std::to_string(id));
    return NormalOrFirst(index);
}

GameObject* BubblePrefabManager::GetBubbleWithID(int id, int& index) {
    auto special = [this](int slot) -> GameObject* {
        return slot < static_cast<int>(SpecialPrefabs.size()) ? SpecialPrefabs[slot].get() : nullptr;
    };
    auto bumper = [this](int slot) -> const ObjectRef& {
        static const ObjectRef none;
        return slot < static_cast<int>(BumperPrefabs.size()) ? BumperPrefabs[slot] : none;
    };
    switch (id) {
    case 0: case 1: case 2: case 3: case 4: return NormalOrFirst(id);
    case 5: return firePrefab.get();
    case 6: return waterPrefab.get();
    case 7: return leafPrefab.get();
    case 8: return sunPrefab.get();
    case 9: return rainbowPrefab.get();
    case 10: return metalPrefab.get();
    case 11: return spikePrefab.get();
    case 12: return icePrefab.get();
    case 13: return special(2);
    case 15: return dragonEgg.get();
    case 16: case 17: case 18: return Rotated(chain16Prefab, id - 16);
    case 19: case 20: case 21: return Rotated(lock19Prefab, id - 19);
    case 22: return Rotated(bumper(0), 0);
    case 29: case 30: return Rotated(bumper(0), id - 28);
    case 23: return Rotated(bumper(1), 0);
    case 33: case 34: return Rotated(bumper(1), id - 32);
    case 26: return Question.get();
    case 27: case 28: case 50: case 51: case 52: case 53: case 54: return NormalOrFirst(GetRandomNormalBubble());
    case 35: case 36: case 37: return Rotated(chain35Prefab, id - 35);
    case 38: case 39: case 40: return Rotated(chain38Prefab, id - 38);
    case 41: case 42: case 43: return Rotated(bumper(2), id - 41);
    case 44: case 45: case 46: return Rotated(lock44Prefab, id - 44);
    case 47: case 48: case 49: return Rotated(lock47Prefab, id - 47);
    case 63: return special(3);
    case 64: return LanternDrain.get();
    case 65: case 66: case 67: case 68: return giftPrefab.get();
    case 69: return NormalOrFirst(4);
    case 70: return NormalOrFirst(5);
    case 72: case 73: case 76: case 77: return smokePrefab.get();
    case 78: case 79: case 80: case 81: case 82: case 83: return cannonPrefab.get();
    case 100: return KidPrefab.get();
    case 156: return dragonEffect.get();
    case 157: return scoredTextPrefab.get();
    case 200: return DogPrefab.get();
    case 300: return PlusPrefab.get();
    default: return Unknown(id, index);
    }
}

GameObject* BubblePrefabManager::GetPrefab(int id, int& index) {
    return _instance ? _instance->GetBubbleWithID(id, index) : nullptr;
}

void BubblePrefabManager::ForEachTemplate(const std::function<void(ObjectRef&)>& f) {
    for (std::vector<ObjectRef>* list : {&NormalBubblePrefabs, &SpecialPrefabs, &BumperPrefabs})
        for (ObjectRef& r : *list) f(r);
    for (ObjectRef* r : {&firePrefab, &waterPrefab, &leafPrefab, &sunPrefab, &rainbowPrefab, &metalPrefab, &spikePrefab,
                         &icePrefab, &dragonEgg, &chain16Prefab, &chain35Prefab, &chain38Prefab, &lock19Prefab,
                         &lock44Prefab, &lock47Prefab, &Question, &LanternDrain, &giftPrefab, &smokePrefab,
                         &cannonPrefab, &KidPrefab, &DogPrefab, &PlusPrefab, &LanternFill, &dragonEffect,
                         &scoredTextPrefab, &giftExplosion, &face, &Particle, &RedParticle, &BlueParticle,
                         &GreenParticle, &YellowParticle})
        f(*r);
}

int BubblePrefabManager::GetRandomNormalBubble() const {
    return Random::Range(0, GlobalData::GetCurrentLevel() <= 210 ? 4 : 6);
}

std::string BubblePrefabManager::GetTutorialDesc(const std::string& name) const {
    return TutorialTexts::Find(name).value_or("");
}

std::string BubblePrefabManager::GetTutorialText(const std::string& name) {
    return _instance ? _instance->GetTutorialDesc(name) : std::string();
}

int BubblePrefabManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < TutorialList.size(); ++i)
        if (TutorialList[i] == name) return static_cast<int>(i);
    return -1;
}

int BubblePrefabManager::GetIndexOf(const std::string& name) {
    return _instance ? _instance->IndexOf(name) : -1;
}
