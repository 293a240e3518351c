#pragma once

#include <cstdint>
#include <memory>

class Bullet;
class BulletManager;
class BulletStock;
struct PoseRecord;

// A firing pattern that takes a fixed number of bullets from the stock,
// places them and lists them. A character's barrage class gives it its
// fire and picks one of the two standard endings as its update.
class Barrage {
public:
    // Frames a special barrage stays running after its firing before its
    // closing sound.
    static constexpr std::uint32_t END_DELAY = 20;

    Barrage() { clear(); }
    // The character frees its barrages through this base.
    virtual ~Barrage() = default;
    Barrage(const Barrage&) = delete;
    Barrage& operator=(const Barrage&) = delete;

    // The operations of every barrage class, in this order. fire returns 0
    // when it fired.
    virtual int fire(int arg);
    virtual int update();
    virtual int release();

    // Links the barrage and makes its table of n bullets; nothing happens
    // unless all four links are given (-1). When the table cannot be made
    // the barrage keeps no bullets (-2).
    int setup(BulletStock* bulletStock, BulletManager* manager, PoseRecord* target, PoseRecord* owner,
              std::uint32_t n);
    // No links, no table, not active.
    void clear();

    // Shot barrages end in the frame they were fired.
    int updateImmediateEnd();
    // Special barrages count their end delay down, then close with a sound.
    int updateWithEndSound();

    // Firing, first step: every entry takes a bullet of the kind (null when
    // the pool is out), all before any is placed.
    void takeBullets(std::uint32_t kind);
    // Firing, last step: the bullets obtained join the player's list in
    // entry order.
    void listBullets();

    BulletManager* bulletManager = nullptr;
    BulletStock* stock = nullptr;
    PoseRecord* targetPose = nullptr;
    PoseRecord* ownerPose = nullptr;
    std::uint32_t count = 0;
    std::unique_ptr<Bullet*[]> bullets;  // the table is owned, the bullets are the stock's
    std::uint8_t active = 0;
    std::uint32_t endDelay = 0;
};
