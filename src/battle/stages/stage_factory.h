#pragma once

#include <cstdint>

class Stage;

// The stage of a stage number (STAGE_LIBRARY .. STAGE_WINTER), created
// empty; null for any other number or when it cannot be allocated.
Stage* createStage(std::int32_t stageNumber);
