/*
 * Answers each purchase with Unavailable before returning, skipping an empty callback.
 */
#include "economy/DesktopCoinPackStore.h"

void DesktopCoinPackStore::Purchase(int /*pack*/, Answer answer) {
    if (answer) answer(PurchaseOutcome::Unavailable);
}
