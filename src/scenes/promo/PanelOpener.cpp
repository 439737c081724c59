/*
 * Waits in a routine until the client exists, has finished at least three requests and passes the
 * optional ready check, then calls open.
 */
#include "scenes/promo/PanelOpener.h"

#include <functional>

#include "promotion/QuorvelLib.h"

void PanelOpener::Start() { StartRoutine(OpenWhenAnswered(), "OpenWhenAnswered"); }

Routine PanelOpener::OpenWhenAnswered() {
    const std::function<bool()> answered = [this] {
        QuorvelLib* lib = QuorvelLib::quorvelLib;
        return lib && lib->requestsFinished >= 3 && (!ready || ready(*lib));
    };
    co_await WaitUntil(answered);
    if (open) open(*QuorvelLib::quorvelLib);
}
