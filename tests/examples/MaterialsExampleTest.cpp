// The materials example: Next puts the next pattern's materials on every patterned object at
// once, Spread on one object a frame, and the patterns wrap round.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/examples/ExampleTest.h"

namespace {

class MaterialsExampleTest : public ExampleTest {
protected:
    MaterialsExampleTest() : ExampleTest(MaterialsExample) {}

    static std::string MaterialOf(const char* object) {
        return Get<engine::MeshRenderer>(object).SharedMaterial()->Name();
    }
};

TEST_F(MaterialsExampleTest, NextChangesEveryObjectAtOnceAndWrapsRound) {
    EXPECT_EQ(Text("Pattern"), "Pattern: Day");
    EXPECT_EQ(MaterialOf("Floor"), "FloorDay");
    EXPECT_EQ(MaterialOf("Crate"), "CrateDay");
    struct Case {
        const char* pattern;
        const char* floor;
        const char* crate;
    };
    for (const Case& c :
         {Case{"Night", "FloorNight", "CrateNight"}, Case{"Candy", "FloorCandy", "CrateCandy"},
          Case{"Day", "FloorDay", "CrateDay"}}) {
        Tap("NextButton");
        EXPECT_EQ(Text("Pattern"), std::string("Pattern: ") + c.pattern);
        EXPECT_EQ(MaterialOf("Floor"), c.floor);
        EXPECT_EQ(MaterialOf("Crate"), c.crate);
    }
}

TEST_F(MaterialsExampleTest, SpreadChangesOneObjectAFrame) {
    Tap("SpreadButton");  // the floor at the click, the crate a frame later
    EXPECT_EQ(MaterialOf("Floor"), "FloorNight");
    EXPECT_EQ(MaterialOf("Crate"), "CrateDay");
    Step();
    EXPECT_EQ(MaterialOf("Crate"), "CrateNight");
}

}  // namespace
