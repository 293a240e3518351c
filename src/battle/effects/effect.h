#pragma once

#include <cstdint>
#include <memory>

class BillboardQuad;
class DrawList;

// A hit effect: a short animation of camera-facing quads lent by the
// battle's effect stock. The base does nothing when started or updated and
// draws its quads at the start point with its uniform scale. Effects live
// in the stock for the whole battle; the effect list only points at the
// running ones.
class Effect {
public:
    Effect() = default;
    // Kinds are deleted through this base.
    virtual ~Effect() { clear(); }
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    virtual int start(float, float, float) { return -1; }
    virtual int update() { return -1; }
    // Queues the quads on the draw list; 0.
    virtual int draw();

    // Frees the quad table and zeroes every field.
    void clear();
    // A zeroed table of n quads; -1 for a null list or n <= 0, -2 when the
    // table cannot be allocated (the effect is then cleared).
    int bindModels(DrawList* list, std::int32_t n);
    // -1 for an index outside the table or a null quad.
    int setModel(std::int32_t k, BillboardQuad* quad);

    DrawList* drawList = nullptr;
    std::int32_t modelCount = 0;
    std::unique_ptr<BillboardQuad*[]> models;
    std::uint32_t counter = 0;
    std::uint8_t active = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float scale = 0;

protected:
    // Running from the point with the given scale, counter 0.
    void begin(float px, float py, float pz, float startScale);
    // At the update after the last of its lifetime the effect ends: true.
    bool ends(std::uint32_t lifetime);
    // Places one quad with the effect's scale and queues it; a missing quad
    // (a stock that could not be filled) is skipped.
    void queue(BillboardQuad* quad, float px, float py, float pz);
};
