// The white flash over the view at two moments of a spell card: it rises
// for the first half of its duration, then fades through the rest and the
// extra frames.
#include <algorithm>
#include <limits>

#include "battle/manager/npc_battle_manager.h"
#include "media/graphics/image_sprite.h"

int NpcBattleManager::startFlash(int duration, int extra, int red, int green, int blue)
{
    if (duration < 2 || extra < 0 || extra > std::numeric_limits<int>::max() - duration) return -1;
    flashTimer = duration + extra;
    flashHalf = duration / 2;
    flashColour[0] = static_cast<std::uint8_t>(red);
    flashColour[1] = static_cast<std::uint8_t>(green);
    flashColour[2] = static_cast<std::uint8_t>(blue);
    if (flashSprite != nullptr) flashSprite->setColour(0, flashColour[0], flashColour[1], flashColour[2]);
    flashAlpha = 0;
    flashStep = 255 / flashHalf;
    return 0;
}

void NpcBattleManager::advanceFlash()
{
    if (flashTimer < 0) return;
    // The colour drawn is the alpha of the frame before.
    if (flashSprite != nullptr)
        flashSprite->setColour(static_cast<std::uint8_t>(flashAlpha), flashColour[0], flashColour[1], flashColour[2]);
    if (flashTimer >= flashHalf)
        flashAlpha = std::min(flashAlpha + flashStep, 255);
    else
        flashAlpha = std::max(flashAlpha - flashStep, 0);
    --flashTimer;
    if (flashTimer >= 0 && flashSprite != nullptr) flashSprite->draw();
}

void NpcBattleManager::drawFlashAgain()
{
    if (flashTimer >= 0 && flashSprite != nullptr) flashSprite->draw();
}
