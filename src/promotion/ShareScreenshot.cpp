/*
 * Puts the store link into the message at start, disables the share button's image on a press, and
 * stops or resumes game time around a covering screen.
 */
#include "promotion/ShareScreenshot.h"

#include "economy/CartController.h"
#include "economy/IStorePromotion.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

std::string ShareScreenshot::StorePageLink() {
    return CartController::kAppStorePage + IStorePromotion::Current().packageName();
}

void ShareScreenshot::Start() { mensaje = StorePageLink(); }

void ShareScreenshot::ButtonShare() {
    if (Image* image = buttonShare.get()) image->SetEnabled(false);
}

// True sets the scale to 1 and false to 0; a different scale set earlier is overwritten, not
// restored.
void ShareScreenshot::OnHideGame(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
