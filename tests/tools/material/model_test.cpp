/*
 * Generates the model files once, parses them back from text and checks them against what is
 * written down here: texture order, clip lengths, sizes, poses and floor heights. Each test takes
 * a file through load(), then hands the parsed result to the shared checks for mesh, skin and
 * animation before looking at its own points. The fighter table drives the tests that go through
 * all fighters, and its rows are indexed in the order of MESH_FILES. Positions are compared in the
 * model's own units, with the stage tests adding the height at which a stage stands.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "decoders.h"
#include "generated_tree.h"
#include "x_checker.h"

namespace {

// The static local runs the generator on the first call only, and every test in the process then
// reads the same tree. The filter keeps it to the .x files, so textures named in a model are
// compared by name and cannot be opened from here.
const GeneratedTree& models()
{
    static const GeneratedTree tree([](const std::string& p) { return endsWith(p, ".x"); });
    return tree;
}

// The path is relative to the generated tree. A syntax problem does not stop a test here; it shows
// in the `error` field, which checkOneMesh() looks at.
XFile load(const std::string& relative)
{
    const std::vector<std::uint8_t> bytes = readBytes(models().path(relative));
    return parseXFile(std::string(bytes.begin(), bytes.end()));
}

// What one fighter's six model files must contain. Both arrays are indexed by the position of the
// file in MESH_FILES, so a change of order there has to be made here too.
struct Fighter {
    const char* folder;
    const char* number;
    // Texture shown by material slots 0, 1, 2 of each model file, in the
    // order taiki, move, atk_a, dmg, atk_s, spell.
    std::array<std::array<const char*, 3>, 6> slots;
    // Last frame of each file's clips.
    std::array<int, 6> lastFrames;
};

const std::array<Fighter, 4>& fighters()
{
    static const char* const kesta[3] = {"kesta.tga", "kesta_harai.tga", "kesta_face.tga"};
    static const char* const dorvia[3] = {"dorvia_body.tga", "dorvia_face.tga", "houki.tga"};
    static const char* const wenyo[3] = {"wenyo_body.tga", "book.tga", "wenyo_face.tga"};
    static const char* const fiuna[3] = {"fiuna_body.tga", "fiuna_item.tga", "fiuna_face.tga"};
    // Turns texture numbers into names, file by file: with the first fighter's list, the row {2,
    // 0, 1} gives kesta_face.tga, kesta.tga, kesta_harai.tga. The files of one fighter may hold
    // the same three textures in different slots, so each file needs a row of its own.
    static const auto slots = [](const char* const* t, std::array<std::array<int, 3>, 6> map) {
        std::array<std::array<const char*, 3>, 6> out{};
        for (std::size_t m = 0; m < 6; ++m)
            for (std::size_t s = 0; s < 3; ++s) out[m][s] = t[map[m][s]];
        return out;
    };
    static const std::array<Fighter, 4> table = {{
        {"01_kesta", "01", slots(kesta, {{{0, 1, 2}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {0, 1, 2}, {2, 0, 1}}}),
         {60, 60, 40, 100, 60, 90}},
        {"02_dorvia", "02", slots(dorvia, {{{0, 1, 2}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {1, 0, 2}, {1, 0, 2}}}),
         {60, 60, 40, 99, 60, 90}},
        {"03_wenyo", "03", slots(wenyo, {{{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}}),
         {60, 60, 40, 99, 60, 90}},
        {"04_fiuna", "04", slots(fiuna, {{{2, 1, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1}}}),
         {60, 60, 40, 99, 60, 90}},
    }};
    return table;
}

// The file name endings, in the order that the arrays of Fighter follow.
const char* const MESH_FILES[6] = {"taiki", "move", "atk_a", "dmg", "atk_s", "spell"};

// Checks shared by every model: it parses, holds one mesh whose lists agree
// with its vertex count, and every face has a valid material.
XMesh checkOneMesh(const XFile& file, std::size_t materials)
{
    EXPECT_EQ(file.header, "xof 0303txt 0032");
    EXPECT_EQ(file.error, "");
    EXPECT_TRUE(file.numbersFinite);
    const auto meshes = file.find("Mesh");
    EXPECT_EQ(meshes.size(), 1u);
    // A function that returns a value cannot use ASSERT, so it leaves by hand with an empty mesh
    // before front() is reached.
    if (meshes.empty()) return {};
    const XMesh mesh = readMesh(*meshes.front());
    EXPECT_GT(mesh.vertices, 0u);
    EXPECT_EQ(mesh.normals, mesh.vertices);
    EXPECT_EQ(mesh.textureCoords, mesh.vertices);
    EXPECT_EQ(mesh.textures.size(), materials);
    EXPECT_EQ(mesh.faceMaterials.size(), mesh.faces.size());
    // A set drops repeats and sorts. As many different whole numbers as there are materials, the
    // lowest 0 and the highest one less than the count, leave no gap: for three materials it must
    // be exactly 0, 1, 2.
    std::set<long> used(mesh.faceMaterials.begin(), mesh.faceMaterials.end());
    EXPECT_EQ(used.size(), materials);  // every material shows on some face
    EXPECT_EQ(*used.begin(), 0);
    EXPECT_EQ(*used.rbegin(), static_cast<long>(materials) - 1);
    for (const auto& face : mesh.faces)
        for (long v : face) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, static_cast<long>(mesh.vertices));
        }
    return mesh;
}

// A skinned mesh: every bone is a frame and every vertex's weights sum to one.
void checkSkin(const XFile& file, const XMesh& mesh)
{
    const std::vector<std::string> frames = frameNames(file);
    const std::set<std::string> frameSet(frames.begin(), frames.end());
    // Sums the weights by vertex over all bones. A vertex that no bone holds stays at 0 and fails
    // the check at the end, just as one with too much weight does.
    std::vector<double> total(mesh.vertices, 0.0);
    ASSERT_FALSE(mesh.skins.empty());
    for (const XMesh::Skin& skin : mesh.skins) {
        EXPECT_EQ(frameSet.count(skin.bone), 1u) << skin.bone;
        // Both lists are read with one index below, so unequal lengths have to end the check
        // first.
        ASSERT_EQ(skin.indices.size(), skin.weights.size());
        for (std::size_t i = 0; i < skin.indices.size(); ++i) total[static_cast<std::size_t>(skin.indices[i])] += skin.weights[i];
    }
    for (double t : total) EXPECT_NEAR(t, 1.0, 1e-4);
}

// The animation: 125 ticks a second, and for every animated frame a matrix
// key on each tick from 0 past the last clip frame.
void checkAnimation(const XFile& file, int lastFrame)
{
    const auto ticks = file.find("AnimTicksPerSecond");
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks.front()->number(0), 125.0);
    const std::vector<std::string> frames = frameNames(file);
    const auto animations = readAnimations(file);
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(file.find("AnimationSet").size(), 1u);
    for (const XAnimation& a : animations) {
        SCOPED_TRACE(a.frame);
        EXPECT_NE(std::find(frames.begin(), frames.end(), a.frame), frames.end());
        // Key type 4 is a whole matrix, which is why each key must have 16 numbers.
        EXPECT_EQ(a.keyType, 4);
        ASSERT_FALSE(a.ticks.empty());
        EXPECT_EQ(a.ticks.front(), 0);
        // Strictly greater: a clip whose last frame is 60 needs a key at tick 61 or later.
        EXPECT_GT(a.ticks.back(), lastFrame);
        for (std::size_t k = 0; k < a.ticks.size(); ++k) {
            // Tick k must sit at index k, without gaps or repeats, so a tick can be used directly
            // as an index into the keys.
            EXPECT_EQ(a.ticks[k], static_cast<long>(k));
            EXPECT_EQ(a.keys[k].size(), 16u);
        }
    }
}

// Positions lie flat, three numbers a vertex, so y is at 3v + 1. A mesh without vertices gives
// 1e9, which no height check accepts.
double minY(const XMesh& mesh)
{
    double lo = 1e9;
    for (std::size_t v = 0; v < mesh.vertices; ++v) lo = std::min(lo, mesh.positions[v * 3 + 1]);
    return lo;
}

// The counterpart of minY(); without vertices it gives -1e9.
double maxY(const XMesh& mesh)
{
    double hi = -1e9;
    for (std::size_t v = 0; v < mesh.vertices; ++v) hi = std::max(hi, mesh.positions[v * 3 + 1]);
    return hi;
}

}  // namespace

// Goes through 24 files, six for each of four fighters. The trace names the file, since the shared
// checks report only their own lines.
TEST(MaterialModels, EachFighterFileIsOneSkinnedMeshWithThreeMaterialsAndItsClips)
{
    ASSERT_TRUE(models().written());
    for (const Fighter& f : fighters())
        for (int m = 0; m < 6; ++m) {
            const std::string path = std::string("material/character/") + f.folder + "/" + f.number + "_" + MESH_FILES[m] + ".x";
            SCOPED_TRACE(path);
            const XFile file = load(path);
            const XMesh mesh = checkOneMesh(file, 3);
            checkSkin(file, mesh);
            checkAnimation(file, f.lastFrames[static_cast<std::size_t>(m)]);
            for (int slot = 0; slot < 3; ++slot)
                EXPECT_EQ(mesh.textures[static_cast<std::size_t>(slot)], f.slots[static_cast<std::size_t>(m)][static_cast<std::size_t>(slot)])
                    << "slot " << slot;
        }
}

TEST(MaterialModels, FightersStandOnTheGroundAboutOneAndAHalfUnitsTall)
{
    ASSERT_TRUE(models().written());
    for (const Fighter& f : fighters()) {
        SCOPED_TRACE(f.folder);
        // Measures the stored vertices of the mesh as they are, without applying any animation
        // key.
        const XMesh mesh = checkOneMesh(load(std::string("material/character/") + f.folder + "/" + f.number + "_taiki.x"), 3);
        EXPECT_NEAR(minY(mesh), 0.0, 0.02);
        EXPECT_GT(maxY(mesh), 1.3);
        EXPECT_LT(maxY(mesh), 1.9);
    }
}

TEST(MaterialModels, FightersFaceMinusZAndStrikeForward)
{
    ASSERT_TRUE(models().written());
    // Frame 8 is the first melee strike's hit; the third fighter strikes
    // with her left hand (the one that holds her book up), the others with
    // the right.
    for (const Fighter& f : fighters()) {
        SCOPED_TRACE(f.folder);
        const XFile file = load(std::string("material/character/") + f.folder + "/" + f.number + "_atk_s.x");
        // Tick 0 serves as the rest pose that the strike is measured from.
        const auto rest = framePositionsAt(file, 0), hit = framePositionsAt(file, 8);
        const bool left = std::string(f.folder) == "03_wenyo";
        const std::string hand = left ? "hand_l" : "hand_r", shoulder = left ? "arm_l" : "arm_r";
        // at() throws for a name that is not there, so a missing hand must end the test here.
        ASSERT_EQ(hit.count(hand), 1u);
        // Forward is -z, so reaching out makes z smaller: a hand at -0.1 at rest has to be beyond
        // -0.4 at the hit.
        EXPECT_LT(hit.at(hand)[2], rest.at(hand)[2] - 0.3);
        // Raised toward the opponent: the arm reaches out about level.
        EXPECT_GT(hit.at(hand)[1], hit.at(shoulder)[1] - 0.15);
    }
}

TEST(MaterialModels, TheBroomIsHeldLikeALanceThroughTheWalkAndTheThrusts)
{
    ASSERT_TRUE(models().written());
    // The broom lies along the item frame's forward axis (-z): it points
    // ahead all through the walk and at the hits of the straight thrusts,
    // however high the arm is.
    struct Clip {
        const char* file;
        std::vector<long> ticks;
    };
    // The walk is checked on all 61 ticks from 0 to 60, the thrusts only at the ticks of their
    // hits.
    std::vector<long> walk;
    for (long tick = 0; tick <= 60; ++tick) walk.push_back(tick);
    for (const Clip& clip : {Clip{"02_move.x", walk}, Clip{"02_atk_s.x", {8, 11, 44, 51}}, Clip{"02_atk_a.x", {14, 28}}}) {
        SCOPED_TRACE(clip.file);
        const XFile x = load(std::string("material/character/02_dorvia/") + clip.file);
        for (long tick : clip.ticks) {
            // With row vectors, elements 8 to 10 are the third row: the direction in which the
            // frame's own z axis points in the world.
            const auto world = frameMatricesAt(x, tick).at("item");
            // Dividing by the length takes out any scale, so that only the direction is compared.
            const double length = std::sqrt(world[8] * world[8] + world[9] * world[9] + world[10] * world[10]);
            // The cosine of 25 degrees is about 0.906. When the item's +z lies within 25 degrees
            // of the world's +z, its -z, along which the broom lies, is equally close to straight
            // ahead.
            EXPECT_GT(world[10] / length, std::cos(25.0 * 3.14159265 / 180.0)) << "tick " << tick;
        }
    }
}

TEST(MaterialModels, CompanionsAreOneMeshOfOneMaterialLoopingTheirClip)
{
    ASSERT_TRUE(models().written());
    struct Companion {
        const char* path;
        int lastFrame;
    };
    for (const Companion& c : {Companion{"material/character/01_kesta/magatama.x", 100},
                               Companion{"material/character/03_wenyo/03_doll_taiki.x", 60}}) {
        SCOPED_TRACE(c.path);
        const XFile file = load(c.path);
        const XMesh mesh = checkOneMesh(file, 1);
        checkSkin(file, mesh);
        // Because tick n sits at index n, keys[lastFrame] below is the pose on the last frame of
        // the clip, although the keys run on past it.
        checkAnimation(file, c.lastFrame);
        // The loop closes: the pose at its end is the pose at its start.
        for (const XAnimation& a : readAnimations(file))
            for (std::size_t i = 0; i < 16; ++i)
                EXPECT_NEAR(a.keys[static_cast<std::size_t>(c.lastFrame)][i], a.keys[0][i], 1e-4);
    }
}

TEST(MaterialModels, StagesHaveTheirTexturesInOrderAndStayInsideTheFarPlane)
{
    ASSERT_TRUE(models().written());
    struct Stage {
        const char* path;
        std::vector<const char*> textures;
        double offsetY;  // where the stage stands
    };
    const std::vector<Stage> stages = {
        {"material/bg/01_lib/library.x",
         {"wall_wood.tga", "stand.tga", "library_floor.tga", "wall_library.tga", "wall_library2.tga", "library_up.tga",
          "wall_stend.tga", "wall_stone.tga", "wall_normal.tga"},
         -10.0},
        {"material/bg/02_sum/pavin_summer.x", {"g_mountain.tga", "g_ground.tga", "g_sky.tga"}, -70.0},
        {"material/bg/02_sum/pavin_summer_sky.x", {"g_cloud.tga"}, -70.0},
        {"material/bg/03_aut/03_aut.x", {"g_mountain2.tga", "g_ground2.tga", "g_sky2.tga"}, -70.0},
        {"material/bg/04_win/04_win.x", {"g_mountain3.tga", "g_ground3.tga", "g_sky3.tga"}, -70.0},
    };
    // The camera stays within 12 units of a fighter inside the 200 x 200
    // arena, and sees 1536 units far.
    const double reach = 1536.0 - (std::sqrt(2.0) * 100.0 + 12.0 + 5.0);
    // An arena corner is about 141.4 units from the centre, so `reach` comes to 1536 - 158.4,
    // about 1377.6. A vertex nearer to the centre than that is within 1536 units of the camera
    // wherever it stands in the arena.
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.path);
        const XFile file = load(s.path);
        const XMesh mesh = checkOneMesh(file, s.textures.size());
        for (std::size_t i = 0; i < s.textures.size(); ++i) EXPECT_EQ(mesh.textures[i], s.textures[i]);
        EXPECT_TRUE(mesh.skins.empty());
        // Vertices are enough: no point of a flat face is farther from the centre than the
        // farthest of its corners.
        double farthest = 0.0;
        for (std::size_t v = 0; v < mesh.vertices; ++v) {
            // The offset goes in before measuring, as it changes the distance: a vertex at height
            // 70 in a stage set at -70 counts as height 0.
            const double x = mesh.positions[v * 3], y = mesh.positions[v * 3 + 1] + s.offsetY, z = mesh.positions[v * 3 + 2];
            farthest = std::max(farthest, std::sqrt(x * x + y * y + z * z));
        }
        EXPECT_LT(farthest, reach);
    }
}

TEST(MaterialModels, TheArenaFloorOfEveryStageIsAtTheFightersFeet)
{
    ASSERT_TRUE(models().written());
    // The highest surface under the arena, after the stage's offset.
    struct Floor {
        const char* path;
        double offsetY;
    };
    for (const Floor& f : {Floor{"material/bg/01_lib/library.x", -10.0}, Floor{"material/bg/02_sum/pavin_summer.x", -70.0},
                           Floor{"material/bg/03_aut/03_aut.x", -70.0}, Floor{"material/bg/04_win/04_win.x", -70.0}}) {
        SCOPED_TRACE(f.path);
        const XMesh mesh = readMesh(*load(f.path).find("Mesh").front());
        // Starts below any real height, so the first vertex that passes the filter replaces it.
        double ground = -1e9;
        bool found = false;
        for (std::size_t v = 0; v < mesh.vertices; ++v) {
            const double x = mesh.positions[v * 3], y = mesh.positions[v * 3 + 1] + f.offsetY, z = mesh.positions[v * 3 + 2];
            // Only vertices inside the 200 x 200 arena count, and the height limit keeps ceilings
            // and skies from being taken for the floor. A floor therefore needs at least one
            // vertex inside the arena to be found.
            if (std::fabs(x) < 100.0 && std::fabs(z) < 100.0 && y < 20.0) {
                ground = std::max(ground, y);
                found = true;
            }
        }
        ASSERT_TRUE(found);
        // For the library, set at -10, the highest such vertex must have a height between 9.5 and
        // 10.5 in the file; for the stages set at -70, between 69.5 and 70.5.
        EXPECT_NEAR(ground, 0.0, 0.5);
    }
}
