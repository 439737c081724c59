/*
 * Turns the text of the server's answers into the client's records and copes with wrong data value
 * by value. The public readers parse through Read, which yields a null value instead of throwing,
 * then check the outer kind before they look up keys. Section picks out nested objects, while Text
 * and the two count helpers copy single values and leave a field as it was when its key is absent.
 * Text reports a wrong type through the shared g_notes pointer, so a reader that wants those
 * reports must hold a NotesScope while it copies.
 */
#include "promotion/Parse.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

const char* const kErrorCode = "ErrorCode";

// Where the parse of the moment notes what it skipped; set for one call by NotesScope.
std::string* g_notes = nullptr;

// The destructor sets the pointer to null, not to its former value, so scopes must not be nested,
// and the string must outlive the scope.
struct NotesScope {
    explicit NotesScope(std::string& notes) { g_notes = &notes; }
    ~NotesScope() { g_notes = nullptr; }
    NotesScope(const NotesScope&) = delete;
    NotesScope& operator=(const NotesScope&) = delete;
};

// Text that fails to parse comes back as a null value, just like the literal null. Callers
// therefore need no error path: their is_object or is_array test turns both away.
json Read(const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::exception&) {
        return json();
    }
}

/// The key's object when present, an object, and not an error report; else null (a section
/// present but refused is named in the notes, when kept).
const json* Section(const json& parent, const char* key, std::string* notes = nullptr) {
    auto it = parent.find(key);
    if (it == parent.end()) return nullptr;
    if (!it->is_object() || it->contains(kErrorCode)) {
        if (notes) *notes += std::string("skipped \"") + key + (it->is_object() ? "\" (ErrorCode); " : "\" (wrong type); ");
        return nullptr;
    }
    // Points into the parsed document, so it may be used only while that document lives.
    return &*it;
}

/// Copies the key's string into `field`; other types leave it. False when present and not text.
bool Text(const json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    // An absent key counts as success, so only a present value of the wrong type makes a caller
    // refuse an entry.
    if (it == object.end()) return true;
    if (!it->is_string()) {
        if (g_notes) *g_notes += std::string("\"") + key + "\" is not text; ";
        return false;
    }
    field = it->get<std::string>();
    return true;
}

/// A count written as text ("12"), as the server sends coins.
void TextCount(const json& object, const char* key, int& field) {
    auto it = object.find(key);
    // Only quoted counts are taken: "12" gives 12, while a bare 12 is not a string and sets the
    // field to 0. An absent key keeps the earlier value.
    if (it != object.end()) field = it->is_string() ? Parse::ToInt(it->get<std::string>()) : 0;
}

/// A count written as a number or as text; false when it is neither.
bool AnyCount(const json& object, const char* key, int& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        // Read as 64 bits first so that the range can be tested before narrowing: 3000000000
        // becomes 0 and still counts as a number.
        field = v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : 0;
        return true;
    }
    field = it->is_string() ? Parse::ToInt(it->get<std::string>()) : 0;
    // Only the type decides the result: the text "abc" gives 0 and true, while 1.5 or a list gives
    // 0 and false.
    return it->is_string();
}

// The commas keep all copies of a section under its one condition. The results of Text are ignored
// here, so one bad value does not stop its neighbours from being read.
void ReadShares(const json& doc, DataInfo& info, std::string& notes) {
    if (const json* s = Section(doc, "facebook_share", &notes)) {
        FacebookShare& f = info.facebook_share;
        Text(*s, "name", f.name), Text(*s, "caption", f.caption), Text(*s, "description", f.description);
        Text(*s, "link", f.link), Text(*s, "picture", f.picture);
    }
    if (const json* s = Section(doc, "twiter_share", &notes)) Text(*s, "message", info.twiter_share.message), Text(*s, "picture", info.twiter_share.picture);
    if (const json* s = Section(doc, "facebook_invite", &notes)) Text(*s, "message", info.facebook_invite.message);
    if (const json* s = Section(doc, "number_level_passed_to_rate", &notes)) Text(*s, "rate_condition", info.number_level_passed_to_rate.rate_condition);
    if (const json* s = Section(doc, "level_ad", &notes)) Text(*s, "url", info.levelAds.url), Text(*s, "image", info.levelAds.image);
}

void AddSmart(const json& entry, std::vector<SmartMoreApp>& into) {
    if (!entry.is_object() || entry.contains(kErrorCode)) return;
    SmartMoreApp app;
    Text(entry, "url", app.url), Text(entry, "image", app.image);
    // Added even when the url or image is missing; those texts are then empty.
    into.push_back(app);
}

void ReadSmart(const json& doc, std::vector<SmartMoreApp>& into, std::string& notes) {
    const json* s = Section(doc, "smart_more_app", &notes);
    if (!s) return;
    // Read before the list, so the big picture stands ahead of the smaller entries of the same
    // answer.
    if (auto big = s->find("big_ad"); big != s->end()) AddSmart(*big, into);
    if (auto more = s->find("more_app"); more != s->end() && more->is_array())
        for (const json& entry : *more) AddSmart(entry, into);
}

void ReadNetworks(const json& part, std::vector<AdShow>& into) {
    for (const char* name : {"admob", "facebook"}) {
        auto it = part.find(name);
        // A network takes part only with a whole number above zero; 0, a negative or a quoted
        // number leaves it out.
        if (it != part.end() && it->is_number_integer() && it->get<int64_t>() > 0) into.push_back(AdShow{name, it->get<int64_t>()});
    }
    // The lower index comes first: admob 2 and facebook 1 give facebook, then admob. The target
    // list must start empty, since the size test counts whatever it already holds.
    if (into.size() == 2)
        std::sort(into.begin(), into.end(), [](const AdShow& a, const AdShow& b) { return a.index < b.index; });
}

