#include "battle/fighter/status_block.h"

#include "battle/billboard_quad.h"
#include "battle/fighter/action_flag.h"
#include "media/graphics/model_instance.h"

StatusBlock::StatusBlock() : flags(ACTION_FLAG_COUNT) {}

void StatusBlock::clearValues()
{
    life = 0;
    power = 0;
    speed = 0;
    turnSpeed = 0;
    x = 0;
    y = 0;
    z = 0;
    facing = 0;
    counter = 0;
}

void StatusBlock::reinit()
{
    clearValues();
    flags.allocate(ACTION_FLAG_COUNT);
    graphicKind = GRAPHIC_NONE;
    graphic = nullptr;
    halfSize = 0;
    height = 0;
    knockbackAngle = 0;
    knockbackSpeed = 0;
    stagger = 0;
    invincibleFrames = 0;
    hitStunFrames = 0;
}

// The kind byte alone does not make the cast safe: whoever sets the graphic
// may have set the other kind's object.
BillboardQuad* StatusBlock::quad() const
{
    return graphicKind == GRAPHIC_QUAD ? dynamic_cast<BillboardQuad*>(graphic) : nullptr;
}

ModelInstance* StatusBlock::model() const
{
    return graphicKind == GRAPHIC_MODEL ? dynamic_cast<ModelInstance*>(graphic) : nullptr;
}
