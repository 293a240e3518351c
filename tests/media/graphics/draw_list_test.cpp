// The draw list's order: farthest first, equal distances in the order
// added, kept until asked to sort again.
#include "media/graphics/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fake_graphics.h"
#include "insertion_rule_list.h"
#include "media/graphics/camera.h"
#include "media/graphics/object3d.h"

namespace {

// Writes its name and the draw it got into a shared journal.
class Marker : public Object3D {
public:
    Marker(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    // The bare name marks a full draw, so a journal without the " still" suffix shows that drawAll
    // went through this method and not through drawStill.
    int draw() override
    {
        journal_.push_back(name_);
        return 0;
    }
    int drawStill() override
    {
        journal_.push_back(name_ + " still");
        return 0;
    }

private:
    std::string name_;
    // Held by reference: the journal must outlive the marker, and all markers of a test append to
    // the same one, which turns their separate draws into one sequence.
    std::vector<std::string>& journal_;
};

// The fixture owns the markers and the lists only borrow them. Each test's DrawList is a local, so
// it is gone before the markers it points to are destroyed.
class DrawListTest : public FakeGraphicsTest {
protected:
    Marker* marker(const std::string& name, float distance)
    {
        // Held by pointer so that a marker's address, which the lists keep, survives the vector
        // growing.
        markers.push_back(std::make_unique<Marker>(name, journal));
        // The distance has to be set before the marker is added, because add picks the place from
        // it.
        markers.back()->cameraDistance = distance;
        return markers.back().get();
    }
    // Clears the journal first, so the result holds this one pass only, and leaves the list filled
    // for the next check.
    std::vector<std::string> drawnStill(DrawList& list)
    {
        journal.clear();
        list.drawAllStill();
        std::vector<std::string> names;
        // Cuts the six characters of " still" to get the name back: "9a still" becomes "9a".
        for (const std::string& entry : journal) names.push_back(entry.substr(0, entry.size() - 6));
        return names;
    }

    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Marker>> markers;
};

}  // namespace

TEST_F(DrawListTest, FarthestFirstAndEqualDistancesInTheOrderAdded)
{
    DrawList list(16);
    for (const auto& [name, distance] : std::vector<std::pair<std::string, float>>{
             {"5", 5.0f}, {"9a", 9.0f}, {"7", 7.0f}, {"9b", 9.0f}})
        ASSERT_EQ(list.add(marker(name, distance)), 0);
    EXPECT_EQ(list.count(), 4);
    // Read before any draw, the list is already in drawing order.
    const std::vector<Object3D*> inOrder = {markers[1].get(), markers[3].get(), markers[2].get(), markers[0].get()};
    const auto order = list.drawingOrder();
    EXPECT_EQ(std::vector<Object3D*>(order.begin(), order.end()), inOrder);
    EXPECT_EQ(list.at(0), markers[1].get());
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"9a", "9b", "7", "5"}));
    // Four objects fill indices 0 to 3; an index past the last one yields null, even within the
    // capacity of 16.
    EXPECT_EQ(list.at(4), nullptr);

    // A distance that compares with nothing goes last; a null object is
    // refused.
    ASSERT_EQ(list.add(marker("nan", std::numeric_limits<float>::quiet_NaN())), 0);
    // A new object goes before the first entry that is nearer than it. No comparison with NaN is
    // true, so 1 does not stop at "nan" and lands behind it, although "nan" was itself only put
    // last.
    ASSERT_EQ(list.add(marker("1", 1.0f)), 0);
    EXPECT_EQ(list.add(nullptr), -5);
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"9a", "9b", "7", "5", "nan", "1"}));
}

TEST_F(DrawListTest, AFullListRefusesAndStaysAsItWas)
{
    DrawList list(3);
    for (float d : {1.0f, 3.0f, 2.0f}) list.add(marker(std::to_string(static_cast<int>(d)), d));
    // Farther than everything in the list, yet refused: a full list does not drop a nearer object
    // to make room.
    EXPECT_EQ(list.add(marker("far", 10.0f)), -3);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"3", "2", "1"}));
    // A full list answers -1 here, while add reports the same condition as -3.
    EXPECT_EQ(list.insertAt(0, marker("x", 0.0f)), -1);

    DrawList none(0);
    EXPECT_EQ(none.allocate(-4), -1);
    EXPECT_EQ(none.add(marker("y", 1.0f)), -3);
    DrawList small(4);
    small.add(marker("a", 1.0f));
    EXPECT_EQ(small.insertAt(2, marker("gap", 1.0f)), -1);  // past the end would leave a hole
    EXPECT_EQ(small.insertAt(1, marker("b", 9.0f)), 0);   // placed as asked
    // "b" is farther than "a" but stays second: drawing does not sort, so an explicit place holds.
    EXPECT_EQ(drawnStill(small), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DrawListTest, DrawingAllEmptiesTheListDrawingStillKeepsIt)
{
    DrawList list(8);
    for (float d : {2.0f, 4.0f, 3.0f}) list.add(marker(std::to_string(static_cast<int>(d)), d));
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"4", "3", "2"}));
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"4", "3", "2"}));
    EXPECT_EQ(list.count(), 3);
    journal.clear();
    EXPECT_EQ(list.drawAll(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"4", "3", "2"}));
    EXPECT_EQ(list.count(), 0);
    // Checks all eight slots, not just the three used, so no stale pointer stays behind after
    // drawAll.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(list.at(i), nullptr);

    list.add(marker("again", 1.0f));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.at(0), nullptr);
}

