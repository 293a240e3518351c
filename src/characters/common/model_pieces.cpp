/*
 * Builds the fighter's animated model, and the companion's if there is one, in stages that point
 * at each other. Textures fill material lists, a list goes into a texture set, set and clip table
 * go into a mesh, meshes go into the motion table, and that table drives the model instance. The
 * links are raw pointers, while the Character and the CompanionBlock own the pieces. A piece that
 * could not be made is passed on as null, and the helpers check for it.
 */
#include "app/game_context.h"
#include "characters/common/companion_block.h"
#include "characters/common/setup_context.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"

namespace {

// Factor from a clip's frame numbers to the table's times: frame 250 becomes 2.0.
constexpr double CLIP_TIME_UNIT = 0.008;

// A variant outside the table shows the normal colours rather than reading
// past it.
std::uint32_t textureRow(const CharacterDescriptor& data, ColourVariant variant)
{
    if (data.anyOtherVariantIsAnother) return variant != COLOUR_NORMAL ? COLOUR_ANOTHER : COLOUR_NORMAL;
    // The sign is tested before the cast, because -1 would become a huge row index. Variant 1
    // gives row 1, while 2 or -1 gives COLOUR_NORMAL.
    return variant >= 0 && variant < static_cast<ColourVariant>(COLOUR_VARIANTS) ? static_cast<std::uint32_t>(variant)
                                                                                 : COLOUR_NORMAL;
}

// The outcome of create is not reported; fillSlot compares with list->count before writing, so a
// list with too few slots is not overrun.
std::unique_ptr<TextureList> makeList(std::uint32_t slots)
{
    std::unique_ptr<TextureList> list = makeOwned<TextureList>();
    if (list != nullptr) list->create(slots);
    return list;
}

void fillSlot(TextureList* list, std::uint32_t j, Texture* texture)
{
    // A null texture leaves the slot as create set it. The slot borrows the texture, so several
    // slots can show the same one.
    if (list != nullptr && j < list->count && texture != nullptr) list->slots[j] = texture;
}

std::unique_ptr<PointerArray> makeTextureSet(TextureList* list)
{
    std::unique_ptr<PointerArray> set = makeOwned<PointerArray>();
    if (set == nullptr) return set;
    // The set's single item is the material list itself, not its textures. The count is read back
    // because the allocation may have given no item.
    set->allocate(1);
    if (set->count >= 1 && list != nullptr) set->items[0] = list;
    return set;
}

std::unique_ptr<ClipRangeTable> makeClipTable(const ClipFrames* clips, std::uint32_t count)
{
    std::unique_ptr<ClipRangeTable> table = makeOwned<ClipRangeTable>();
    if (table == nullptr) return table;
    table->clear();
    table->allocate(static_cast<int>(count), CLIP_TIME_UNIT);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A clip the table has no room for is skipped, which guards the three array writes below.
        if (!table->hasClip(static_cast<int>(i))) continue;
        // Frames 10 to 60 become times 0.08 to 0.48; the play count is copied unscaled.
        table->startTimes[i] = clips[i].start * CLIP_TIME_UNIT;
        table->endTimes[i] = clips[i].end * CLIP_TIME_UNIT;
        table->playCounts[i] = clips[i].playCount;
    }
    return table;
}

std::unique_ptr<XModel> loadModel(plat::gfx::Device* device, const char* path, const PointerArray* set,
                                  ClipRangeTable* clips)
{
    std::unique_ptr<XModel> model = makeOwned<XModel>(device);
    // The load result is not used here, so the caller gets a model object even for a file that did
    // not load. hasClip later decides whether a motion may use it.
    if (model != nullptr) model->load(path, set, clips);
    return model;
}

// A model that loaded holds its clip table.
bool hasClip(const XModel* model, std::int32_t clip)
{
    return model != nullptr && model->clipTable != nullptr && model->clipTable->hasClip(clip);
}

std::unique_ptr<MotionTable> makeMotionTable(std::uint32_t count)
{
    std::unique_ptr<MotionTable> table = makeOwned<MotionTable>();
    if (table == nullptr) return table;
    table->clear();
    table->allocate(count);
    return table;
}

void fillMotion(MotionTable* table, std::uint32_t i, XModel* model, std::int32_t clip)
{
    // A missing mesh, or a clip the mesh lacks, leaves the entry as makeMotionTable prepared it.
    // The index is checked against the real count, in case the allocation fell short.
    if (table == nullptr || i >= table->count || !hasClip(model, clip)) return;
    table->models[i] = model;
    table->clips[i] = clip;
}

