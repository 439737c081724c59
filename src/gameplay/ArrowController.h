#pragma once
#include <string>
#include <vector>

#include "gameplay/ArrowTrace.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class GameplayController;
class SpriteRenderer;

/// The dotted aim guide: a line of dots along the arrow's rotation that stops at the first
/// bubble, continues mirrored from a side wall, and turns at a bumper, publishing that turn for
/// the next shot.
class ArrowController : public Behaviour<ArrowController> {
public:
    int lengthNormal = 30;
    int lengthExtend = 20;
    int LimitLevel = 10;
    ObjectRef DotObject;
    /// Dot sprite names by colour index 0 to 6.
    std::vector<std::string> colorPack;
    std::vector<Ref<SpriteRenderer>> ArrowParts;
    std::vector<Ref<SpriteRenderer>> extenderParts;
    Ref<GameplayController> gameplayController;
    ObjectRef extender, partsContainer, startPoint;
    int currentID = -1;
    bool stopped = false;
    int needExtend = 0;
    float bounceY = 0;

    /// The deflection point of the next shot (zero when none) and the direction after it.
    static inline Vector3 punchPosition{};
    static inline float anglee = 0;

    /// Places itself at the start point.
    void Awake() override;

    /// Builds the dots of the line and of the extension (once per level).
    void CreateDots();
    /// Redraws along the arrow's rotation; powerUp shows the whole wall extension.
    void UpdateArrow(bool powerUp);
    /// Tests one dot position against the board and the walls.
    ArrowTrace::CheckPos CheckDirection(Vector3 position, float angle);
    /// Colours every dot for a bubble identifier and its elemental effect.
    void UpdateDotColor(int id, int effectID);
    /// Shows or hides the main line.
    void SetHighlightVisible(bool visible);
    /// Turns the arrow to a direction in degrees.
    void SetAngle(float angle);

    /// Colour index of the dots for an identifier and effect.
    static int DotColorIndex(int id, int effectID);

private:
    ArrowTrace MakeTrace() const;
    void PlaceExtension(const ArrowTrace& trace);
    /// The extension's dots as the trace shows them; the line's last dot goes when it would sit
    /// on the extension's first.
    void DrawExtension(const ArrowTrace& trace, bool powerUp);
    /// Hides the line's last shown dot when it lies within a dot spacing of that point.
    void HideLineDotUnder(Vector2 first);
    static std::vector<Vector2> Positions(const std::vector<Ref<SpriteRenderer>>& dots);
    static void Apply(const std::vector<Ref<SpriteRenderer>>& dots, const std::vector<bool>& shown);
};
