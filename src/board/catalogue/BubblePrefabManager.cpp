/*
 * Maps a bubble identifier to the template that draws it, through one switch over the catalogue's
 * fields. Awake publishes the catalogue in _instance and fills it if needed; the static calls go
 * through that pointer and answer null, "" or -1 while no catalogue is live. Lookups return the
 * shared template itself, not a copy, so a caller must copy it before changing anything for one
 * bubble. For the slanted pieces the angle is written into the template at lookup, so the copy has
 * to be taken before the next lookup of the same template.
 */
#include "board/catalogue/BubblePrefabManager.h"

#include "level/BubbleIds.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "level/GlobalData.h"
#include "level/TutorialArt.h"
#include "level/TutorialTexts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

void BubblePrefabManager::Awake() {
    _instance = this;
    // Only the normal list decides: with one entry in it the catalogue counts as assigned and its
    // other empty fields stay empty, while an empty list lets Build overwrite the other fields
    // too.
    if (NormalBubblePrefabs.empty()) BubbleTemplateFactory::Build(*this);
    if (TutorialList.empty()) TutorialList = TutorialArt::Names();
}

void BubblePrefabManager::OnDestroy() {
    // Another catalogue may have registered since, and its pointer must survive this one's end.
    if (_instance == this) _instance = nullptr;
}

GameObject* BubblePrefabManager::Rotated(const ObjectRef& templ, int angleSlot) {
    // The copy takes the template's own angle, so the piece shows along its line.
    static const float kAngles[] = {0, -60, 60};
    // The angle stays on the template until the next call, as all three directions share one
    // object. Slot 0 lies along the row, 1 is -60 degrees and 2 is 60, and angleSlot is not
    // range-checked.
    GameObject* obj = templ.get();
    if (obj) obj->transform().localRotation = kAngles[angleSlot];
    return obj;
}

// A bad index or an empty slot falls back to the first template, so with four templates index 5
// gives template 0. The result is null only if the list is empty or its first slot is.
GameObject* BubblePrefabManager::NormalOrFirst(int index) const {
    if (index >= 0 && index < static_cast<int>(NormalBubblePrefabs.size()) && NormalBubblePrefabs[index])
        return NormalBubblePrefabs[index].get();
    return NormalBubblePrefabs.empty() ? nullptr : NormalBubblePrefabs[0].get();
}

GameObject* BubblePrefabManager::Unknown(int id, int& index) const {
    // The upper bound is exclusive, hence Green + 1. Writing index tells the caller which colour
    // stands in for the unknown identifier.
    index = Random::Range(BubbleId::Blue, BubbleId::Green + 1);
    Log::Warning("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> " + std::to_string(id));
    return NormalOrFirst(index);
}

