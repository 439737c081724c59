#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promotion/PromotedApps.h"

class Button;
class RawImage;
class Text;

/// A row of the install-for-coins list: the app, its reward and the install button, which
/// pays once per app.
class InstallAppItem : public Behaviour<InstallAppItem> {
public:
    static constexpr float kIconWait = 0.5f;

    InstallItem iteminfo;
    Ref<RawImage> icon;
    Ref<Text> appname, description, coin;
    Ref<GameObject> Loading;
    Ref<Button> GetButton;
    bool isLoaded = false;

    void SetInfo(const InstallItem& item);
    void Start() override;
    void OnEnable() override;
    /// Opens the install link, marks the app and pays its coins (once); the button goes off.
    void InstallNow();

private:
    bool HasIcon() const;
    Routine LoadIcon();
};
