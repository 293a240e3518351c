#include "media/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "media/graphics/object3d.h"

int DrawList::allocate(int slots)
{
    if (slots <= 0) return -1;
    release();
    capacity = slots;
    const auto n = static_cast<std::size_t>(slots);
    entries.reset(new (std::nothrow) Object3D*[n]());
    scratch.reset(new (std::nothrow) Object3D*[n]());
    distances.reset(new (std::nothrow) float[n]());
    placings.reset(new (std::nothrow) Placing[n]());
    if (entries == nullptr || scratch == nullptr || distances == nullptr || placings == nullptr) {
        freeSlots();
        return -2;
    }
    return 0;
}

void DrawList::freeSlots()
{
    entries.reset();
    scratch.reset();
    distances.reset();
    placings.reset();
}

void DrawList::release()
{
    freeSlots();
    capacity = 0;
    count = 0;
    placed = 0;
}

// The place is found when the list is next read, all at once.
int DrawList::add(Object3D* object)
{
    if (count >= capacity) return -3;
    if (entries == nullptr) return -4;
    if (object == nullptr) return -5;
    distances[count] = object->getCameraDistance();
    entries[count++] = object;
    return 0;
}

int DrawList::insertAt(int index, Object3D* object)
{
    settle();
    if (entries == nullptr || count >= capacity || index < 0 || index > count) return -1;
    std::copy_backward(entries.get() + index, entries.get() + count, entries.get() + count + 1);
    std::copy_backward(distances.get() + index, distances.get() + count, distances.get() + count + 1);
    entries[index] = object;
    distances[index] = object != nullptr ? object->getCameraDistance() : 0.0f;
    placed = ++count;
    return 0;
}

int DrawList::drawAll()
{
    settle();
    for (int i = 0; i < count; ++i) {
        entries[i]->draw();
        entries[i] = nullptr;
    }
    count = 0;
    placed = 0;
    return 0;
}

int DrawList::drawAllStill()
{
    settle();
    for (int i = 0; i < count; ++i) entries[i]->drawStill();
    return 0;
}

// The slots past count are empty: the list holds no gaps.
int DrawList::updateDistances()
{
    settle();
    for (int i = 0; i < count; ++i) {
        entries[i]->updateCameraDistance();
        distances[i] = entries[i]->getCameraDistance();
    }
    return 0;
}

// As if every object were added again in the order the list holds them.
int DrawList::resort()
{
    settle();
    for (int i = 0; i < count; ++i) distances[i] = entries[i]->getCameraDistance();
    placed = 0;
    settle();
    return 0;
}

void DrawList::clear()
{
    for (int i = 0; i < count; ++i) entries[i] = nullptr;
    count = 0;
    placed = 0;
}

// Each new object goes after every object that is farther or exactly as far,
// before the first nearer one; a distance that compares with nothing goes
// last. So an object goes before the first entry whose running minimum
// distance is below its own: every entry sorts by that running minimum (a
// NaN takes the minimum before it, a new object its own distance), and one
// sort of the whole list by it, position breaking ties, gives the order the
// objects would have taken one by one.
void DrawList::settle()
{
    if (placed == count) return;
    float lowest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        const float d = distances[i];
        float key = lowest;
        if (!std::isnan(d)) {
            lowest = std::min(lowest, d);
            key = i < placed ? lowest : d;
        }
        placings[i] = Placing{key, d, i};
        scratch[i] = entries[i];
    }
    std::sort(placings.get(), placings.get() + count, [](const Placing& a, const Placing& b) {
        return a.key > b.key || (a.key == b.key && a.order < b.order);
    });
    for (int i = 0; i < count; ++i) {
        entries[i] = scratch[placings[i].order];
        distances[i] = placings[i].distance;
    }
    for (int i = 0; i < count; ++i) scratch[i] = nullptr;
    placed = count;
}
