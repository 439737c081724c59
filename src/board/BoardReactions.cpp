/*
 * Turns an opened gift into a random bubble described by the level's gift text, and neutralises
 * the bad bubbles that match a given identifier or subtype. The gift text nests three levels:
 * sections split by ':', entries split by ',' and fields split by '|'. ResetGiftBubble picks the
 * section from the gift's ID and hands it to GetRandomGiftBubble, which rebuilds the same Bubble
 * in place. Bad data is logged and leaves the gift as it was.
 */
#include "board/BoardReactions.h"

#include <sstream>
#include <vector>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
// Empty parts between separators are kept, but nothing follows a trailing separator: "5||" gives
// "5" and "", and empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

// The whole text must be a number. stoi alone would read "12x" as 12, so the used length is
// compared too, and its exceptions for non-numeric or oversized text become false.
bool ToInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

void BoardReactions::ResetGiftBubble(BubbleBoard& board, Bubble* root) {
    if (!root || !BubbleKinds::IsGift(root->ID)) return;
    const std::vector<std::string> sections = Split(board.mapData.gift, ':');
    // Sections follow the identifiers in order, so GiftFirst + 2 reads the third section.
    const auto section = static_cast<size_t>(root->ID - BubbleId::GiftFirst);
    if (section >= sections.size()) {
        Log::Error("BubbleBoard: gift " + std::to_string(root->ID) + " has no section in the gift database");
        return;
    }
    GetRandomGiftBubble(board, root, sections[section]);
}

void BoardReactions::GetRandomGiftBubble(BubbleBoard& board, Bubble* root, const std::string& giftDB) {
    struct Entry {
        int a;
        int b;
    };
    std::vector<Entry> kept;
    for (const std::string& text : Split(giftDB, ',')) {
        const std::vector<std::string> fields = Split(text, '|');
        Entry e{};
        if (fields.size() < 3 || !ToInt(fields[0], e.a) || !ToInt(fields[1], e.b)) {
            Log::Error("BubbleBoard: gift entry \"" + text + "\" is not A|B|flag");
            continue;
        }
        if (fields[2] != "0") kept.push_back(e);
    }
    if (kept.empty()) {
        Log::Error("BubbleBoard: gift section \"" + giftDB + "\" has no entry switched on");
        return;
    }
    Entry chosen = kept[static_cast<size_t>(Random::Range(0, static_cast<int>(kept.size())))];
    // A random identifier becomes a colour of its random slot, as when the level is built; as
    // itself it would only be drawn as some colour and never match.
    int& shown = chosen.b == -1 ? chosen.a : chosen.b;
    if (board.isRandomID(shown)) shown = board.GetRandomNormalBubble(shown);
    // With b at -1, a is the identifier of a bubble that carries nothing; otherwise b is the
    // identifier and a is the subtype it carries.
    if (chosen.b == -1) {
        if (BubbleKinds::IsElement(chosen.a)) root->transform()->localScale = {1, 1, 1};
        root->SetBubbleColor(chosen.a, 0, false, BubbleSubtype::None, -1);
        root->UpdateEffectID(chosen.a);
    } else {
        root->SetBubbleColor(chosen.b, 0, false, chosen.a, -1);
        // The level's kit target counts only the kits it places; this one must be freed too.
        if (chosen.a == BubbleSubtype::Kit)
            if (BoardHost* host = BoardHost::Current()) host->RaiseKitTarget();
    }
}

void BoardReactions::ResetBadBubbles(BubbleBoard& board, int typeID, int ID) {
    if (typeID != 0 && typeID != 1) return;
    const BubbleList bubbles = board._bubbleList;
    for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it) {
        Bubble* b = it->get();
        if (b && (typeID == 0 ? b->ID == ID : b->subID == ID)) b->ResetBadBubble();
    }
}
