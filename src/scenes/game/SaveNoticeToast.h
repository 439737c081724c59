#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

/// Tells the player that this run does not save the progress (a save file that can't be read,
/// or the save folder in use by another copy of the game): a small banner over the field, shown
/// for a few seconds when the scene starts and again after each save that was skipped. It never
/// takes a touch, so aiming goes on under it.
class SaveNoticeToast : public Behaviour<SaveNoticeToast> {
public:
    static constexpr float kShowSeconds = 6;

    /// The banner (hidden until a notice stands) and its line of reason.
    ObjectRef panel;
    Ref<Text> reason;

    /// Builds the banner on a canvas of its own, centred at (centerX, centerY) canvas pixels
    /// from the canvas centre.
    static SaveNoticeToast* Build(float centerX, float centerY);

    /// Reads both stores, so that every reason stands before the first frame of play.
    void Start() override;
    void Update() override;

private:
    float m_secondsLeft = 0;
    int m_skippedSeen = 0;

    void Show();
};
