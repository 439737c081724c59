#pragma once
#include <string>

#include "platform/core/Component.h"

/// The second share controller: the message, caption and picture a share would send. No
/// social network is attached, so nothing is sent.
class NewShare : public Behaviour<NewShare> {
public:
    std::string mensaje, caption, description, URLimg;
    /// The stored setting that names the share picture's address.
    static constexpr const char* kPictureSetting = "sharePictureUrl";

    void Start() override;
    void InitCallBack();
    void LoginAndShare() {}
};
