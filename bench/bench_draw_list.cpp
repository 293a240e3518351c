// The draw list's insertion sort for a frame of n objects: add them all,
// then draw and empty the list, as the one-view battle does; and the
// two-player pattern (draw still, new distances, resort, draw and empty).
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "media/graphics/draw_list.h"
#include "media/graphics/object3d.h"

namespace {

using Clock = std::chrono::steady_clock;

// A drawable whose draws cost nothing, so the figures are the list's own.
class Dot : public Object3D {
public:
    int draw() override { return 0; }
    int drawStill() override { return 0; }
};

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

std::vector<std::unique_ptr<Dot>> makeDots(int n, Arrival arrival)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> distance(1.0f, 300.0f);
    std::vector<std::unique_ptr<Dot>> dots;
    for (int i = 0; i < n; ++i) {
        dots.push_back(std::make_unique<Dot>());
        const float step = 300.0f * static_cast<float>(i) / static_cast<float>(n);
        dots.back()->cameraDistance = arrival == Arrival::Random          ? distance(random)
                                      : arrival == Arrival::NearestFirst ? step
                                                                          : 300.0f - step;
    }
    return dots;
}

double millisecondsPerFrame(DrawList& list, const std::vector<std::unique_ptr<Dot>>& dots, bool twoViews)
{
    const int frames = dots.size() >= 20000 ? 5 : dots.size() >= 5000 ? 20 : 200;
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        for (const auto& dot : dots) list.add(dot.get());
        if (twoViews) {
            list.drawAllStill();
            list.updateDistances();  // no camera: the distances stay, the walk is what costs
            list.resort();
        }
        list.drawAll();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

}  // namespace

int main()
{
    DrawList list(65538);
    for (int n : {1000, 5000, 20000}) {
        for (Arrival arrival : {Arrival::Random, Arrival::NearestFirst, Arrival::FarthestFirst}) {
            const auto dots = makeDots(n, arrival);
            std::printf("bench_draw_list: %5d objects, %-14s one view %9.3f ms a frame, two views %9.3f ms a frame\n",
                        n, nameOf(arrival), millisecondsPerFrame(list, dots, false),
                        millisecondsPerFrame(list, dots, true));
        }
    }
    return 0;
}
