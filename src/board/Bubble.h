#pragma once
#include <functional>
#include <string>

#include "board/BoardGeometry.h"
#include "level/BubbleIds.h"
#include "board/BubbleList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class Animator;
class BoardHost;
class IBubbleBoard;
class Rigidbody2D;

/// The component of every bubble object: on the board, in flight and in the launcher. Holds the
/// identifier and what the bubble carries, its cell and links, the resolution's marks and the
/// visible parts copied from the catalogue.
class Bubble : public Behaviour<Bubble> {
public:
    /// The shared sizes, under the names the play uses (see BoardGeometry).
    static inline float& BUBBLE_RADIUS = BoardGeometry::BUBBLE_RADIUS;
    static inline float& BUBBLE_COLLIDE_RADIUS = BoardGeometry::BUBBLE_COLLIDE_RADIUS;
    static inline float& BUBBLE_SCALE = BoardGeometry::BUBBLE_SCALE;

    bool isVisited = false;
    bool isAddedToContainer = false;
    ObjectRef ShowingPart;
    ObjectRef AccessoryPart;
    ObjectRef firePart;
    ObjectRef vinePart;
    ObjectRef sunPart;
    ObjectRef waterPart;
    int ID = 0;
    int special = 0;
    int subID = BubbleSubtype::None;
    int dataValue = -1;
    int counterID = 0;
    int _positionX = -1;
    int _positionY = -1;
    Ref<Bubble> touchedBubble;
    int KillID = 0;
    int effectID = ElementCode::None;
    int FrostedState = 0;
    int Lock = LockValue::None;
    bool markedToKill = false;
    bool isInSpecialList = false;
    bool isBounced = false;
    bool isForceKill = false;
    BubbleList linkedBubbles;
    BubbleList linkedSpecialList;
    BubbleList ChainList;
    bool isMoving = false;
    Vector2 velocity;
    bool metWall = false;
    Ref<Bubble> rootDelay;
    int dieDelayCount = 0;

    /// Wall test during flight: (position, bubble) -> 0 free, 1 left, 2 right, 3 top, 4 out.
    using MotionDelegate = std::function<int(Vector3, Bubble*)>;

    Bubble() = default;
    Bubble(const Bubble& other);

    /// The play around the bubble (null outside a game).
    BoardHost* gameplayController() const;
    /// The board the bubble hangs on, or null.
    IBubbleBoard* board() const;
    /// The showing part's animation player, or null.
    Animator* anim() const;
    /// The bubble's 2D body, or null.
    Rigidbody2D* rigid() const;
    Transform* s_transform() const;

    bool IsBlured() const { return isBlured; }
    void SetBlured(bool blured) { isBlured = blured; }
    const MotionDelegate& GetMotionDelegate() const { return motionDelegate; }
    void SetMotionDelegate(MotionDelegate d) { motionDelegate = std::move(d); }
    GameObject* rainbowPart() const { return _rainbowPart.get(); }
    void SetRainbowPart(GameObject* part) { _rainbowPart = part; }
    GameObject* dragonPart() const { return _dragonPart.get(); }
    void SetDragonPart(GameObject* part) { _dragonPart = part; }
    const std::string& OrigSprite() const { return origSprite; }
    void SetOrigSprite(std::string name) { origSprite = std::move(name); }

    /// Gives the bubble its kind and builds its visible parts from the catalogue.
    void SetBubbleColor(int typeId, int special, bool animateTouch, int subID, int value);
    /// Adds the element bit of an element identifier (5 to 8) to effectID.
    void UpdateEffectID(int id);
    /// Dresses the bubble with the overlay of element identifier 5 to 8.
    void AttachFire2(int id);

    bool IsNormalID() const;
    bool IsABounce() const;
    bool IsSmoke() const;
    bool IsCannon() const;
    /// Kind tests that also set Lock from the piece's angle.
    bool IsChain();
    bool IsLock();

    /// Unlinks the bubble from its neighbours; a popped one thaws and opens them.
    void DisconnectBubble(bool isKilled);
    /// Turns a lock into its inner colour.
    void UnLock();
    /// Neutralises a bad bubble (identifier 999, see-through).
    void ResetBadBubble();
    /// A morph bubble takes another colour 0 to 3.
    void ChangeRandomColor();
    void HideAllPart();
    void SetPartVisible();
    void ActiveSunEffect();
    void ActiveSunFireEffect();

    Routine Defrost(int newID);
    Routine GetGift(Ref<Bubble> b);
    Routine UnLockChildren();
    Routine CreateKid(float delay);
    Routine ActiveDeath();
    /// The flight of a shot, one step per frame while isMoving.
    Routine Move();
    Routine tweenTo(Vector3 destination, float duration, Vector3 manipulate);
    Routine tweenToLocal(Vector3 destination, float duration, Vector3 manipulate);
    /// Stop every routine of the bubble and start the tween.
    void moveTo(Vector3 destination, float duration, Vector3 manipulate = {});
    void moveToLocal(Vector3 destination, float duration, Vector3 manipulate = {});

    /// Pops the bubble after its delay and awards its points.
    Routine Kill(Vector3 lowestPosition, int killLength);
    /// Lets the bubble fall and awards its points.
    Routine Drop(Vector3 lowestPostion, int dropLength);
    /// Shoots a leftover supply bubble up at the end of a won level.
    Routine ShootUp(int point);
    /// The points of this bubble, from the controller's run counters.
    int CalculatePoint(Vector3 lowestPosition, bool isUnlink, int count) const;

private:
    ObjectRef _rainbowPart;
    ObjectRef _dragonPart;
    bool isBlured = false;
    std::string origSprite;
    MotionDelegate motionDelegate;

    GameObject* MakePart(int id, int& replacedIndex, Transform* parent, Vector3 localPosition, bool unitScale);
    void BuildAccessory(int& replacedIndex);
    /// True when the subtype shows an accessory (kit, badboon, plus, lantern fill).
    bool CarriesAccessory() const;
    /// The part an unlocked lock or chain piece shows: the colour it held.
    GameObject* TakeInnerColour();
    void SetShowingPart(GameObject* part);
    static void ShowTrappedKit(GameObject* kit);
};
