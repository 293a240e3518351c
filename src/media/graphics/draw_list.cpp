#include "media/graphics/draw_list.h"

#include <algorithm>
#include <new>

#include "media/graphics/object3d.h"

int DrawList::allocate(int slots)
{
    if (slots <= 0) return -1;
    release();
    capacity = slots;
    entries.reset(new (std::nothrow) Object3D*[static_cast<std::size_t>(slots)]());
    scratch.reset(new (std::nothrow) Object3D*[static_cast<std::size_t>(slots)]());
    if (entries == nullptr || scratch == nullptr) {
        entries.reset();
        scratch.reset();
        return -2;
    }
    return 0;
}

void DrawList::release()
{
    entries.reset();
    scratch.reset();
    capacity = 0;
    count = 0;
}

// Goes after every object that is farther or exactly as far, before the
// first nearer one; a distance that compares with nothing goes last.
int DrawList::add(Object3D* object)
{
    if (count >= capacity) return -3;
    if (entries == nullptr) return -4;
    if (object == nullptr) return -5;
    const float distance = object->getCameraDistance();
    for (int i = 0; i < count; ++i)
        if (distance > entries[i]->getCameraDistance()) return insertAt(i, object);
    entries[count++] = object;
    return 0;
}

int DrawList::insertAt(int index, Object3D* object)
{
    if (entries == nullptr || count >= capacity || index < 0 || index > count) return -1;
    Object3D** const at = entries.get() + index;
    std::copy_backward(at, entries.get() + count, entries.get() + count + 1);
    *at = object;
    ++count;
    return 0;
}

int DrawList::drawAll()
{
    for (int i = 0; i < count; ++i) {
        entries[i]->draw();
        entries[i] = nullptr;
    }
    count = 0;
    return 0;
}

int DrawList::drawAllStill()
{
    for (int i = 0; i < count; ++i) entries[i]->drawStill();
    return 0;
}

// The slots past count are empty: the list holds no gaps.
int DrawList::updateDistances()
{
    for (int i = 0; i < count; ++i) entries[i]->updateCameraDistance();
    return 0;
}

int DrawList::resort()
{
    const int held = count;
    for (int i = 0; i < held; ++i) {
        scratch[i] = entries[i];
        entries[i] = nullptr;
    }
    count = 0;
    for (int i = 0; i < held; ++i) {
        add(scratch[i]);
        scratch[i] = nullptr;
    }
    return 0;
}

void DrawList::clear()
{
    for (int i = 0; i < count; ++i) entries[i] = nullptr;
    count = 0;
}
