// How a model's meshes are prepared and drawn: normals for meshes without
// them, the skinning path the device's blend matrices allow, and the blend
// states and palette a skinned draw sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "media/graphics/model_frame.h"
#include "media/graphics/model_mesh_container.h"
#include "media/graphics/x_model.h"
#include "model_test_fixture.h"
#include "platform/gfx/fvf.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/mesh.h"
#include "x_model_files.h"

using plat::gfx::Matrix;

namespace {

Matrix translation(float x, float y, float z)
{
    Matrix m;
    // The call returns a pointer to m, so the matrix is copied out before m goes out of scope.
    return *plat::gfxx::matrixTranslation(&m, x, y, z);
}

// Triangles side by side; vertexBones[t][c] are the bones (B0, B1 ...) of
// corner c of triangle t, in equal shares. Every bone is a frame in Root at
// y 1 with an offset of -1, so the rest pose is the mesh as it stands; an
// animation holding B0 there lets the model pose its frames.
using CornerBones = std::vector<std::uint32_t>;
std::string skinnedModel(const std::vector<std::vector<CornerBones>>& vertexBones, const std::string& after = "")
{
    xmodel::MeshShape shape = xmodel::triangleRow("Skin", static_cast<std::uint32_t>(vertexBones.size()));
    // The highest bone number plus one, so a number that no corner uses still gets a frame and an
    // empty weight list.
    std::uint32_t bones = 0;
    for (const auto& triangle : vertexBones)
        for (const CornerBones& corner : triangle)
            for (std::uint32_t b : corner) bones = std::max(bones, b + 1);
    std::string frames;
    for (std::uint32_t b = 0; b < bones; ++b) {
        xmodel::Weights w{"B" + std::to_string(b), {}, {}, -1.0f};
        // The input lists bones by corner, but the file wants corners by bone, so each bone goes
        // through all the corners and collects its own.
        for (std::uint32_t t = 0; t < vertexBones.size(); ++t)
            for (std::uint32_t c = 0; c < 3; ++c) {
                const CornerBones& corner = vertexBones[t][c];
                if (std::find(corner.begin(), corner.end(), b) == corner.end()) continue;
                // The row gives triangle t the vertices 3t to 3t + 2, so corner 2 of triangle 1 is
                // vertex 5.
                w.vertices.push_back(3 * t + c);
                // The shares of a corner add up to 1: with bones 0 and 1 each gets 0.5. The size
                // cannot be zero here, as the bone was just found in the corner.
                w.weights.push_back(1.0f / static_cast<float>(corner.size()));
            }
        shape.skin.push_back(w);
        // The frames follow in bone order, so B0 is Root's first child and B1 its sibling; a test
        // reaches B1 that way.
        frames += xmodel::frame(w.bone, 1.0f);
    }
    // The extra text stands between the skinned mesh and the bone frames, so a mesh passed in it
    // comes second in Root's chain. The single key keeps B0 at y 1 at any time.
    return xmodel::file(xmodel::frame("Root", 0.0f, xmodel::mesh(shape) + after + frames) +
                        xmodel::animationSet("Hold", {{"B0", {{0, {0, 1, 0}}}}}));
}

// One triangle whose three corners share out `bones` bones.
std::vector<CornerBones> triangleOf(std::uint32_t first, std::uint32_t bones)
{
    std::vector<CornerBones> corners(3);
    // Deals the bones out in turn: nine bones give {0, 3, 6}, {1, 4, 7} and {2, 5, 8}, while a
    // single bone goes to the first corner and leaves the others empty.
    for (std::uint32_t b = 0; b < bones; ++b) corners[b % 3].push_back(first + b);
    return corners;
}

class XModelSkin : public ModelTest {
protected:
    // Returns the first mesh container of the root frame, or null if the load left no tree. It
    // points into the model's own tree, so the model must outlive its use.
    ModelMeshContainer* load(XModel& model, const std::string& contents)
    {
        // An ASSERT cannot be used in a function that returns a value, so the callers check the
        // pointer themselves.
        EXPECT_EQ(model.load(write("model.x", contents).c_str(), nullptr, nullptr), 0);
        return model.rootFrame != nullptr ? model.rootFrame->meshContainer : nullptr;
    }
};

}  // namespace

