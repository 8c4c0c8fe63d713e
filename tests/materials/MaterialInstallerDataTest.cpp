// The registry's bookkeeping: pattern names and identity numbers, property slots and their
// reuse, material lists that only grow, and the caller errors of the list operations.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/materials/MaterialInstallerData.h"

namespace {

using MatEditor::MaterialInstallerData;
using MatEditor::MaterialRef;
using MatEditor::MaterialsArray;
using MatEditor::PropertyField;

// Checks the registry on its own, with no world or scene. A typical test writes patterns or
// property lists, then reads them back by position, identity number, label or pointer. Two kinds
// of bookkeeping run through the tests: patterns have a position in a list as well as a number,
// while each property sits in a slot and holds one material list per pattern position. The tests
// of PropertyField and MaterialsArray then cover those lists directly, and a last table of bad
// calls checks that a thrown error leaves its object as it was.
MaterialRef Mat(const char* name) {
    return std::make_shared<engine::Material>(name);
}

// Walks positions from 0 to the count, not identity numbers, so a compared vector shows the order
// of the patterns as well as their names.
std::vector<std::string> Names(const MaterialInstallerData& data) {
    std::vector<std::string> names;
    for (int i = 0; i < data.SupportPatternsCount(); ++i) {
        names.push_back(data.ReadIndex(i));
    }
    return names;
}

TEST(MaterialInstallerData, NewAssetHoldsTheDefaultPatternAndNoProperties) {
    const MaterialInstallerData data;
    EXPECT_EQ(data.SupportPatternsCount(), 1);
    EXPECT_EQ(data.ReadIndex(0), "Default");
    EXPECT_TRUE(data.SupportPatternIndex(0));
    EXPECT_FALSE(data.SupportPatternIndex(1));
    EXPECT_FALSE(data.SupportPatternIndex(-1));
    EXPECT_EQ(data.begin(), data.end());
}

TEST(MaterialInstallerData, ReadIndexAnswersUnknownAndNullNames) {
    MaterialInstallerData data;
    // A name of white space and an empty name each still take a place in the list. The count
    // becomes 3, so 3 is the first position out of range below.
    data.WriteIndex(" \t ");
    data.WriteIndex(5, "");
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Default", "[null]", "[null]"}));
    EXPECT_EQ(data.ReadIndex(-1), "Unknow pattern");
    EXPECT_EQ(data.ReadIndex(3), "Unknow pattern");
}

TEST(MaterialInstallerData, FirstWriteUnderPatternTwoCreatesThreeListsOfWhichTheFirstTwoAreEmpty) {
    MaterialInstallerData data;
    const MaterialRef a = Mat("a"), b = Mat("b");
    // Lists are addressed by pattern position, so a first write at position 2 needs 2 + 1 = 3 of
    // them; positions 0 and 1 are filled with empty lists.
    const int index = data.Write("Level/Chair::MeshRenderer", 2, std::vector{a, b});
    ASSERT_EQ(index, 0);
    PropertyField* field = data.Read(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->SupportSchemes(), 3);
    std::vector<int> sizes;
    for (const MaterialsArray& list : *field) {
        sizes.push_back(list.Size());
    }
    EXPECT_EQ(sizes, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(field->ReadArray(2).Materials(), (std::vector{a, b}));
}

TEST(MaterialInstallerData, WritingALabelAgainReplacesThatPatternsListWithACopy) {
    MaterialInstallerData data;
    // Takes slot 0, so that the label under test gets slot 1 and a lookup that wrongly fell back
    // to the first slot would show.
    data.Write("Other::R", 0, std::vector{Mat("x")});
    const int first = data.Write("Chair::R", 2, std::vector{Mat("a")});
    std::vector<MaterialRef> mats{Mat("c"), Mat("d")};
    // The label is already known, so its slot is used again and only list 0 changes; the list
    // written for pattern 2 still holds "a" below.
    EXPECT_EQ(data.Write("Chair::R", 0, mats), first);
    mats[0] = Mat("changed later");  // the registry keeps its own copy
    PropertyField& field = *data.Read(first);
    EXPECT_EQ(field.ReadArray(0).Size(), 2);
    EXPECT_EQ(field.ReadArray(0).Materials()[0]->Name(), "c");
    EXPECT_EQ(field.ReadArray(2).Materials()[0]->Name(), "a");
    EXPECT_EQ(data.Read("Chair::R"), &field);
    EXPECT_EQ(data.Read("chair::R"), nullptr);  // exact, case-sensitive
}

TEST(MaterialInstallerData, RemovedSlotReadsAsNoneAndIsReusedFirst) {
    MaterialInstallerData data;
    // Fills slots 0 to 3. Empty lists are enough, since only the use of slots matters here.
    for (const char* label : {"A::R", "B::R", "C::R", "D::R"}) {
        data.Write(label, 0, {});
    }
    ASSERT_TRUE(data.RemoveProperty(1));
    ASSERT_TRUE(data.RemoveProperty(3));
    EXPECT_FALSE(data.RemoveProperty(1));  // already free
    EXPECT_FALSE(data.RemoveProperty(-1));
    EXPECT_FALSE(data.RemoveProperty(4));
    EXPECT_EQ(data.Read(1), nullptr);
    EXPECT_EQ(data.Read(2)->Lable(), "C::R");  // the others keep their indexes
    // Slots 1 and 3 are free at this point: E takes 1, F takes 3, and G finds no gap and is
    // appended as 4, which makes five entries.
    EXPECT_EQ(data.Write("E::R", 0, {}), 1);   // the lowest free slot
    EXPECT_EQ(data.Write("F::R", 0, {}), 3);
    EXPECT_EQ(data.Write("G::R", 0, {}), 4);
    EXPECT_EQ(std::distance(data.begin(), data.end()), 5);
}

TEST(MaterialInstallerData, ReadByIndexOutsideTheListIsNoneAndAnEmptyLabelIsAFreeSlot) {
    // Passes patterns and slots in directly to get states that Write does not produce in these
    // tests: slot 0 holds an object with an empty label, slot 1 holds no object, and slot 2 is in
    // use.
    MaterialInstallerData data(
        {{0, "Default"}},
        {std::make_shared<PropertyField>("", 0, std::vector<MaterialRef>{}), nullptr,
         std::make_shared<PropertyField>("Lamp::R", 0, std::vector<MaterialRef>{})});
    EXPECT_EQ(data.Read(-1), nullptr);
    EXPECT_EQ(data.Read(3), nullptr);
    EXPECT_EQ(data.Read(0), nullptr);
    EXPECT_EQ(data.Read(""), nullptr);
    EXPECT_EQ(data.ReadPropertyIndex(data.Read(2)), 2);
    EXPECT_EQ(data.ReadPropertyIndex(nullptr), -1);
    // Has the same label as slot 2 but is another object: the search goes by address, so an equal
    // label does not make it a member.
    const PropertyField stranger("Lamp::R", 0, std::vector<MaterialRef>{});
    EXPECT_EQ(data.ReadPropertyIndex(&stranger), -1);
    EXPECT_EQ(data.Write("New::R", 0, {}), 0);  // the slot with an empty label is free
}

TEST(MaterialInstallerData, WriteIndexByNameAddsOnceAndByNumberAppendsUnknownNumbers) {
    MaterialInstallerData data;
    data.Write("Chair::R", 0, std::vector{Mat("a")});
    data.WriteIndex("Dusk");
    data.WriteIndex("Dusk");
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Default", "Dusk"}));
    EXPECT_EQ(data.Read(0)->SupportSchemes(), 2);  // grown by CheckProps

    // No pattern has number 5, so one is appended at position 2 and keeps 5 as its number. From
    // here on number and position differ, which is why the name is read with 2.
    data.WriteIndex(5, "Studio");
    ASSERT_EQ(data.SupportPatternsCount(), 3);
    EXPECT_EQ(data.EnumerateIndexes()[2].index, 5);
    EXPECT_EQ(data.ReadIndex(2), "Studio");
    // Lists follow the count of patterns, not the highest number: three patterns give three lists,
    // not six.
    EXPECT_EQ(data.Read(0)->SupportSchemes(), 3);

    data.WriteIndex(5, "Night");  // an existing number is renamed
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Default", "Dusk", "Night"}));
}

TEST(MaterialInstallerData, ClearIndexMovesTheLaterNamesButNotTheMaterialLists) {
    MaterialInstallerData data;
    data.WriteIndex("Dusk");
    data.WriteIndex("Studio");
    const MaterialRef day = Mat("day"), dusk = Mat("dusk"), studio = Mat("studio");
    data.Write("Chair::R", 0, std::vector{day});
    data.Write("Chair::R", 1, std::vector{dusk});
    data.Write("Chair::R", 2, std::vector{studio});

    // The argument is an identity number. After the first call Studio stands at position 1, yet
    // the second call returns false because number 1 is gone.
    EXPECT_TRUE(data.ClearIndex(1));
    EXPECT_FALSE(data.ClearIndex(1));
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Default", "Studio"}));
    PropertyField& field = *data.Read(0);
    // Two patterns are left but the property still has three lists, so after a removal names and
    // lists no longer line up.
    EXPECT_EQ(field.SupportSchemes(), 3);
    EXPECT_EQ(field.ReadArray(1).Materials()[0], dusk);  // position 1 is now named Studio
}

TEST(PropertyField, ListsOnlyGrowAndKeepTheirObjects) {
    PropertyField field("Chair::R", 0, std::vector{Mat("a")});
    // Held across both kinds of growth below. The addresses compared later show that growing does
    // not move existing lists, so a reference from ReadArray stays usable.
    MaterialsArray& first = field.ReadArray(0);
    // The argument is a count, so 6 gives lists 0 to 5, and the later call with 2 has no effect.
    // WriteArray takes a position instead: 8 needs nine lists.
    field.UpdateWithMax(6);
    EXPECT_EQ(field.SupportSchemes(), 6);
    EXPECT_EQ(&field.ReadArray(0), &first);
    field.UpdateWithMax(2);
    EXPECT_EQ(field.SupportSchemes(), 6);
    field.WriteArray(std::vector{Mat("b")}, 8);
    EXPECT_EQ(field.SupportSchemes(), 9);
    EXPECT_EQ(&field.ReadArray(0), &first);
    EXPECT_EQ(first.Materials()[0]->Name(), "a");
}

TEST(MaterialsArray, ReplaceChangesOnlyTheFirstEqualMaterial) {
    const MaterialRef from = Mat("from"), to = Mat("to"), other = Mat("other");
    MaterialsArray list({other, from, from});
    // Searches from the front and stops at the first match: position 1 changes and the equal entry
    // at position 2 stays.
    list.Replace(from, to);
    EXPECT_EQ(list.Materials(), (std::vector{other, to, from}));
    list.Replace(Mat("absent"), to);
    EXPECT_EQ(list.Materials(), (std::vector{other, to, from}));
    // This overload takes a position, and null is a valid entry to store.
    list.Replace(0, nullptr);
    EXPECT_EQ(list.Materials()[0], nullptr);
}

TEST(MaterialsArray, ChangeArraySizeKeepsTheFirstMaterials) {
    const MaterialRef a = Mat("a"), b = Mat("b"), c = Mat("c");
    MaterialsArray list({a, b, c});
    list.ChangeArraySize(2);
    EXPECT_EQ(list.Materials(), (std::vector{a, b}));
    // Growing from 2 to 4 adds null entries at the end; "c", cut off by the step before, does not
    // come back.
    list.ChangeArraySize(4);
    EXPECT_EQ(list.Materials(), (std::vector<MaterialRef>{a, b, nullptr, nullptr}));
    list.ChangeArraySize(0);
    EXPECT_EQ(list.Size(), 0);
}

// Caller errors never write out of bounds: each throws, naming its operation, and changes
// nothing.
TEST(MaterialRegistryCallerErrors, OutOfRangeNamesTheOperationAndChangesNothing) {
    // Built for pattern 1, so it starts with two lists; the check after the loop expects the same
    // two.
    PropertyField field("Chair::R", 1, std::vector{Mat("a")});
    MaterialsArray list({Mat("a"), Mat("b")});
    // The lambdas that use the field and the list capture them by reference, so all those calls
    // hit the same two objects and a change made by one of them would still be there after the
    // loop.
    const struct {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"PropertyField.ReadArray", [&] { field.ReadArray(-1); }},
        {"PropertyField.WriteArray", [&] { field.WriteArray(std::vector{Mat("x")}, -2); }},
        {"MaterialsArray.Replace", [&] { list.Replace(2, Mat("x")); }},
        {"MaterialsArray.Replace", [&] { list.Replace(-1, Mat("x")); }},
        {"MaterialsArray.ChangeArraySize", [&] { list.ChangeArraySize(-1); }},
        {"PropertyField", [] { PropertyField("Chair::R", -1, std::vector<MaterialRef>{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        try {
            c.call();
            // Reached only if the call returned. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            // Looks for the operation's name anywhere in the message, which leaves the rest of the
            // wording free.
            EXPECT_NE(std::string(error.what()).find(c.operation), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(field.SupportSchemes(), 2);
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(list.Materials()[1]->Name(), "b");
}

}  // namespace