TEST_F(DrawListTest, ObjectsMoveOnlyWhenTheListSortsAgainAndTiesNeverSwap)
{
    Camera camera(device());
    camera.setEye(0, 0, 0);
    DrawList list(65538);
    const std::pair<const char*, float> placed[] = {{"a", 4}, {"b", 2}, {"c", 2}, {"d", 6}, {"e", 2}};
    for (const auto& [name, x] : placed) {
        Marker* m = marker(name, 0.0f);
        m->setCamera(&camera);
        m->setPosition(x, 0, 0);
        // Replaces the placeholder 0 with the distance from the eye before add reads it: 4, 2, 2,
        // 6 and 2 for a to e.
        m->updateCameraDistance();
        list.add(m);
    }
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"d", "a", "b", "c", "e"}));

    // The eye moves past d: distances change, the order only at the resort.
    camera.setEye(10, 0, 0);
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
    list.updateDistances();
    // d stands at 6 and the eye at 10, so its distance is now 4, while its place in the list is
    // still the first.
    EXPECT_FLOAT_EQ(markers[3]->getCameraDistance(), 4.0f);
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
    for (int i = 0; i < 3; ++i) {
        list.resort();
        // From x = 10 the distances are a 6, b, c and e 8, d 4. Repeating the resort shows that
        // the three equal ones keep their order each time.
        EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"b", "c", "e", "a", "d"}));
    }
    camera.setEye(0, 0, 0);
    list.updateDistances();
    list.resort();
    EXPECT_EQ(drawnStill(list), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
    EXPECT_EQ(list.count(), 5);
}

// Thousands of random lists, with ties, NaNs, infinities and signed zeros,
// added, inserted, redrawn, read and resorted after new distances: the list
// always draws (and reads) in the order the one-at-a-time insertion gives.
TEST(DrawListOrder, MatchesOneAtATimeInsertionOverRandomLists)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The two zeros compare equal and so count as a tie, while NaN compares false with everything.
    const float distances[] = {nan, inf, -inf, 0.0f, -0.0f, 1.0f, 2.0f, 2.5f, 3.0f, 7.0f, 100.0f, -4.0f};
    // A fixed seed makes a failing round and step come up again on the next run.
    std::mt19937 random(20240613);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Two draws in three come from the twelve fixed values, which makes ties and special values
    // frequent even in short lists.
    auto anyDistance = [&] {
        return pick(3) == 0 ? std::uniform_real_distribution<float>(-5.0f, 200.0f)(random)
                            : distances[pick(static_cast<int>(std::size(distances)))];
    };

    std::vector<Object3D*> drawn;
    for (int round = 0; round < 4000; ++round) {
        // Keeps every object alive for the whole round, since both lists hold bare pointers to
        // them.
        std::vector<std::unique_ptr<DrawnInOrder>> objects;
        const int slots = 1 + pick(48);
        DrawList list(slots);
        InsertionRuleList expected(static_cast<std::size_t>(slots));
        // Emptying is left to the end of a round, because only the tested list loses its entries;
        // the expected one keeps them for the comparison.
        auto drawsAsExpected = [&](bool emptying) {
            drawn.clear();
            if (emptying)
                list.drawAll();
            else
                list.drawAllStill();
            return drawn == expected.entries;
        };
        for (int step = 0, steps = pick(3 * slots); step < steps; ++step) {
            // Of 20 values, 0 inserts at an index, 1 to 13 add, 14 and 15 draw, 16 reads the
            // order, and 17 to 19 change the distances.
            const int action = pick(20);
            if (action < 14) {
                if (list.count() == slots) continue;
                objects.push_back(std::make_unique<DrawnInOrder>(drawn));
                objects.back()->cameraDistance = anyDistance();
                const bool at = action == 0;
                // The index may equal the count, which appends; anything larger would be refused
                // as a gap.
                const int index = at ? pick(list.count() + 1) : 0;
                ASSERT_EQ(at ? list.insertAt(index, objects.back().get()) : list.add(objects.back().get()), 0);
                if (at)
                    expected.insertAt(static_cast<std::size_t>(index), objects.back().get());
                else
                    expected.add(objects.back().get());
            } else if (action == 16) {
                const auto order = list.drawingOrder();
                ASSERT_EQ(std::vector<Object3D*>(order.begin(), order.end()), expected.entries)
                    << "round " << round << " step " << step;
            } else if (action < 16) {
                ASSERT_TRUE(drawsAsExpected(false)) << "round " << round << " step " << step;
            } else {
                // New distances, sometimes kept unsorted while more arrive.
                for (auto& object : objects) object->cameraDistance = anyDistance();
                list.updateDistances();
                // Neither list is resorted here, so later additions meet entries that are out of
                // distance order, and both must still choose the same place.
                if (action == 19) continue;
                list.resort();
                expected.resort();
            }
        }
        ASSERT_TRUE(drawsAsExpected(true)) << "round " << round;
        EXPECT_EQ(list.count(), 0);
    }
}
