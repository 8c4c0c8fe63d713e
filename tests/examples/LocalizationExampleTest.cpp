// The localization example: the labels follow each language button, the text around a [key]
// stays, and a language's letters come through whole.

#include "tests/examples/ExampleTest.h"

namespace {

class LocalizationExampleTest : public ExampleTest {
protected:
    LocalizationExampleTest() : ExampleTest(LocalizationExample) {}
};

TEST_F(LocalizationExampleTest, TheButtonsSwitchEveryLabelsLanguage) {
    struct Case {
        const char* button;
        const char* title;
        const char* score;
    };
    EXPECT_EQ(Text("Title"), "Hello!");
    for (const Case& c : {Case{"French", "Bonjour !", "Meilleur score: 42"},
                          Case{"Russian", "Привет!", "Лучший счёт: 42"},
                          Case{"English", "Hello!", "Best score: 42"}}) {
        Tap(c.button);
        EXPECT_EQ(Text("Title"), c.title) << c.button;
        EXPECT_EQ(Text("Score"), c.score) << c.button;
    }
}

}  // namespace
