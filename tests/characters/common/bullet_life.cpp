#include "characters/common/bullet_life.h"

BulletLife followUntilDelisted(BulletPools& pools, Bullet& bullet, int limit)
{
    BulletLife life;
    while (pools.listed() != 0 && life.updates < limit) {
        ++life.updates;
        pools.live.updateAll();
        pools.live.drawAll();
        life.draws += pools.drawList.count;
        pools.drawList.clear();
        life.hitEveryFrame =
            life.hitEveryFrame && bullet.hitTest(bullet.status.x, bullet.status.y, bullet.status.z, 0.5f, 1.5f);
    }
    return life;
}