std::unique_ptr<ModelInstance> makeInstance(plat::gfx::Device* device, Camera* camera, MotionTable* motions)
{
    std::unique_ptr<ModelInstance> instance = makeOwned<ModelInstance>(device, camera, motions);
    // Selects the first motion so that the instance starts on a defined one: under
    // STANDARD_MOTIONS clip 0 of MESH_IDLE, for the companion its only entry.
    if (instance != nullptr && motions != nullptr) motions->select(0);
    return instance;
}

XModel* meshModel(const Character& character, std::int32_t mesh)
{
    // The mesh number comes from the descriptor, so it is checked before indexing. The null for -1
    // or 6 makes fillMotion skip that motion.
    if (mesh < 0 || mesh >= static_cast<std::int32_t>(CHARACTER_MESH_COUNT)) return nullptr;
    return character.models[mesh].get();
}

Texture* characterTexture(const Character& character, std::int32_t index)
{
    // An index outside 0 to 2 gives null, and fillSlot then leaves that material slot alone.
    if (index < 0 || index >= static_cast<std::int32_t>(CHARACTER_TEXTURE_COUNT)) return nullptr;
    return character.textures[index].get();
}

}  // namespace

// A non-null result shows only that the object was made, not that its picture loaded.
std::unique_ptr<Texture> loadTexture(plat::gfx::Device* device, const char* path)
{
    std::unique_ptr<Texture> texture = makeOwned<Texture>(device);
    if (texture != nullptr) texture->load(path, 0, 0, 0, 0, 0);
    return texture;
}

void buildModelPieces(SetupContext& c)
{
    Character& ch = c.character;
    const CharacterDescriptor& d = c.data;
    CompanionBlock* companion = c.companion;

    // The row is chosen once, so the three textures come from the same colour variant.
    const std::uint32_t row = textureRow(d, c.args.colourVariant);
    for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i) ch.textures[i] = loadTexture(c.device, d.texturePaths[row][i]);
    if (companion != nullptr) companion->companionTexture = loadTexture(c.device, d.companion.texturePath);

    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        ch.materialLists[m] = makeList(CHARACTER_MATERIAL_SLOTS);
        // Textures must be loaded by now, since the slots store their pointers. A materialTextures
        // row of 0, 1, 1 shows texture 0 in the first slot and texture 1 in the other two.
        for (std::uint32_t j = 0; j < CHARACTER_MATERIAL_SLOTS; ++j)
            fillSlot(ch.materialLists[m].get(), j, characterTexture(ch, d.materialTextures[m][j]));
    }
    if (companion != nullptr) {
        companion->companionMaterialList = makeList(1);
        fillSlot(companion->companionMaterialList.get(), 0, companion->companionTexture.get());
    }

    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) ch.textureSets[m] = makeTextureSet(ch.materialLists[m].get());
    if (companion != nullptr) companion->companionTextureSet = makeTextureSet(companion->companionMaterialList.get());

    // The count is bounded by MAX_MESH_CLIPS because the clips array has 3 entries; a larger count
    // would read past it.
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m)
        ch.clipTables[m] = makeClipTable(d.meshClips[m].clips, boundedCount(d.meshClips[m].count, MAX_MESH_CLIPS));
    if (companion != nullptr) companion->companionClipTable = makeClipTable(&d.companion.clip, 1);

    // Loading comes after the sets and clip tables because each mesh is given the pointers of its
    // own pair.
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m)
        ch.models[m] = loadModel(c.device, d.meshPaths[m], ch.textureSets[m].get(), ch.clipTables[m].get());
    if (companion != nullptr)
        companion->companionMesh = loadModel(c.device, d.companion.meshPath, companion->companionTextureSet.get(),
                                             companion->companionClipTable.get());

    ch.motionTable = makeMotionTable(MOTION_COUNT);
    // Motion 3 of STANDARD_MOTIONS is (MESH_MOVE, 2), so its entry points at models[1] with clip
    // 2.
    for (std::uint32_t i = 0; i < MOTION_COUNT; ++i)
        fillMotion(ch.motionTable.get(), i, meshModel(ch, d.motions[i].mesh), d.motions[i].clip);
    if (companion != nullptr) {
        companion->companionMotionTable = makeMotionTable(1);
        fillMotion(companion->companionMotionTable.get(), 0, companion->companionMesh.get(), 0);
    }

    ch.modelInstance = makeInstance(c.device, c.args.camera, ch.motionTable.get());
    if (companion != nullptr)
        companion->companionInstance =
            makeInstance(c.device, c.args.camera, companion->companionMotionTable.get());
}
