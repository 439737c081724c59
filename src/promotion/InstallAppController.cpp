/*
 * Builds the reward rows from the library's InstallApp records, cloning the prefab and handing
 * each clone its record.
 */
#include "promotion/InstallAppController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "promotion/InstallAppItem.h"
#include "promotion/QuorvelLib.h"

void InstallAppController::OnEnable() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    RectTransform* list = ListParent.get();
    if (isLoaded || !lib || !list || !ItemPrefab.get()) return;
    for (const InstallItem& item : lib->InstallApp) {
        // Set even by a record that is then skipped; an empty list leaves it false, so the next
        // enable tries again.
        isLoaded = true;
        if (QuorvelLib::IsInstalled(item.installUrl) || item.coin <= 0) continue;
        GameObject* row = GameObject::Instantiate(ItemPrefab.get(), &list->gameObject()->transform());
        row->SetActive(true);
        // The offset counts the rows kept so far, so skipped apps leave no gap: the third row sits
        // at -192.
        if (auto* rect = row->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -kRowStep * static_cast<float>(rows.size())});
        if (InstallAppItem* info = row->GetComponent<InstallAppItem>()) {
            info->SetInfo(item);
            rows.emplace_back(info);
        }
    }
    list->SetAnchoredPosition({list->anchoredPosition().x, kListHeight});
}