TEST_F(XModelSkin, AMeshWithoutNormalsGetsComputedOnesAndIsDrawnLit)
{
    xmodel::MeshShape bare = xmodel::triangleRow("Bare", 1);
    // Leaves the normals out of the file, so the normal bit in the loaded mesh's format must come
    // from the model.
    bare.normals = false;
    XModel model(device());
    ModelMeshContainer* container = load(model, xmodel::file(xmodel::mesh(bare)));
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->mesh->getFVF() & plat::gfx::D3DFVF_NORMAL, 0u);
    model.draw(Matrix::identity(), 1);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_TRUE(draws()[0].state.hasNormals);
    for (const auto& v : draws()[0].vertices) {
        EXPECT_FLOAT_EQ(v.normal.x, 0.0f);
        EXPECT_FLOAT_EQ(v.normal.y, 0.0f);
        // The triangle lies in the plane z = 0, so its normal runs along z; either direction is
        // accepted.
        EXPECT_FLOAT_EQ(std::fabs(v.normal.z), 1.0f);
    }

    // A mesh with normals keeps them as the file gives them.
    XModel lit(device());
    const ModelMeshContainer* kept = load(lit, xmodel::file(xmodel::mesh(xmodel::triangleRow("Lit", 1))));
    ASSERT_NE(kept, nullptr);
    // Positions and normals and nothing more: the format is compared as a whole, not just for the
    // normal bit.
    EXPECT_EQ(kept->mesh->getFVF(), plat::gfx::D3DFVF_XYZ | plat::gfx::D3DFVF_NORMAL);
}

TEST_F(XModelSkin, ThePaletteAndTheSoftwarePathFollowTheDevicesBlendMatrices)
{
    struct Case {
        const char* what;
        // The highest matrix index, so the device has one matrix more than this: 7 means eight.
        std::uint32_t maxIndex;
        std::vector<std::vector<CornerBones>> triangles;
        std::uint8_t software;
        // In hardware this is the smaller of the bone count and half the matrices, but at least
        // one: eight matrices and six bones give 4, 256 matrices and six bones give 6. In software
        // it is the bone count.
        std::uint32_t palette;
    };
    const Case cases[] = {
        {"eight matrices, three bones a face: half the matrices", 7, {triangleOf(0, 3), triangleOf(3, 3)}, 0, 4},
        {"eight matrices, one bone: the bones", 7, {triangleOf(0, 1)}, 0, 1},
        {"eight matrices, nine bones a face: software with every bone", 7, {triangleOf(0, 9)}, 1, 9},
        {"eight matrices, six bones a face: four cannot hold them", 7, {triangleOf(0, 6)}, 1, 6},
        {"one matrix, one bone a face: a palette of one", 0, {triangleOf(0, 1), triangleOf(1, 1)}, 0, 1},
        {"one matrix, two bones a face: software", 0, {triangleOf(0, 2)}, 1, 2},
        {"256 matrices: as many as the bones", 255, {triangleOf(0, 3), triangleOf(3, 3)}, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the model is made, because the model keeps to the device it is given and
        // the skinning path is settled while loading.
        remakeDevice(c.maxIndex);
        XModel model(device());
        const ModelMeshContainer* skin = load(model, skinnedModel(c.triangles));
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->softwareSkinning, c.software);
        EXPECT_EQ(skin->paletteSize, c.palette);
        ASSERT_NE(skin->boneCombinations, nullptr);

        // Drops the calls made while loading, so the counts below belong to the one draw.
        forget();
        model.draw(Matrix::identity(), 1);
        // A palette smaller than the bone count splits the mesh into several bone combinations,
        // and each takes one draw.
        EXPECT_EQ(draws().size(), skin->boneCombinationCount);
        const auto software = host.log().named("SetSoftwareVertexProcessing");
        // Software processing is switched on once and off once around the whole mesh, however many
        // draws it takes; the hardware path does not touch the switch.
        ASSERT_EQ(software.size(), c.software != 0 ? 2u : 0u);
        if (c.software != 0) {
            EXPECT_EQ(intArg(software[0], 0), 1);
            EXPECT_EQ(intArg(software[1], 0), 0);
            // The search gives the first matching call, so this compares switching on with the
            // first draw.
            EXPECT_LT(host.log().find("SetSoftwareVertexProcessing"), host.log().find("DrawIndexedPrimitive"));
        }
        // Every corner is drawn where it stands: each bone undoes its offset.
        const auto rest = xmodel::triangleRow("", static_cast<std::uint32_t>(c.triangles.size())).positions;
        // Splitting a mesh may change the order of its vertices, so a drawn corner may match any
        // corner of the row.
        for (const auto& d : draws())
            for (const auto& v : d.vertices)
                EXPECT_TRUE(std::any_of(rest.begin(), rest.end(), [&](const plat::gfx::Vector3& p) {
                    // The row lies at z 0, so x and y are enough to tell its corners apart.
                    return std::fabs(p.x - v.position.x) + std::fabs(p.y - v.position.y) < 1e-5f;
                })) << v.position.x << "," << v.position.y;
    }
}

