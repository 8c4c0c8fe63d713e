/*
 * Checks how a text is split into plain runs and sprite tags, and how a label keeps and resolves
 * those runs. The first test calls the parser directly and compares its runs as strings; the
 * second goes through a label with a sprite asset. A text run holds a start and a length, not
 * characters, so it has to be read against the text it was parsed from.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/SpriteTagParser.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A run written as "text" or "#index", to compare whole run lists at a glance.
std::vector<std::string> Describe(std::string_view text) {
    std::vector<TextRun> runs;
    SpriteTagParser::Parse(text, runs);
    std::vector<std::string> out;
    for (const TextRun& run : runs) {
        // A plain text of "#7" would look the same as a sprite run here, so the table keeps that
        // sign out of its input texts.
        out.push_back(run.kind == TextRun::Kind::Sprite
                          ? "#" + std::to_string(run.spriteIndex)
                          : std::string(text.substr(run.start, run.length)));
    }
    return out;
}

TEST(SpriteTagParser, SplitsTextAtSpriteTags) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    // A tag that does not parse stays in the text around it, so "<sprite=-1> x" is one run and not
    // two. Empty text gives no run at all, leading zeros drop out (007 is 7), and the tag's name
    // must be in lower case.
    const Case cases[] = {
        {"", {}},
        {"Match 90%", {"Match 90%"}},
        {"<sprite=7>", {"#7"}},
        {"Bob <sprite=12>", {"Bob ", "#12"}},
        {"<sprite=0><sprite=19> flags", {"#0", "#19", " flags"}},
        {"a<sprite=007>b", {"a", "#7", "b"}},
        {"<sprite=>", {"<sprite=>"}},
        {"<sprite=-1> x", {"<sprite=-1> x"}},
        {"<sprite=3", {"<sprite=3"}},
        {"<sprite=2x>", {"<sprite=2x>"}},
        {"<b>bold</b><sprite=1>", {"<b>bold</b>", "#1"}},
        {"<<sprite=4>>", {"<", "#4", ">"}},
        {"<sprite=1234567890>", {"<sprite=1234567890>"}},  // too long for an index
        {"<SPRITE=1>", {"<SPRITE=1>"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(c.text), c.runs) << '"' << c.text << '"';
    }
}

class Label : public testing::UiFixture {};

TEST_F(Label, KeepsItsRunsWithTheTextAndResolvesSprites) {
    TextLabel& label = GameObject::Create("Nick").AddComponent<TextLabel>();
    auto asset = std::make_shared<UiSpriteAsset>();
    asset->name = "Flags";
    // The number in a tag is the position in this list, so 0 and 1 can be resolved.
    asset->sprites = {MakeSprite("flag0", "flags", {32, 32}),
                      MakeSprite("flag1", "flags", {32, 32})};
    label.SetSpriteAsset(asset);

    label.SetText("Ann <sprite=1> <sprite=5>");
    // The space between the two tags is a run of its own, which puts sprite 5 at index 3.
    ASSERT_EQ(label.Runs().size(), 4u);
    EXPECT_EQ(label.RunText(label.Runs()[0]), "Ann ");
    EXPECT_EQ(label.RunSprite(label.Runs()[1]), asset->sprites[1].get());
    EXPECT_EQ(label.RunSprite(label.Runs()[3]), nullptr);  // the asset has no sprite 5
    // A sprite run gives empty text, not the characters of its tag.
    EXPECT_EQ(label.RunText(label.Runs()[1]), "");

    // A new text replaces the old runs; if they were added to, the count would be 5.
    label.SetText("Bo");
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.RunText(label.Runs()[0]), "Bo");
    EXPECT_THROW(label.SetFontSize(0.f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
