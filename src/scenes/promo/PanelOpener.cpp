#include "scenes/promo/PanelOpener.h"

#include "promotion/QuorvelLib.h"

void PanelOpener::Start() { StartRoutine(OpenWhenAnswered(), "OpenWhenAnswered"); }

Routine PanelOpener::OpenWhenAnswered() {
    co_await WaitUntil([this] {
        QuorvelLib* lib = QuorvelLib::quorvelLib;
        return lib && lib->requestsFinished >= 3 && (!ready || ready(*lib));
    });
    if (open) open(*QuorvelLib::quorvelLib);
}
