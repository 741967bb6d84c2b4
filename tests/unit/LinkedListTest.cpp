#include "engine/LinkedList.h"

#include <gtest/gtest.h>

#include <map>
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

// A nested walk between save() and load() may see the whole list, remove
// other elements and add new ones (into the slots just freed): the outer
// walk still goes on from its place.
TEST(LinkedList, SaveAndLoadAroundANestedWalk)
{
    struct Case {
        std::vector<int> added;
        int savedAt;
        std::vector<int> nestedRemoves;
        std::vector<int> nestedAdds;
        std::vector<int> nestedSees;
        std::vector<int> outer;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 3, {}, {}, {4, 3, 2, 1}, {4, 3, 2, 1}, {4, 3, 2, 1}},
        {{1, 2, 3, 4, 5, 6}, 4, {6, 2}, {7, 8}, {6, 5, 4, 3, 2, 1}, {6, 5, 4, 3, 1}, {8, 7, 5, 4, 3, 1}},
    };
    for (const Case& c : cases) {
        LinkedList<int> list;
        AddAll(list, c.added);
        std::vector<int> outer;
        std::vector<int> nested;
        list.start();
        while (list.next()) {
            outer.push_back(*list.get());
            if (*list.get() != c.savedAt)
                continue;
            list.save();
            list.start();
            while (list.next()) {
                int value = *list.get();
                nested.push_back(value);
                for (int r : c.nestedRemoves)
                    if (r == value) {
                        list.remove();
                        break;
                    }
            }
            AddAll(list, c.nestedAdds);
            list.load();
        }
        EXPECT_EQ(nested, c.nestedSees);
        EXPECT_EQ(outer, c.outer);
        EXPECT_EQ(Walk(list), c.after);
    }
}

// Counts the live elements of its kind, so a node whose element is never
// destroyed, or destroyed twice, shows.
struct Counted {
    static int live;
    int value = 0;
    Counted() { ++live; }
    Counted(const Counted& other) : value(other.value) { ++live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};
int Counted::live = 0;

// Rounds of removing some elements while walking and adding more than
// went, across the pool's chunks and its reused slots: the order stays that
// of a list, every element kept stays where it was, and every removed one
// is destroyed.
TEST(LinkedList, ChurnKeepsOrderAddressesAndElementLives)
{
    struct Case {
        int firstAdds;
        int addsPerRound;
        int dropEvery; // remove the elements whose value this divides, by round
    };
    const Case cases[] = {
        {1, 1, 1},    // one element in and out: its slot is reused each time
        {20, 7, 3},   // past the first chunk
        {300, 90, 2}, // several chunks, half the list going at once
        {50, 0, 1},   // emptied, then filled again from the free slots
    };
    for (const Case& c : cases) {
        {
            LinkedList<Counted> list;
            std::vector<int> model; // front first
            std::map<int, Counted*> where;
            int nextValue = 0;
            auto addSome = [&](int count) {
                for (int i = 0; i < count; ++i) {
                    Counted element;
                    element.value = nextValue++;
                    list.add(element);
                    model.insert(model.begin(), element.value);
                    list.start();
                    list.next();
                    where[element.value] = list.get();
                }
            };
            addSome(c.firstAdds);
            for (int round = 0; round < 6; ++round) {
                std::vector<int> visited;
                std::vector<int> kept;
                list.start();
                while (list.next()) {
                    Counted* element = list.get();
                    int value = element->value;
                    visited.push_back(value);
                    EXPECT_EQ(element, where[value]);
                    if ((value + round) % c.dropEvery == 0) {
                        list.remove();
                        where.erase(value);
                    } else {
                        kept.push_back(value);
                    }
                }
                EXPECT_EQ(visited, model);
                model = kept;
                EXPECT_EQ(list.getSize(), static_cast<int>(model.size()));
                EXPECT_EQ(Counted::live, list.getSize() + 1); // and the sentinel's
                addSome(round == 3 ? c.firstAdds : c.addsPerRound);
            }
        }
        EXPECT_EQ(Counted::live, 0);
    }
}

} // namespace
