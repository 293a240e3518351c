/*
 * Turns a stage number into a newly allocated stage object. The caller owns the result and has to
 * call load on it before it has anything to draw.
 */
#include "battle/stages/stage_factory.h"

#include <new>

#include "app/game_context.h"
#include "battle/stages/autumn_stage.h"
#include "battle/stages/library_stage.h"
#include "battle/stages/summer_stage.h"
#include "battle/stages/winter_stage.h"

Stage* createStage(std::int32_t stageNumber)
{
    switch (stageNumber) {
    case STAGE_LIBRARY:
        return new (std::nothrow) LibraryStage;
    case STAGE_SUMMER:
        return new (std::nothrow) SummerStage;
    case STAGE_AUTUMN:
        return new (std::nothrow) AutumnStage;
    case STAGE_WINTER:
        return new (std::nothrow) WinterStage;
    default:
        return nullptr;
    }
}