void ReadAdShow(const json& doc, FullScreenAnswer& answer, std::string& notes) {
    const json* adShow = Section(doc, "ad_show", &notes);
    if (!adShow) return;
    if (const json* banner = Section(*adShow, "banner", &notes)) ReadNetworks(*banner, answer.lstBanner);
    if (const json* full = Section(*adShow, "fullscreen", &notes)) ReadNetworks(*full, answer.lstFullScreen);
}

void ReadSocial(const json& doc, RewardInfo& reward, std::string& debug) {
    if (const json* s = Section(doc, "fb_login_coins")) {
        // The || stops at the first wrong type: if "coins" is neither number nor text, the coin is
        // set to 0 and the name keeps its earlier value.
        if (!AnyCount(*s, "coins", reward.fb_reward.coin) || !Text(*s, "name", reward.fb_reward.name))
            debug += "Free coin FB Login: wrong type of a value; ";
    }
    if (const json* s = Section(doc, "fb_share_coins")) {
        if (!AnyCount(*s, "coins", reward.fb_Share_reward.coin) || !AnyCount(*s, "times", reward.fb_Share_reward.time))
            debug += "Free coin FB Share: wrong type of a value; ";
    }
}

std::vector<InstallItem> ReadInstallApps(const json& doc) {
    std::vector<InstallItem> items;
    auto list = doc.find("install_apps");
    if (list == doc.end() || !list->is_array()) return items;
    for (const json& entry : *list) {
        // Refused entries use up no id: with three entries and the middle one refused, the ids are
        // 0 and 1, equal to the positions in the returned list.
        if (!entry.is_object() || entry.contains(kErrorCode)) continue;
        InstallItem item;
        // The icon slots of the client are indexed by id: it counts the items kept.
        item.id = static_cast<int>(items.size());
        Text(entry, "name", item.name), Text(entry, "icon", item.iconUrl), Text(entry, "url", item.installUrl);
        Text(entry, "description", item.description);
        TextCount(entry, "coin", item.coin);
        items.push_back(item);
    }
    return items;
}

}  // namespace

int Parse::ToInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: ec catches empty text, a leading space or "+" and overflow, while ptr
    // catches leftovers as in "12a". All of these give 0; "-3" gives -3.
    return ec == std::errc() && ptr == end ? value : 0;
}

std::string Parse::Problem(const std::string& text, bool array) {
    if (text.empty()) return "empty answer";
    const json doc = Read(text);
    // Read returns null for unparsable text, so an answer consisting of the word null is reported
    // the same way.
    if (doc.is_discarded() || doc.is_null()) return "not JSON";
    if (array ? !doc.is_array() : !doc.is_object()) return array ? "not a JSON array" : "not a JSON object";
    return "";
}

std::optional<FullScreenAnswer> Parse::GetFullScreen(const std::string& text, std::string& notes) {
    if (text.empty()) return std::nullopt;
    // Text now writes through g_notes to the same string the section readers receive as a
    // parameter, so both kinds of note end up together in reading order.
    NotesScope scope(notes);
    FullScreenAnswer answer;
    const json doc = Read(text);
    if (!doc.is_object()) return answer;
    Text(doc, "appUrl", answer.dataInfo.appUrl);
    Text(doc, "thumbnailUrl", answer.dataInfo.thumbnailUrl);
    ReadShares(doc, answer.dataInfo, notes);
    ReadSmart(doc, answer.smartMoreApps, notes);
    ReadAdShow(doc, answer, notes);
    return answer;
}

std::vector<MoreVo> Parse::GetMoreApp(const std::string& text, std::string& notes) {
    NotesScope scope(notes);
    const json doc = Read(text);
    std::vector<MoreVo> apps;
    if (!doc.is_array()) return apps;
    for (const json& entry : doc) {
        MoreVo app;
        // The chain stops at the first wrong type. Missing keys pass, so an empty object is
        // accepted as an app with empty texts.
        const bool ok = entry.is_object() && Text(entry, "appUrl", app.appUrl) && Text(entry, "title", app.title) &&
                        Text(entry, "description", app.description) && Text(entry, "thumbnailUrl", app.thumbnailUrl) &&
                        Text(entry, "star", app.star);
        if (!ok) {
            notes += "an app that is not an object of texts: the list is dropped; ";
            // Drops the apps already read as well; the list is taken whole or not at all.
            return {};
        }
        apps.push_back(app);
    }
    return apps;
}

std::vector<InstallItem> Parse::GetInstallApp(const std::string& text, RewardInfo& reward, std::string& debug) {
    if (text.empty()) return {};
    const json doc = Read(text);
    if (!doc.is_object()) return {};
    NotesScope scope(debug);
    // The rewards go straight into the caller's record, so a section or key the answer lacks keeps
    // the value it had.
    if (const json* s = Section(doc, "rating")) TextCount(*s, "coin", reward.rate_reward.coin), Text(*s, "url", reward.rate_reward.url);
    if (const json* s = Section(doc, "watch_video")) TextCount(*s, "coin", reward.video_reward.coin);
    ReadSocial(doc, reward, debug);
    // Tested after the rewards on purpose of order: an answer marked with an error still fills the
    // rewards it carries, and only the install list is withheld.
    if (doc.contains(kErrorCode)) return {};
    return ReadInstallApps(doc);
}

std::string Parse::GetRateUrl(const std::string& text) {
    const json doc = Read(text);
    std::string url;
    // No NotesScope is held here, so a "url" of the wrong type gives "" without a note.
    if (doc.is_object()) Text(doc, "url", url);
    return url;
}
