/*
 * The constructor and destructor are defined here because the unique_ptr members need the complete
 * piece classes to delete them.
 */
#include "characters/common/companion_block.h"

#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"

CompanionBlock::CompanionBlock() = default;

CompanionBlock::~CompanionBlock() = default;