GameObject* BubblePrefabManager::GetBubbleWithID(int id, int& index) {
    auto special = [this](int slot) -> GameObject* {
        return slot < static_cast<int>(SpecialPrefabs.size()) ? SpecialPrefabs[slot].get() : nullptr;
    };
    // Returns a reference, so the empty one is static and outlives the call; Rotated then passes
    // its null on.
    auto bumper = [this](int slot) -> const ObjectRef& {
        static const ObjectRef none;
        return slot < static_cast<int>(BumperPrefabs.size()) ? BumperPrefabs[slot] : none;
    };
    using namespace BubbleId;
    switch (id) {
    // Here the identifier doubles as the index into NormalBubblePrefabs.
    case Blue: case Red: case Yellow: case Green: case DrawnPurple: return NormalOrFirst(id);
    case Fire: return firePrefab.get();
    case Water: return waterPrefab.get();
    case Vine: return leafPrefab.get();
    case Sun: return sunPrefab.get();
    case Rainbow: return rainbowPrefab.get();
    case Metal: return metalPrefab.get();
    case Spike: return spikePrefab.get();
    case Frozen: return icePrefab.get();
    // Slots 2 and 3 of SpecialPrefabs, death and cloud, follow the order in which
    // BubbleTemplateFactory::Build fills the list.
    case Death: return special(2);
    case DragonEgg: return dragonEgg.get();
    // The subtraction yields the angle slot, so the three identifiers must stay consecutive in the
    // order row, down, up.
    case ChainRow: case ChainDown60: case ChainUp60: return Rotated(chain16Prefab, id - ChainRow);
    case LockRow: case LockDown60: case LockUp60: return Rotated(lock19Prefab, id - LockRow);
    case BumperRow: return Rotated(bumper(0), 0);
    // The row piece has its own case, so just the two slanted identifiers must be adjacent: down
    // gives 0 + 1 = slot 1, up gives slot 2.
    case BumperDown60: case BumperUp60: return Rotated(bumper(0), id - BumperDown60 + 1);
    case Bumper2Row: return Rotated(bumper(1), 0);
    case Bumper2Down60: case Bumper2Up60: return Rotated(bumper(1), id - Bumper2Down60 + 1);
    case Morph: return Question.get();
    case RandomA: case RandomB: case RandomC: case CatalogueRandom: case RandomFirstSlot: case RandomFirstSlot + 1:
    // Each lookup draws anew and leaves index alone, so two calls with one identifier can return
    // different colours.
    case RandomFirstSlot + 2: return NormalOrFirst(GetRandomNormalBubble());
    case ChainEndRow: case ChainEndDown60: case ChainEndUp60: return Rotated(chain35Prefab, id - ChainEndRow);
    case ChainEnd2Row: case ChainEnd2Down60: case ChainEnd2Up60: return Rotated(chain38Prefab, id - ChainEnd2Row);
    case Bumper3Row: case Bumper3Down60: case Bumper3Up60: return Rotated(bumper(2), id - Bumper3Row);
    case Lock2Row: case Lock2Down60: case Lock2Up60: return Rotated(lock44Prefab, id - Lock2Row);
    case Lock3Row: case Lock3Down60: case Lock3Up60: return Rotated(lock47Prefab, id - Lock3Row);
    case Cloud: return special(3);
    case BubbleId::LanternDrain: return LanternDrain.get();  // the member of that name hides it
    case GiftFirst: case GiftFirst + 1: case GiftFirst + 2: case GiftLast: return giftPrefab.get();
    // Purple and pink have the normal templates after the four colours and the drawn purple.
    case Purple: return NormalOrFirst(4);
    case Pink: return NormalOrFirst(5);
    // Hidden and visible smoke share one template; this lookup does not tell them apart.
    case Smoke: case SmokeHidden: case SmallSmoke: case SmallSmokeHidden: return smokePrefab.get();
    case CannonFirst: case CannonFirst + 1: case CannonFirst + 2: case CannonFirst + 3: case CannonFirst + 4:
    case CannonLast: return cannonPrefab.get();
    case KitTemplate: return KidPrefab.get();
    case DragonEffectTemplate: return dragonEffect.get();
    case ScoreTextTemplate: return scoredTextPrefab.get();
    case BadboonTemplate: return DogPrefab.get();
    case PlusTemplate: return PlusPrefab.get();
    default: return Unknown(id, index);
    }
}

GameObject* BubblePrefabManager::GetPrefab(int id, int& index) {
    return _instance ? _instance->GetBubbleWithID(id, index) : nullptr;
}

void BubblePrefabManager::ForEachTemplate(const std::function<void(ObjectRef&)>& f) {
    for (std::vector<ObjectRef>* list : {&NormalBubblePrefabs, &SpecialPrefabs, &BumperPrefabs})
        for (ObjectRef& r : *list) f(r);
    // A new template field must be added here as well, or a copied catalogue keeps its old
    // reference. Empty references are passed too, so f has to accept them.
    for (ObjectRef* r : {&firePrefab, &waterPrefab, &leafPrefab, &sunPrefab, &rainbowPrefab, &metalPrefab, &spikePrefab,
                         &icePrefab, &dragonEgg, &chain16Prefab, &chain35Prefab, &chain38Prefab, &lock19Prefab,
                         &lock44Prefab, &lock47Prefab, &Question, &LanternDrain, &giftPrefab, &smokePrefab,
                         &cannonPrefab, &KidPrefab, &DogPrefab, &PlusPrefab, &LanternFill, &dragonEffect,
                         &scoredTextPrefab, &giftExplosion, &face, &Particle, &RedParticle, &BlueParticle,
                         &GreenParticle, &YellowParticle})
        f(*r);
}

int BubblePrefabManager::GetRandomNormalBubble() const {
    // The upper bound is exclusive: level 210 draws from 0-3, and level 211 adds 4 (purple) and 5
    // (pink).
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
    // The first exact match wins, and -1 is no valid position, so callers must test for it before
    // indexing.
    return -1;
}

int BubblePrefabManager::GetIndexOf(const std::string& name) {
    return _instance ? _instance->IndexOf(name) : -1;
}
