#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

/// The game scene's catalogue of bubble templates: answers, for any bubble identifier, which
/// template draws it. Also the lookup of tutorial texts and tutorial art names.
class BubblePrefabManager : public Behaviour<BubblePrefabManager> {
public:
    static inline BubblePrefabManager* _instance = nullptr;

    std::vector<ObjectRef> NormalBubblePrefabs;
    ObjectRef firePrefab, waterPrefab, leafPrefab, sunPrefab;
    ObjectRef rainbowPrefab;
    ObjectRef metalPrefab, spikePrefab, icePrefab;
    std::vector<ObjectRef> SpecialPrefabs;
    ObjectRef dragonEgg;
    ObjectRef chain16Prefab, chain35Prefab, chain38Prefab;
    ObjectRef lock19Prefab, lock44Prefab, lock47Prefab;
    std::vector<ObjectRef> BumperPrefabs;
    ObjectRef Question;
    ObjectRef LanternDrain;
    ObjectRef giftPrefab;
    ObjectRef smokePrefab;
    ObjectRef cannonPrefab;
    ObjectRef KidPrefab;
    ObjectRef DogPrefab;
    ObjectRef PlusPrefab;
    ObjectRef LanternFill;
    ObjectRef dragonEffect, scoredTextPrefab;
    ObjectRef giftExplosion, face, Particle;
    ObjectRef RedParticle, BlueParticle, GreenParticle, YellowParticle;
    /// Names of the tutorial art pieces, in the order the tutorial holds their objects.
    std::vector<std::string> TutorialList;

    BubblePrefabManager() = default;
    BubblePrefabManager(const BubblePrefabManager& other) = default;

    /// Registers the catalogue and, when no templates were assigned, builds the game's own.
    void Awake() override;
    void OnDestroy() override;

    /// The template for the identifier; index is written only when the identifier is unknown
    /// (then it is the normal colour drawn instead).
    GameObject* GetBubbleWithID(int id, int& index);
    /// GetBubbleWithID of the live catalogue; null when there is none.
    static GameObject* GetPrefab(int id, int& index);
    /// A random index into NormalBubblePrefabs: 0-3 up to level 210, 0-5 from level 211.
    int GetRandomNormalBubble() const;
    /// The text of the tutorial field of that name, or "" when there is none.
    std::string GetTutorialDesc(const std::string& name) const;
    static std::string GetTutorialText(const std::string& name);
    /// Calls f on every template reference the catalogue holds (lists included), so that a
    /// copy of the catalogue can point its fields at other templates.
    void ForEachTemplate(const std::function<void(ObjectRef&)>& f);
    /// Position of the name in TutorialList, or -1.
    int IndexOf(const std::string& name) const;
    static int GetIndexOf(const std::string& name);

private:
    GameObject* Rotated(const ObjectRef& templ, int angleSlot);
    GameObject* NormalOrFirst(int index) const;
    GameObject* Unknown(int id, int& index) const;
};
