#pragma once

#include <memory>
#include <span>

class Object3D;

// The frame's 3D drawables, farthest from the camera first, so that what is
// nearer is drawn over what is behind it. Objects of equal distance keep
// the order they were added in. The list sorts by each object's distance
// as it was when added: callers update it first. It never owns the objects.
class DrawList {
public:
    explicit DrawList(int slots) { allocate(slots); }
    ~DrawList() { release(); }
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // -1 for no slots asked (nothing changes); -2 when the slots cannot be
    // allocated, which leaves the list without slots.
    int allocate(int slots);
    void release();
    // 0; -3 when the list is full, -4 when it has no slots, -5 for a null
    // object: the object is not drawn this frame.
    int add(Object3D* object);
    // Puts the object at index and moves the following objects one slot
    // toward the end; -1 when the list is full or the index is past its end.
    int insertAt(int index, Object3D* object);
    // Draws every object with its animation advancing, then empties the list.
    int drawAll();
    // Draws every object without time passing; the list stays.
    int drawAllStill();
    // Every object recomputes its camera distance, for another camera.
    int updateDistances();
    // Sorts the objects again by their current distances; equal distances
    // keep the order of the previous sort.
    int resort();
    void clear();

    int capacity() const { return capacity_; }
    int count() const { return count_; }
    // The objects in drawing order, farthest first. Reading places the
    // objects added since the last read, so no other order can be seen.
    std::span<Object3D* const> drawingOrder();
    // The index-th object drawn, or null past the last one.
    Object3D* at(int index);

private:
    // An object's place in the sort: its order key and where it stood,
    // which is its slot in scratch while the list sorts.
    struct Placing {
        float key;
        float distance;
        int order;
    };

    // Gives the objects added since the last sort their places.
    void settle();
    void freeSlots();

    int capacity_ = 0;
    // Objects held, placed or still waiting for their place.
    int count_ = 0;
    std::unique_ptr<Object3D*[]> entries_;
    std::unique_ptr<Object3D*[]> scratch_;
    // The first placed objects are entries_[0, placed_); the rest were added
    // since and wait for settle().
    int placed_ = 0;
    // Each entry's distance, read once when it was added or updated.
    std::unique_ptr<float[]> distances_;
    std::unique_ptr<Placing[]> placings_;
};
