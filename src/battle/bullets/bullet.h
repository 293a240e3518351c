#pragma once

#include <cstdint>

#include "battle/fighter/status_block.h"

class BillboardQuad;
class BulletGraphicStock;
class DrawList;
class EffectList;
struct PoseRecord;

// One pooled projectile. A character's bullet class gives it its flight
// (update) and its start (init, from the class's own parameter record);
// the base supplies the plane it is drawn with, the standard draw and the
// standard hit test.
class Bullet {
public:
    Bullet();
    // The character frees its pools through this base.
    virtual ~Bullet();
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    // The operations of every bullet class, in this order.
    virtual int init(const void* params);
    virtual int update();
    // Gives back what the bullet holds beyond its own plane.
    virtual int release();
    virtual int draw();
    virtual bool hitTest(float x, float y, float z, float halfSize, float height);
    virtual void spawnHitEffect(EffectList* effects);

    // Links the bullet for the battle; nothing happens unless all four are given.
    void setup(DrawList* list, BulletGraphicStock* stock, PoseRecord* target, PoseRecord* owner);

    // Takes a plane of the kind as the bullet's graphic. Without a free
    // plane the bullet has none: it moves and hits but draws nothing.
    BillboardQuad* takePlane(std::uint32_t kind);
    // Null when the bullet has no plane.
    BillboardQuad* plane() const { return status.quad(); }
    // The plane back to its pool; the bullet keeps no link to it.
    void returnPlane();
    // The end of the bullet's life: out of use, its plane given back.
    void finish();

    std::int32_t damage() const { return status.power; }
    void setDamage(std::int32_t value) { status.power = value; }

    StatusBlock status;
    DrawList* drawList = nullptr;
    BulletGraphicStock* graphicStock = nullptr;
    PoseRecord* targetPose = nullptr;
    PoseRecord* ownerPose = nullptr;
    float knockback = 0;
    std::int32_t stagger = 0;
    std::uint8_t inUse = 0;
    std::uint8_t hittable = 1;
    // When set, a hit also raises that ActionFlag on the fighter hit.
    struct {
        std::uint8_t on = 0;
        std::int32_t flag = 0;
    } flagOnHit;

private:
    void clearLinks();
};
