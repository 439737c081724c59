/*
 * Fills one row from an InstallItem, fetches its icon and handles its install button. Icons are
 * shared through the library's IconInstallAppList, indexed by the item's id: a row looks there
 * before fetching and stores there what it fetched. SetInfo supplies the record that the other
 * steps work on.
 */
#include "promotion/InstallAppItem.h"

#include "platform/app/Links.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "promotion/PictureAddress.h"
#include "promotion/PictureFetch.h"
#include "promotion/QuorvelLib.h"

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

}  // namespace

// A negative id would turn into a huge index and fail the range check, so it counts as having no
// icon.
bool InstallAppItem::HasIcon() const {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    const size_t id = static_cast<size_t>(iteminfo.id);
    return lib && id < lib->IconInstallAppList.size() && lib->IconInstallAppList[id];
}

void InstallAppItem::SetInfo(const InstallItem& item) {
    iteminfo = item;
    isLoaded = true;
    SetText(appname, item.name);
    SetText(description, item.description);
    SetText(coin, std::to_string(item.coin));
    if (!HasIcon()) {
        StartRoutine(LoadIcon(), "LoadIcon");
    } else {
        // HasIcon has just confirmed the library and the index, so both are used without another
        // check.
        if (RawImage* shown = icon.get()) shown->picture = QuorvelLib::quorvelLib->IconInstallAppList[static_cast<size_t>(item.id)];
        if (GameObject* spinner = Loading.get()) GameObject::Destroy(spinner);
    }
    if (Button* b = GetButton.get()) b->SetInteractable(!QuorvelLib::IsInstalled(item.installUrl));
}

void InstallAppItem::Start() {
    // Bound here, not in the template: a copied listener would still call the template's row.
    if (Button* b = GetButton.get()) b->onClick.AddListener([self = Ref<InstallAppItem>(this)] {
            if (InstallAppItem* row = self.get()) row->InstallNow();
        });
}

void InstallAppItem::OnEnable() {
    // A row enabled before SetInfo has no record to load from; one enabled later starts the load
    // again if its icon is still missing.
    if (isLoaded && !HasIcon()) StartRoutine(LoadIcon(), "LoadIcon");
}

// A rejected address or a failed fetch ends the routine early, which leaves the spinner in place
// and the shared list unchanged.
Routine InstallAppItem::LoadIcon() {
    if (!PictureAddress::IconFetches(iteminfo.iconUrl)) co_return;
    auto result = std::make_shared<PictureResult>();
    co_await PictureFetch::Load(iteminfo.iconUrl, result);
    if (!result->picture) co_return;
    co_await Wait(kIconWait);
    if (RawImage* shown = icon.get()) shown->picture = result->picture;
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    const size_t id = static_cast<size_t>(iteminfo.id);
    if (lib && id < lib->IconInstallAppList.size()) lib->IconInstallAppList[id] = result->picture;
    if (GameObject* spinner = Loading.get()) GameObject::Destroy(spinner);
}

// Without the library the tap does nothing, since opening, paying and reporting go through it.
void InstallAppItem::InstallNow() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    if (!lib) return;
    // A link that is refused leads nowhere to install: nothing is paid for it.
    if (!Links::Allowed(iteminfo.installUrl)) {
        lib->OpenURL(iteminfo.installUrl);
        return;
    }
    lib->OpenURL(iteminfo.installUrl);
    if (Button* b = GetButton.get()) b->SetInteractable(false);
    lib->PayInstall(iteminfo);
    lib->SendEvent("More App Click", "More App", "Download");
}
