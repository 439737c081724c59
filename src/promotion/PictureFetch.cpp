/*
 * Downloads one picture under the size cap, decodes it and leaves the outcome in a result shared
 * with the caller.
 */
#include "promotion/PictureFetch.h"

#include "platform/core/Log.h"
#include "platform/net/WebClient.h"
#include "platform/render/Picture.h"
#include "promotion/PromotionLimits.h"

Routine PictureFetch::Load(std::string url, std::shared_ptr<PictureResult> out) {
    auto call = WebClient::Start(PromotionLimits::Request(WebRequest::Method::Get, url, PromotionLimits::pictureBytes));
    co_await call->Done();
    const WebResponse& response = call->response();
    if (!response.ok) {
        out->error = response.error;
    } else {
        out->picture = Picture::Decode(response.body, out->error);
        if (!out->picture) Log::Warning("picture skipped: " + url + ": " + out->error);
    }
    // Set last on both paths, so whoever sees it finds the picture or the error already in place.
    out->done = true;
}
