/*
 * Fills the pools a character's bullets are drawn from. buildBulletGraphics goes from textures to
 * regions, boards and pooled planes, and buildBullets then creates the bullets and gives each the
 * graphic stock, so it has to run second. Both finish by presenting their pools as a stock,
 * indexed by the same kind number. A piece that cannot be made leaves its slot empty and the loops
 * carry on.
 */
#include "battle/billboard_quad.h"
#include "battle/bullets/bullet.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "characters/common/setup_context.h"
#include "media/graphics/board.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

namespace {

// Kind k of a stock is pool k; a kind whose pool is missing or empty stays
// without objects.
template <class Stock, class T>
std::unique_ptr<Stock> makeStock(const OwnedTable<OwnedTable<T>>& pools, std::uint32_t kinds)
{
    std::unique_ptr<Stock> stock = makeOwned<Stock>();
    if (stock == nullptr) return stock;
    stock->allocate(kinds);
    for (std::uint32_t k = 0; k < kinds; ++k) {
        OwnedTable<T>* pool = pools.at(k);
        // The stock gets a plain pointer to the pool's array; the pool stays the owner and has to
        // outlive the stock's use of it.
        if (pool != nullptr && pool->count > 0) stock->setKind(k, pool->count, pool->items.get());
    }
    return stock;
}

}  // namespace

void buildBulletGraphics(SetupContext& c)
{
    Character& ch = c.character;
    const CharacterDescriptor& d = c.data;
    const std::uint32_t kinds = boundedCount(d.planeKindCount, MAX_PLANE_KINDS);

    ch.effectTextures.allocate(kinds);
    // release gives up the returned owner, so that the table alone holds the texture.
    for (std::uint32_t k = 0; k < ch.effectTextures.count; ++k)
        ch.effectTextures.put(k, loadTexture(c.device, d.effectPaths[k]).release());
    ch.effectRegions.allocate(kinds);
    for (std::uint32_t k = 0; k < ch.effectRegions.count; ++k) {
        Texture* texture = ch.effectTextures.at(k);
        const PixelRect& r = d.effectRegions[k];
        // Without a texture there is no region, and the next loop then makes no board for this
        // kind.
        if (texture != nullptr) ch.effectRegions.put(k, new (std::nothrow) TextureRegion(texture, r.x, r.y, r.width, r.height));
    }
    ch.effectBoards.allocate(kinds);
    for (std::uint32_t k = 0; k < ch.effectBoards.count; ++k) {
        TextureRegion* region = ch.effectRegions.at(k);
        if (region == nullptr) continue;
        ch.effectBoards.put(k, new (std::nothrow) Board(c.device, c.args.camera, region, 0.5f, 0.5f));
        Board* board = ch.effectBoards.at(k);
        if (board == nullptr) continue;
        setUnlitAdditive(*board);
        board->setUniformScale(1.0f);
        board->setPosition(0.0f, 0.0f, 0.0f);
        board->setBillboard(1);
    }

    ch.planePools.allocate(kinds);
    for (std::uint32_t k = 0; k < ch.planePools.count; ++k) {
        OwnedTable<BillboardQuad>* pool = makeTableAt(ch.planePools, k, poolSize(d.planeStockSizes[k]));
        if (pool == nullptr) continue;
        for (std::uint32_t i = 0; i < pool->count; ++i) {
            pool->put(i, new (std::nothrow) BillboardQuad());
            BillboardQuad* plane = pool->at(i);
            if (plane == nullptr) continue;
            // All planes of a kind share one board, while scale and position are set on each
            // plane. The board can be null here if an earlier step failed.
            plane->attach(ch.effectBoards.at(k));
            setUnlitAdditive(*plane);
            plane->setUniformScale(d.planeScales[k]);
            plane->setPosition(0.0f, 0.0f, 0.0f);
        }
    }
    // Comes after the loop because a kind is registered only once its pool exists with a count
    // above zero.
    ch.graphicStock = makeStock<BulletGraphicStock>(ch.planePools, kinds);
}

void buildBullets(SetupContext& c)
{
    Character& ch = c.character;
    const CharacterDescriptor& d = c.data;
    const std::uint32_t kinds = boundedCount(d.bulletKindCount, MAX_BULLET_KINDS);

    ch.bulletPools.allocate(kinds);
    for (std::uint32_t k = 0; k < ch.bulletPools.count; ++k) {
        const BulletFactory create = d.bulletClasses[k];
        // A kind without a factory gets a pool of size 0, so the loop below never calls a null
        // create.
        OwnedTable<Bullet>* pool = makeTableAt(ch.bulletPools, k, create != nullptr ? poolSize(d.bulletStockSizes[k]) : 0);
        if (pool == nullptr) continue;
        for (std::uint32_t i = 0; i < pool->count; ++i) {
            pool->put(i, create());
            Bullet* bullet = pool->at(i);
            if (bullet == nullptr) continue;
            // The graphic stock pointer is taken at this moment; a stock built later would not
            // reach these bullets.
            bullet->setup(c.args.drawList, ch.graphicStock.get(), c.args.targetPose, c.args.ownerPose);
            // Written after create and setup, so these values replace any set there.
            bullet->status.halfSize = 0.5f;
            bullet->status.height = 0.5f;
        }
    }
    ch.bulletStock = makeStock<BulletStock>(ch.bulletPools, kinds);
}
