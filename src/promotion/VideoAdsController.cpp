/*
 * Offers coins for a rewarded video and pays them when the provider calls back. StartVideo counts
 * a pending video; the callback takes it off and runs adFinished, which stores the coins, starts
 * the count-up of the texts and passes the new balance to the current store. All controllers share
 * one provider slot, which is never left null.
 */
#include "promotion/VideoAdsController.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "promotion/CoinCount.h"

namespace {

std::shared_ptr<IVideoProvider>& Slot() {
    static std::shared_ptr<IVideoProvider> provider = std::make_shared<NoVideoProvider>();
    return provider;
}

}  // namespace

void VideoAdsController::SetProvider(std::shared_ptr<IVideoProvider> provider) {
    // Null is replaced by the empty provider, which is what lets Provider dereference the slot
    // without a check.
    Slot() = provider ? std::move(provider) : std::make_shared<NoVideoProvider>();
}

IVideoProvider& VideoAdsController::Provider() { return *Slot(); }

int VideoAdsController::OfferedCoins() const { return Provider().Available() ? coinAddVL : 0; }

void VideoAdsController::StartVideo() {
    if (!Provider().Available()) {
        Log::Info("video: no rewarded video in this build");
        return;
    }
    // Raised before Play, so a provider that calls back at once still finds a pending video.
    ++m_pendingVideos;
    // A callback may come after the controller is destroyed; the ref then yields null, where a
    // captured this would dangle.
    Ref<VideoAdsController> self(this);
    Provider().Play([self] {
        if (VideoAdsController* c = self.get(); c && c->m_pendingVideos > 0) {
            --c->m_pendingVideos;
            c->adFinished();
        }
    });
}

void VideoAdsController::adFinished() {
    AddCoin(coinAddVL);
    CartController::ShowInCurrentStore(CoinManager::Balance());
}

void VideoAdsController::AddCoin(int coin) {
    // With 100 stored and 20 paid, the balance is 120 at once, while the texts show 100 and count
    // up from there.
    const int old = CoinManager::Balance();
    CoinManager::SetBalance(old + coin);
    for (const Ref<Text>& t : CoinText)
        if (Text* text = t.get()) text->text = std::to_string(old);
    StartRoutine(CoinCount::CountUp(old, coin), "VideoAddCoin");
}

void VideoAdsController::MinusCoin(int coin) { CoinManager::SetBalance(CoinManager::Balance() - coin); }
