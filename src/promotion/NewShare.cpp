/*
 * Fills the share message and picture address at start; an unset picture setting leaves URLimg
 * empty.
 */
#include "promotion/NewShare.h"

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "promotion/ShareScreenshot.h"

void NewShare::Start() {
    mensaje = ShareScreenshot::StorePageLink();
    URLimg = Settings::GetString(kPictureSetting, "");
}

void NewShare::InitCallBack() { Log::Info("fb has been Initialized"); }