TEST_F(XModelSkin, TheBlendValueFollowsTheInfluencesAndBothBlendStatesEndOff)
{
    struct Case {
        std::vector<CornerBones> triangle;
        // The largest number of bones on one corner counts, not the number in the triangle: in the
        // first case two bones are used, but one per corner.
        std::uint32_t influences;
        std::uint32_t vertexBlend;
    };
    // The blend value names one weight fewer than there are influences, as the last weight is what
    // the others leave of 1: four influences give D3DVBF_3WEIGHTS.
    const Case cases[] = {
        {{{0}, {0}, {1}}, 1, plat::gfx::D3DVBF_0WEIGHTS},
        {{{0, 1}, {0}, {1}}, 2, plat::gfx::D3DVBF_1WEIGHTS},
        {{{0, 1, 2, 3}, {0}, {1}}, 4, plat::gfx::D3DVBF_3WEIGHTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.influences);
        XModel model(device());
        const ModelMeshContainer* skin = load(model, skinnedModel({c.triangle}));
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->maxInfluences, c.influences);
        forget();
        model.draw(Matrix::identity(), 1);
        const auto calls = host.log().calls();
        // The whole list is compared, so the state is sent exactly twice: the blend value, then
        // off.
        EXPECT_EQ(renderStatesSent(calls, plat::gfx::D3DRS_VERTEXBLEND),
                  (std::vector<std::uint32_t>{c.vertexBlend, plat::gfx::D3DVBF_DISABLE}));
        EXPECT_EQ(renderStatesSent(calls, plat::gfx::D3DRS_INDEXEDVERTEXBLENDENABLE), (std::vector<std::uint32_t>{1, 0}));
        ASSERT_EQ(draws().size(), 1u);
        EXPECT_EQ(draws()[0].state.vertexBlend, c.vertexBlend);
        EXPECT_TRUE(draws()[0].state.indexedVertexBlend);
        // The device's own state must end off too, or the next mesh would be drawn with blending.
        EXPECT_EQ(device()->state().renderState(plat::gfx::D3DRS_VERTEXBLEND), plat::gfx::D3DVBF_DISABLE);
        EXPECT_EQ(device()->state().renderState(plat::gfx::D3DRS_INDEXEDVERTEXBLENDENABLE), 0u);
        // The draw comes between the switches.
        const std::size_t draw = host.log().find("DrawIndexedPrimitive");
        EXPECT_LT(host.log().find("SetRenderState"), draw);
        // The draw is not the last call in the log, so the switching off can follow it.
        EXPECT_GT(calls.size() - 1, draw);
    }
}

