/*
 * Keeps the registered promotion client, falling back to an offline one.
 */
#include "economy/IStorePromotion.h"

#include "economy/OfflinePromotion.h"

namespace {

OfflinePromotion s_offline;
IStorePromotion* s_client = nullptr;

}  // namespace

IStorePromotion& IStorePromotion::Current() { return s_client ? *s_client : s_offline; }

void IStorePromotion::Register(IStorePromotion* client) { s_client = client; }

void IStorePromotion::Unregister(const IStorePromotion* client) {
    // A client that leaves after another has registered does not remove its successor.
    if (s_client == client) s_client = nullptr;
}
