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
    capacity_ = slots;
    const auto n = static_cast<std::size_t>(slots);
    entries_.reset(new (std::nothrow) Object3D*[n]());
    scratch_.reset(new (std::nothrow) Object3D*[n]());
    distances_.reset(new (std::nothrow) float[n]());
    placings_.reset(new (std::nothrow) Placing[n]());
    if (entries_ == nullptr || scratch_ == nullptr || distances_ == nullptr || placings_ == nullptr) {
        freeSlots();
        return -2;
    }
    return 0;
}

void DrawList::freeSlots()
{
    entries_.reset();
    scratch_.reset();
    distances_.reset();
    placings_.reset();
}

void DrawList::release()
{
    freeSlots();
    capacity_ = 0;
    count_ = 0;
    placed_ = 0;
}

// The place is found when the list is next read, all at once.
int DrawList::add(Object3D* object)
{
    if (count_ >= capacity_) return -3;
    if (entries_ == nullptr) return -4;
    if (object == nullptr) return -5;
    distances_[count_] = object->getCameraDistance();
    entries_[count_++] = object;
    return 0;
}

int DrawList::insertAt(int index, Object3D* object)
{
    settle();
    if (entries_ == nullptr || count_ >= capacity_ || index < 0 || index > count_) return -1;
    std::copy_backward(entries_.get() + index, entries_.get() + count_, entries_.get() + count_ + 1);
    std::copy_backward(distances_.get() + index, distances_.get() + count_, distances_.get() + count_ + 1);
    entries_[index] = object;
    distances_[index] = object != nullptr ? object->getCameraDistance() : 0.0f;
    placed_ = ++count_;
    return 0;
}

int DrawList::drawAll()
{
    settle();
    for (int i = 0; i < count_; ++i) {
        entries_[i]->draw();
        entries_[i] = nullptr;
    }
    count_ = 0;
    placed_ = 0;
    return 0;
}

int DrawList::drawAllStill()
{
    settle();
    for (int i = 0; i < count_; ++i) entries_[i]->drawStill();
    return 0;
}

// The slots past count_ are empty: the list holds no gaps.
int DrawList::updateDistances()
{
    settle();
    for (int i = 0; i < count_; ++i) {
        entries_[i]->updateCameraDistance();
        distances_[i] = entries_[i]->getCameraDistance();
    }
    return 0;
}

// As if every object were added again in the order the list holds them.
int DrawList::resort()
{
    settle();
    for (int i = 0; i < count_; ++i) distances_[i] = entries_[i]->getCameraDistance();
    placed_ = 0;
    settle();
    return 0;
}

std::span<Object3D* const> DrawList::drawingOrder()
{
    settle();
    return {entries_.get(), static_cast<std::size_t>(count_)};
}

Object3D* DrawList::at(int index)
{
    const std::span<Object3D* const> order = drawingOrder();
    return index >= 0 && static_cast<std::size_t>(index) < order.size() ? order[static_cast<std::size_t>(index)] : nullptr;
}

void DrawList::clear()
{
    for (int i = 0; i < count_; ++i) entries_[i] = nullptr;
    count_ = 0;
    placed_ = 0;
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
    if (placed_ == count_) return;
    float lowest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count_; ++i) {
        const float d = distances_[i];
        float key = lowest;
        if (!std::isnan(d)) {
            lowest = std::min(lowest, d);
            key = i < placed_ ? lowest : d;
        }
        placings_[i] = Placing{key, d, i};
        scratch_[i] = entries_[i];
    }
    std::sort(placings_.get(), placings_.get() + count_, [](const Placing& a, const Placing& b) {
        return a.key > b.key || (a.key == b.key && a.order < b.order);
    });
    for (int i = 0; i < count_; ++i) {
        entries_[i] = scratch_[placings_[i].order];
        distances_[i] = placings_[i].distance;
    }
    for (int i = 0; i < count_; ++i) scratch_[i] = nullptr;
    placed_ = count_;
}
