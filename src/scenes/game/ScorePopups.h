#pragma once
#include <string>
#include <vector>

#include "board/PointsDisplay.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

/// Floating score numbers: the points of one shot (every bubble popped or dropped by it) rise as
/// one number of digit sprites over where they were scored. Points that arrive within a short
/// gap of each other belong to one shot; the number appears once the gap has passed.
class ScorePopups : public Behaviour<ScorePopups>, public PointsDisplay {
public:
    static constexpr int kSortingOrder = 9;       // over the board's effects, under the HUD
    static constexpr float kGroupGap = 0.25f;     // seconds without points that end a shot's group
    static constexpr float kLife = 1.0f;          // seconds a number shows
    static constexpr float kRise = 0.7f;          // bubble sizes it rises in its life
    static constexpr float kDigitAdvance = 0.82f; // of a digit's width: the digits' art has margins

    /// The popups at the bubbles' size `artScale` (world scale of a bubble's art), kept within
    /// `halfWidth` of the middle so wide numbers at the walls stay on screen.
    static ScorePopups* Build(float artScale, float halfWidth);
    /// The digit sprites of a number, most significant first.
    static std::vector<std::string> DigitSprites(int number);

    void ShowPoints(Vector3 at, int points) override;
    void Update() override;
    void OnDestroy() override;

    /// The points gathered for the shot not yet shown.
    int pendingPoints() const { return m_pendingPoints; }
    /// The numbers shown so far.
    int numbersShown() const { return m_numbersShown; }
    /// The points of the last number shown (0 before any).
    int lastShownPoints() const { return m_lastShownPoints; }

private:
    struct Shown {
        ObjectRef number;
        float age = 0;
        Vector3 start;
    };
    float m_artScale = 1;
    float m_halfWidth = 3;
    int m_pendingPoints = 0;
    int m_pendingCount = 0;
    int m_numbersShown = 0;
    int m_lastShownPoints = 0;
    Vector3 m_pendingSum;
    float m_sinceLast = 0;
    std::vector<Shown> m_shown;

    void Flush();
    GameObject* MakeNumber(int points, Vector3 at) const;
    void Animate(Shown& s) const;
};
