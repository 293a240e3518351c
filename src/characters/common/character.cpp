/*
 * Starts a character empty and ties its teardown to its destruction. The headers above give the
 * full types that the owned members need in order to be deleted.
 */
#include "characters/common/character.h"

#include "battle/billboard_quad.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "characters/common/character_setup.h"
#include "media/graphics/board.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"

Character::Character() = default;

// Runs while the members are still alive; their own destructors follow.
Character::~Character() { releaseCharacter(*this); }

// Frees nothing itself; the destructor does the teardown.
void Character::release() {}
