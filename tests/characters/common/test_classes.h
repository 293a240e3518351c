#pragma once

#include <string>

#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet.h"
#include "battle/fighter/player_actor.h"
#include "media/graphics/model_instance.h"
#include "platform/fake/call_log.h"

class BulletManager;

// Where the test classes note their construction, so that the set-up's
// order shows among the device calls; null: nowhere.
inline plat::fake::CallLog* constructionLog = nullptr;
// A slot for the player's bullet list: the first note after it is filled
// says so first.
inline BulletManager** watchedBulletList = nullptr;

inline void noteConstruction(const std::string& what)
{
    if (constructionLog == nullptr) return;
    if (watchedBulletList != nullptr && *watchedBulletList != nullptr) {
        constructionLog->record("bullet list handed out");
        watchedBulletList = nullptr;
    }
    constructionLog->record(what);
}

template <int Kind>
class TestBullet : public Bullet {
public:
    TestBullet() { noteConstruction("bullet " + std::to_string(Kind)); }
    // Every bullet lives one frame.
    int update() override
    {
        finish();
        return 0;
    }
};

// Fires by taking its bullets of the kind with a plane each and listing
// them, as a shot does.
template <int Group, int Level, int Kind>
class TestBarrage : public Barrage {
public:
    TestBarrage() { noteConstruction("barrage " + std::to_string(Group) + "." + std::to_string(Level)); }
    int fire(int) override
    {
        takeBullets(Kind);
        for (std::uint32_t i = 0; i < count; ++i)
            if (bullets[i] != nullptr) bullets[i]->takePlane(0);
        listBullets();
        return 0;
    }
    int update() override { return updateImmediateEnd(); }
};

// A fighter with a companion model, as the characters with one make theirs.
class CompanionActor : public PlayerActor {
public:
    CompanionActor() { noteConstruction("actor"); }
    static void link(PlayerActor& actor, ModelInstance* companion)
    {
        static_cast<CompanionActor&>(actor).companionModel = companion;
    }
    ModelInstance* companionModel = nullptr;
};

class PlainActor : public PlayerActor {
public:
    PlainActor() { noteConstruction("actor"); }
};
