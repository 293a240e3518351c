// The draw list for a frame of n objects, beside the one-at-a-time
// insertion it must match: add them all, then draw and empty the list, as
// the one-view battle does; and the two-player pattern (draw still, new
// distances, resort, draw and empty).
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "insertion_rule_list.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/object3d.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Arrival { Random, NearestFirst, FarthestFirst };

const char* nameOf(Arrival arrival)
{
    switch (arrival) {
        case Arrival::Random:
            return "random order";
        case Arrival::NearestFirst:
            return "nearest first";
        case Arrival::FarthestFirst:
            return "farthest first";
    }
    return "";
}

// Makes n objects whose distances arrive in the wanted order. The generator has a fixed seed, so
// every run with the same n sorts the same distances. Each dot is given the order vector that main
// reads back after drawing, so that vector must outlive the dots.
std::vector<std::unique_ptr<DrawnInOrder>> makeDots(int n, Arrival arrival, std::vector<Object3D*>& order)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> distance(1.0f, 300.0f);
    std::vector<std::unique_ptr<DrawnInOrder>> dots;
    for (int i = 0; i < n; ++i) {
        dots.push_back(std::make_unique<DrawnInOrder>(order));
        // Rises evenly from 0 to just under 300. With n = 1000, object 250 gets 75 when the
        // nearest come first and 300 - 75 = 225 when the farthest do.
        const float step = 300.0f * static_cast<float>(i) / static_cast<float>(n);
        dots.back()->cameraDistance = arrival == Arrival::Random          ? distance(random)
                                      : arrival == Arrival::NearestFirst ? step
                                                                          : 300.0f - step;
    }
    return dots;
}

// Fewer frames for larger lists, as one-at-a-time insertion can grow with the square of n. The
// sizes used here give 200 frames for 1,000 objects, 20 for 6,000 and 5 for 12,000.
int framesFor(std::size_t n) { return n >= 10000 ? 5 : n >= 5000 ? 20 : 200; }

double msPerFrame(Clock::time_point start, int frames)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

// No camera: the distances stay, the walk is what costs.
double listFrame(DrawList& list, const std::vector<std::unique_ptr<DrawnInOrder>>& dots, bool twoViews)
{
    const int frames = framesFor(dots.size());
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        // Expects an empty list, which the drawAll() at the end of the previous frame has left
        // behind.
        for (const auto& dot : dots) list.add(dot.get());
        if (twoViews) {
            // The still draw keeps the entries in the list, so the same objects can get new
            // distances, be sorted again and be drawn for the second view.
            list.drawAllStill();
            list.updateDistances();
            list.resort();
        }
        list.drawAll();
    }
    return msPerFrame(start, frames);
}

// Takes the same steps in the same order as listFrame(), written out as loops over the entries, so
// that both the times and the drawing order can be compared.
double insertionFrame(InsertionRuleList& list, const std::vector<std::unique_ptr<DrawnInOrder>>& dots, bool twoViews)
{
    const int frames = framesFor(dots.size());
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        for (const auto& dot : dots) list.add(dot.get());
        if (twoViews) {
            for (Object3D* object : list.entries) object->drawStill();
            for (Object3D* object : list.entries) object->updateCameraDistance();
            list.resort();
        }
        for (Object3D* object : list.entries) object->draw();
        // Does what drawAll() does for the other list: without it the next frame would add the
        // same objects a second time.
        list.entries.clear();
    }
    return msPerFrame(start, frames);
}

}  // namespace

int main()
{
    // Both lists are made once, with room for far more than the 12,000 objects of the largest
    // case, and serve all cases.
    DrawList list(65538);
    InsertionRuleList insertion(65538);
    std::vector<Object3D*> order;
    for (int n : {1000, 6000, 12000}) {
        for (Arrival arrival : {Arrival::Random, Arrival::NearestFirst, Arrival::FarthestFirst}) {
            const auto dots = makeDots(n, arrival, order);
            double ms[2][2];  // [two views][insertion, list]
            bool same = true;
            for (int views = 0; views < 2; ++views) {
                // Both runs draw the same dots into this one vector, so it is emptied before each
                // run.
                order.clear();
                ms[views][0] = insertionFrame(insertion, dots, views == 1);
                // Has to be a copy, since order is cleared and filled again by the next run.
                const std::vector<Object3D*> expected = order;
                order.clear();
                ms[views][1] = listFrame(list, dots, views == 1);
                // Compares the object pointers over all frames of the run, so objects at equal
                // distances must also come out in the same sequence. One mismatch in either view
                // pattern keeps the result false.
                same = same && order == expected;
            }
            // The factor is insertion time over list time, so 8 ms against 2 ms prints 4.0x, and a
            // value above 1 means the list is faster.
            std::printf("bench_draw_list: %5d objects, %-14s one view: insertion %8.3f ms, list %7.3f ms (%6.1fx)"
                        "  two views: insertion %8.3f ms, list %7.3f ms (%6.1fx)  same order: %s\n",
                        n, nameOf(arrival), ms[0][0], ms[0][1], ms[0][0] / ms[0][1], ms[1][0], ms[1][1],
                        ms[1][0] / ms[1][1], same ? "yes" : "NO");
        }
    }
    return 0;
}
