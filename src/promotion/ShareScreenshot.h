#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class Picture;

/// The share controller of the invite menu. No social network is attached to this build: it
/// prepares its message and shares nothing.
class ShareScreenshot : public Behaviour<ShareScreenshot> {
public:
    Ref<Image> buttonShare;
    std::string mensaje;
    std::vector<std::string> perms{"public_profile", "email", "user_friends"};
    bool isProcessing = false;
    std::shared_ptr<const Picture> feedImage, lastResponseTexture;
    std::string lastResponse, ApiQuery;

    /// The game's own store page: the message every share would carry.
    static std::string StorePageLink();

    void Start() override;
    /// Switches the share button's image off; nothing is shared.
    void ButtonShare();
    /// Stops play while a social screen would cover the game.
    static void OnHideGame(bool isGameShown);
    void InitCallback() {}
};
