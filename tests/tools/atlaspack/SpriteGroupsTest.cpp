/*
 * Checks how a JSON table assigns sprite files to groups, and that the layout then keeps those
 * groups on separate pages. The first tests write tables to a temporary folder, read them and ask
 * for the group of full file paths. The last one sets the groups on the items directly, without a
 * table.
 */
#include "atlaspack/SpriteGroups.h"

#include <gtest/gtest.h>

#include "atlaspack/AtlasLayout.h"
#include "support/ScopedTempDir.h"

namespace {

TEST(SpriteGroups, TheLongestFolderOrPatternThatHoldsAFileDecides) {
    ScopedTempDir dir;
    // The table's entries are relative to the folder that holds it, here "art", while files are
    // asked for by full path.
    const std::string table = dir.Write("art/groups.json", R"({
        "game": ["board", "play"],
        "ui": ["ui", "play/boosters/icon_*.svg"],
        "flow": ["home/spinner.svg"],
        "home": ["home"]})");
    std::string error;
    const auto groups = SpriteGroups::Read(table, error);
    ASSERT_TRUE(groups) << error;
    struct Case {
        const char* file;
        const char* group;  // null: in no group
    };
    // "play/boosters/icon_rainbow.svg" matches both "play" and the longer icon pattern, so it goes
    // to "ui", though "game" comes first in the table. "home/spinner_big.svg" shows that a file
    // entry must match the whole name and not just its start.
    const Case cases[] = {
        {"board/bubble.svg", "game"},
        {"play/hud/plate.svg", "game"},
        {"play/boosters/icon_rainbow.svg", "ui"},
        {"play/boosters/bar.svg", "game"},
        {"home/spinner.svg", "flow"},
        {"home/spinner_big.svg", "home"},
        {"ui/button.svg", "ui"},
        {"boardgames/x.svg", nullptr},  // whole path parts only
        {"effects/burst.svg", nullptr},
    };
    for (const Case& c : cases) {
        const auto group = groups->Of(dir.path() + "/art/" + c.file);
        if (c.group) EXPECT_EQ(group.value_or("(none)"), c.group) << c.file;
        else EXPECT_FALSE(group) << c.file << " went to " << *group;
    }
}

TEST(SpriteGroups, ATableThatIsNotAnObjectOfFolderListsIsRefused) {
    ScopedTempDir dir;
    // In turn: not an object, a string in place of a list, a number in the list, an empty group
    // name, and JSON that is cut short.
    for (const char* text : {"[]", R"({"game": "board"})", R"({"game": [3]})", R"({"": ["board"]})", "{"}) {
        std::string error;
        EXPECT_FALSE(SpriteGroups::Read(dir.Write("groups.json", text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(SpriteGroups::Read(dir / "missing.json", error));
}

// The groups take turns in the input, so the layout has to gather them itself. An empty group name
// counts as a group of its own here and gets its own page.
TEST(AtlasLayout, SpritesOfDifferentGroupsNeverShareAPage) {
    AtlasLayout layout(256, 2);
    std::vector<AtlasLayout::Item> items;
    const std::string groupOf[] = {"a", "b", ""};
    for (int i = 0; i < 12; ++i) {
        // Appended, not "s" + ...: g++ 12 at -O3 warns falsely about that form (-Wrestrict).
        AtlasLayout::Item item{"s", 20 + i, 30, false, groupOf[i % 3]};
        item.name += std::to_string(i);
        items.push_back(item);
    }
    std::string error;
    ASSERT_TRUE(layout.Pack(items, error)) << error;
    ASSERT_EQ(layout.pages().size(), 3u) << "all would fit one page, but not across groups";
    // pageGroups is indexed by page number, so each sprite's group is compared with that of the
    // page its slot names.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(layout.pageGroups()[static_cast<size_t>(layout.slots()[i].page)], items[i].group) << items[i].name;
}

}  // namespace