TEST_F(XModelSkin, EachPaletteEntryIsTheBoneOffsetTimesItsFrameAndEntryZeroStays)
{
    // The plain mesh after the skinned one is drawn with the last palette
    // entry 0, not the model's world matrix.
    XModel model(device());
    const std::string plain = xmodel::mesh(xmodel::triangleRow("Plain", 1));
    // Corner 0 hangs on B0 and corners 1 and 2 on B1, which gives two palette entries and lets a
    // move of one bone be told from the other.
    ASSERT_NE(load(model, skinnedModel({{{0}, {1}, {1}}}, plain)), nullptr);
    const Matrix world = translation(0, 0, 7);
    model.draw(world, 1);
    const auto transforms = host.log().named("SetTransform");
    // The plain mesh adds no transform of its own, so the count stays at three with two meshes
    // drawn.
    ASSERT_EQ(transforms.size(), 3u);  // world, then palette entries 0 and 1
    EXPECT_EQ(intArg(transforms[1], 0), plat::gfx::D3DTS_WORLDMATRIX(0));
    EXPECT_EQ(intArg(transforms[2], 0), plat::gfx::D3DTS_WORLDMATRIX(1));
    // B0: offset -1 x (y 1 x world) = the world matrix.
    EXPECT_FLOAT_EQ(floatArg(transforms[1], 1 + 13), 0.0f);
    // Argument 0 is the transform's number and the sixteen matrix values follow; value 14 is row
    // 3, column 2, the z translation.
    EXPECT_FLOAT_EQ(floatArg(transforms[1], 1 + 14), 7.0f);
    ASSERT_EQ(draws().size(), 2u);
    // Entry 0 of the palette is also the plain world transform, so what the skinned mesh left
    // there places the second mesh.
    EXPECT_EQ(draws()[1].state.world, device()->state().worldPalette[0]);

    // Moving B1's frame moves only its corners.
    model.rootFrame->firstChild->sibling->TransformationMatrix = translation(0, 3, 0);
    forget();
    // B1 has no animation track, so the matrix set by hand is kept when the frames are posed for
    // this draw.
    model.draw(world, 1);
    EXPECT_FLOAT_EQ(draws()[0].vertices[0].position.y, 0.0f);
    // B1 at y 3 with its offset of -1 lifts its corners by 2: corner 1 goes from y 1 to 3 and
    // corner 2 from 0 to 2.
    EXPECT_FLOAT_EQ(draws()[0].vertices[1].position.y, 3.0f);
    EXPECT_FLOAT_EQ(draws()[0].vertices[2].position.y, 2.0f);
}

TEST_F(XModelSkin, ABoneThatNamesNoFrameKeepsTheRestPose)
{
    xmodel::MeshShape shape = xmodel::triangleRow("Skin", 1);
    // The skin names a bone for which the file has no frame, so the lookup by name finds nothing.
    shape.skin = {{"Nowhere", {0, 1, 2}, {1.0f, 1.0f, 1.0f}, -1.0f}};
    XModel model(device());
    const ModelMeshContainer* skin = load(model, xmodel::file(xmodel::frame("Root", 2.0f, xmodel::mesh(shape))));
    ASSERT_NE(skin, nullptr);
    // The bone falls back to the root frame's combined matrix, so its pointer is not null when the
    // palette is filled.
    EXPECT_EQ(skin->boneMatrices[0], &model.rootFrame->combined);
    model.draw(Matrix::identity(), 1);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_FLOAT_EQ(draws()[0].vertices[1].position.y, 1.0f);  // no frame: root frame's place, no controller yet
}
