#pragma once
#include <vector>

#include "platform/core/Component.h"

class GameObject;
class Image;
class Transform;

/// The three stars over the finish banner: lit for the stars the score has earned, dim for the
/// rest, and shown only while the banner is the win banner (the lose banner shares the object).
class WinBannerStars : public Behaviour<WinBannerStars> {
public:
    static constexpr const char* kWinSprite = "banner_win";
    static constexpr const char* kLitSprite = "star_big_on";
    static constexpr const char* kDimSprite = "star_big_off";

    /// Puts the stars under the banner at the places the banner's art leaves for them.
    static WinBannerStars* Build(Transform& banner);

    void Update() override;

private:
    GameObject* m_holder = nullptr;
    std::vector<Image*> m_stars;
};
