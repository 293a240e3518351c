#pragma once

#include <cstddef>
#include <vector>

#include "media/graphics/object3d.h"

// The draw list's order worked out one object at a time: each goes before
// the first object nearer than itself, reading every distance as it stands.
// The reference the draw list's sorting is checked and timed against.
class InsertionRuleList {
public:
    explicit InsertionRuleList(std::size_t slots) { entries.reserve(slots); }

    void add(Object3D* object)
    {
        const float distance = object->getCameraDistance();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (distance > entries[i]->getCameraDistance()) {
                insertAt(i, object);
                return;
            }
        entries.push_back(object);
    }
    void insertAt(std::size_t index, Object3D* object)
    {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    void resort()
    {
        held_.assign(entries.begin(), entries.end());
        entries.clear();
        for (Object3D* object : held_) add(object);
    }

    std::vector<Object3D*> entries;

private:
    std::vector<Object3D*> held_;
};

// A drawable that only notes, in a shared list, the order it was drawn in.
class DrawnInOrder : public Object3D {
public:
    explicit DrawnInOrder(std::vector<Object3D*>& order) : order_(order) {}
    int draw() override { return drawStill(); }
    int drawStill() override
    {
        order_.push_back(this);
        return 0;
    }

private:
    std::vector<Object3D*>& order_;
};
