#include "engine/LinkedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> Walk(LinkedList<int>& list)
{
    std::vector<int> seen;
    list.start();
    while (list.next())
        seen.push_back(*list.get());
    return seen;
}

void AddAll(LinkedList<int>& list, std::vector<int> values)
{
    for (int value : values)
        list.add(value);
}

TEST(LinkedList, NewListWalksEmptyAndAddsAtFront)
{
    LinkedList<int> list;
    EXPECT_EQ(list.getSize(), 0);
    EXPECT_TRUE(Walk(list).empty());

    AddAll(list, {1, 2, 3});
    EXPECT_EQ(Walk(list), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.getSize(), 3);
}

TEST(LinkedList, KeepsCopiesOfElements)
{
    LinkedList<std::string> list;
    std::string name = "Nobody";
    list.add(name);
    name = "Changed";
    list.start();
    ASSERT_TRUE(list.next());
    EXPECT_EQ(*list.get(), "Nobody");
    *list.get() = "Edited in place";
    list.start();
    list.next();
    EXPECT_EQ(*list.get(), "Edited in place");
}

// Removing while walking must visit every other element exactly once,
// wherever the removed ones sit.
TEST(LinkedList, RemoveWhileWalking)
{
    struct Case {
        std::vector<int> removed;
        std::vector<int> visitedAfter;
        std::vector<int> remaining;
    };
    const Case cases[] = {
        {{5}, {4, 3, 2, 1}, {4, 3, 2, 1}},         // first
        {{3}, {5, 4, 2, 1}, {5, 4, 2, 1}},         // middle
        {{1}, {5, 4, 3, 2}, {5, 4, 3, 2}},         // last
        {{5, 3, 1}, {4, 2}, {4, 2}},               // several
        {{5, 4, 3, 2, 1}, {}, {}},                 // every one
    };
    for (const Case& c : cases) {
        LinkedList<int> list;
        AddAll(list, {1, 2, 3, 4, 5});
        std::vector<int> visited;
        list.start();
        while (list.next()) {
            int value = *list.get();
            bool drop = false;
            for (int r : c.removed)
                drop = drop || r == value;
            if (drop)
                list.remove();
            else
                visited.push_back(value);
        }
        EXPECT_EQ(visited, c.visitedAfter);
        EXPECT_EQ(Walk(list), c.remaining);
        EXPECT_EQ(list.getSize(), static_cast<int>(c.remaining.size()));
    }
}

TEST(LinkedList, EmptiedListWorksLikeNew)
{
    LinkedList<int> list;
    AddAll(list, {1, 2});
    list.start();
    while (list.next())
        list.remove();
    EXPECT_EQ(list.getSize(), 0);
    EXPECT_TRUE(Walk(list).empty());
    AddAll(list, {7});
    EXPECT_EQ(Walk(list), (std::vector<int>{7}));
}

TEST(LinkedList, ElementAddedDuringWalkIsMetNextTime)
{
    LinkedList<int> list;
    AddAll(list, {1, 2});
    std::vector<int> first;
    list.start();
    while (list.next()) {
        first.push_back(*list.get());
        if (*list.get() == 2) {
            int added = 9;
            list.add(added);
        }
    }
    EXPECT_EQ(first, (std::vector<int>{2, 1}));
    EXPECT_EQ(Walk(list), (std::vector<int>{9, 2, 1}));
}

TEST(LinkedList, GetOutsideAWalkGivesTheSentinel)
{
    LinkedList<int> list;
    AddAll(list, {4});
    EXPECT_EQ(*list.get(), 0); // before any start()
    Walk(list);
    EXPECT_EQ(*list.get(), 0); // after running off the end
}

TEST(LinkedList, SaveAndLoadAroundANestedWalk)
{
    LinkedList<int> list;
    AddAll(list, {1, 2, 3, 4});
    std::vector<int> outer;
    list.start();
    while (list.next()) {
        outer.push_back(*list.get());
        if (*list.get() == 3) {
            list.save();
            EXPECT_EQ(Walk(list), (std::vector<int>{4, 3, 2, 1}));
            list.load();
        }
    }
    EXPECT_EQ(outer, (std::vector<int>{4, 3, 2, 1}));
}

} // namespace
