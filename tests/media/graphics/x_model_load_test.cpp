// Loading models: the tree the callbacks build, the meshes of a frame, the
// file's encodings, failures and reloads, and when frames are posed.
#include <gtest/gtest.h>

#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_frame.h"
#include "media/graphics/model_mesh_container.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_set.h"
#include "media/graphics/x_model.h"
#include "media/graphics/x_model_allocator.h"
#include "model_test_fixture.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/mesh.h"
#include "x_encoder.h"
#include "x_model_files.h"

using plat::gfx::Matrix;

namespace {

Matrix translation(float x, float y, float z)
{
    Matrix m;
    // The call returns a pointer to m, so the matrix is copied out before m goes out of scope.
    return *plat::gfxx::matrixTranslation(&m, x, y, z);
}

// One triangle whose three corners hang on a single bone with full weight. The offset of -1
// cancels a bone frame resting at y 1, so the triangle then stays where its positions put it.
xmodel::MeshShape skinnedTo(const std::string& name, const std::string& bone)
{
    xmodel::MeshShape shape = xmodel::triangleRow(name, 1);
    shape.skin = {{bone, {0, 1, 2}, {1.0f, 1.0f, 1.0f}, -1.0f}};
    return shape;
}

// Root holds a plain mesh and a mesh skinned to Arm; Arm rises from y 1 to
// y 3 over ticks 0 to 100; Leg is Arm's sibling and Foot Leg's child.
std::string armModel()
{
    // The order matters to the tests: Plain comes before Skinned in the mesh chain, and Arm before
    // Leg makes Arm Root's first child.
    const std::string tree = xmodel::frame(
        "Root", 0.0f,
        xmodel::mesh(xmodel::triangleRow("Plain", 1)) + xmodel::mesh(skinnedTo("Skinned", "Arm")) +
            xmodel::frame("Arm", 1.0f) + xmodel::frame("Leg", -1.0f, xmodel::frame("Foot", -0.5f)));
    // Arm climbs 2 units in 100 ticks, 0.02 a tick; the tests work out their expected heights from
    // this. The other frames have no track.
    return xmodel::file(tree + xmodel::animationSet("Move", {{"Arm", {{0, {0, 1, 0}}, {100, {0, 3, 0}}}}}));
}

// The frames and their names must not be null, since each name is turned into a string.
std::vector<std::string> namesOf(const std::vector<ModelFrame*>& frames)
{
    std::vector<std::string> names;
    for (const ModelFrame* f : frames) names.push_back(f->Name);
    return names;
}

class XModelLoad : public ModelTest {
protected:
    // Every vertex position of every draw of `frames` advancing draws.
    std::vector<plat::gfx::Vector3> drawnPositions(const std::string& path, int frames)
    {
        ClipRangeTable clips;
        // One clip with a step of 0.008 s, one tick of the file. Its end at 0.8 s is tick 100,
        // Arm's last key.
        clips.allocate(1, 0.008);
        clips.endTimes[0] = 0.8;
        XModel model(device());
        EXPECT_EQ(model.load(path.c_str(), nullptr, &clips), 0);
        // Starts the record afresh, so that draws() holds just the frames drawn below.
        forget();
        std::vector<plat::gfx::Vector3> positions;
        // The model is drawn at the identity, so the positions depend on the file and the
        // animation alone and can be compared between loads.
        for (int i = 0; i < frames; ++i) model.drawAnimated(Matrix::identity(), 1);
        for (const auto& d : draws())
            for (const auto& v : d.vertices) positions.push_back(v.position);
        return positions;
    }
};

}  // namespace

TEST_F(XModelLoad, TheCallbacksBuildTheTreeInFileOrderAndLinkIt)
{
    XModel model(device());
    ASSERT_EQ(model.load(write("arm.x", armModel()).c_str(), nullptr, nullptr), 0);
    ModelFrame* root = model.rootFrame;
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->firstChild, nullptr);
    ASSERT_NE(root->firstChild->sibling, nullptr);
    // Root's children hang on one sibling chain, so Leg is reached through Arm, and Foot through
    // Leg.
    EXPECT_EQ(namesOf({root, root->firstChild, root->firstChild->sibling, root->firstChild->sibling->firstChild}),
              (std::vector<std::string>{"Root", "Arm", "Leg", "Foot"}));
    // The model's own typed links must agree with the base structure's links, since both describe
    // the same tree.
    for (ModelFrame* f : {root, root->firstChild, root->firstChild->sibling}) {
        EXPECT_EQ(f->firstChild, f->pFrameFirstChild);
        EXPECT_EQ(f->sibling, f->pFrameSibling);
        // The cast to the base type makes the two pointers comparable.
        EXPECT_EQ(static_cast<plat::gfxx::MeshContainer*>(f->meshContainer), f->pMeshContainer);
        EXPECT_EQ(f->combined, Matrix::identity());  // nothing drawn yet
    }
    EXPECT_EQ(root->firstChild->TransformationMatrix, translation(0, 1, 0));

    // The meshes of one frame chain in file order, each with the list at
    // its place in the model's texture set.
    ModelMeshContainer* plain = root->meshContainer;
    ASSERT_NE(plain, nullptr);
    // The chain is linked through base pointers; the cast down relies on the model's allocator
    // having made the container.
    auto* skinned = static_cast<ModelMeshContainer*>(plain->pNextMeshContainer);
    ASSERT_NE(skinned, nullptr);
    EXPECT_STREQ(plain->Name, "Plain");
    EXPECT_STREQ(skinned->Name, "Skinned");
    EXPECT_EQ(skinned->pNextMeshContainer, nullptr);
    EXPECT_EQ(model.allocator->containerCount, 2u);
    // Plain was made first and has list 0, Skinned has list 1; a container's position in file
    // order picks its list.
    EXPECT_EQ(textureListAt(model.textureLists.get(), 0), plain->textures);
    EXPECT_EQ(textureListAt(model.textureLists.get(), 1), skinned->textures);
    ASSERT_EQ(skinned->boneCount, 1u);
    // The bone points at Arm's combined matrix instead of holding a copy, so a new pose of Arm
    // reaches the skin without another lookup.
    EXPECT_EQ(skinned->boneMatrices[0], &root->firstChild->combined);
    // Foot lies two levels below Root, so the search has to go down through Leg.
    EXPECT_EQ(root->find("Foot"), root->firstChild->sibling->firstChild);
}

TEST_F(XModelLoad, UnnamedFramesAndMeshesGetEmptyNames)
{
    // A top-level mesh beside a frame: the reader adds an unnamed root.
    XModel model(device());
    // The mesh has an empty name and stands outside any frame, so both the added root and the mesh
    // container lack a name.
    const std::string body = xmodel::mesh(xmodel::triangleRow("", 1)) + xmodel::frame("Side", 0.0f);
    ASSERT_EQ(model.load(write("loose.x", xmodel::file(body)).c_str(), nullptr, nullptr), 0);
    // The name must be an empty string and not null, so code that reads it needs no check of its
    // own.
    ASSERT_NE(model.rootFrame->Name, nullptr);
    EXPECT_STREQ(model.rootFrame->Name, "");
    ASSERT_NE(model.rootFrame->meshContainer, nullptr);
    EXPECT_STREQ(model.rootFrame->meshContainer->Name, "");
    EXPECT_STREQ(model.rootFrame->firstChild->Name, "Side");
}

TEST_F(XModelLoad, AFrameWithTwoMeshesDrawsEachOnceTheSkinnedOneByItsBone)
{
    XModel model(device());
    ASSERT_EQ(model.load(write("arm.x", armModel()).c_str(), nullptr, nullptr), 0);
    // A shift along x alone tells the world matrix apart from the bone and its offset, which both
    // move along y.
    const Matrix world = translation(10, 0, 0);
    ASSERT_EQ(model.draw(world, 1), 0);
    ASSERT_EQ(draws().size(), 2u);
    // The plain mesh takes the world matrix directly, while the skinned one is blended and gets it
    // through Arm's combined matrix.
    EXPECT_FALSE(draws()[0].state.blendedOnCpu);
    EXPECT_EQ(draws()[0].state.world, world);
    EXPECT_TRUE(draws()[1].state.blendedOnCpu);
    // Arm at y 1 undoes the offset of -1: the skinned triangle sits at the
    // world matrix like the plain one.
    EXPECT_FLOAT_EQ(draws()[1].vertices[1].position.x, 10.0f);
    // Corner 1 starts at (0, 1, 0): the offset takes it to y 0, Arm back to y 1, and the world
    // matrix to x 10.
    EXPECT_FLOAT_EQ(draws()[1].vertices[1].position.y, 1.0f);
    EXPECT_EQ(host.log().count("DrawIndexedPrimitive"), 2u);
}

TEST_F(XModelLoad, TextBinaryAndCompressedFilesLoadAndAnimateAlike)
{
    const std::string text = armModel();
    const std::vector<plat::gfx::Vector3> fromText = drawnPositions(write("text.x", text), 30);
    // Two meshes, 30 frames and three corners a draw make 180 positions.
    ASSERT_EQ(fromText.size(), 2u * 30 * 3);
    EXPECT_NE(fromText[4].y, fromText.back().y);  // the arm moved
    // The binary form is made from the same text, so any difference in the drawn positions comes
    // from the encoding.
    const std::string binary = xtest::toBinary(text);
    for (const auto& [name, contents] : std::vector<std::pair<std::string, std::string>>{
             {"binary.x", binary}, {"text_zip.x", xtest::compress(text)}, {"binary_zip.x", xtest::compress(binary)}}) {
        SCOPED_TRACE(name);
        // The comparison is exact, without a tolerance: the encodings must give the same floats in
        // the same order.
        EXPECT_EQ(drawnPositions(write(name, contents), 30), fromText);
    }
}

TEST_F(XModelLoad, FailedLoadsLeaveTheModelEmptyAndDrawNothing)
{
    XModel noDevice(nullptr);
    // The missing device gives -1, not the -2 of a file that fails to load. This call also writes
    // the arm.x that the loads below read.
    EXPECT_EQ(noDevice.load(write("arm.x", armModel()).c_str(), nullptr, nullptr), -1);
    EXPECT_EQ(noDevice.draw(Matrix::identity(), 1), -1);
    EXPECT_EQ(noDevice.init(nullptr), -1);

    ClipRangeTable clips;
    clips.allocate(1, 0.008);
    XModel model(device());
    // A good load first, so that the failures below have a tree, a controller and a clip table to
    // clear.
    ASSERT_EQ(model.load(files.file("arm.x").c_str(), nullptr, &clips), 0);
    for (const char* bad : {"missing.x", "broken.x"}) {
        SCOPED_TRACE(bad);
        // The matrix has one number in place of sixteen. The other name is not written at all, so
        // the loop covers a file that is absent and one that cannot be parsed.
        if (std::string(bad) == "broken.x") write(bad, "xof 0303txt 0032\nFrame A { FrameTransformMatrix { 1.0; } }");
        EXPECT_EQ(model.load(files.file(bad).c_str(), nullptr, &clips), -2);
        EXPECT_EQ(model.rootFrame, nullptr);  // the first file went first
        EXPECT_EQ(model.controller, nullptr);
        EXPECT_EQ(model.clipTable, nullptr);
        forget();
        // With no tree the draw still succeeds: it sends the world matrix and nothing after it.
        EXPECT_EQ(model.drawAnimated(translation(1, 2, 3), 1), 0);
        EXPECT_EQ(host.log().names(), (std::vector<std::string>{"SetTransform"}));
    }
    // And it loads again in place.
    EXPECT_EQ(model.load(files.file("arm.x").c_str(), nullptr, &clips), 0);
    // The clip table is taken up again with the new load, after the failures had cleared it.
    EXPECT_EQ(model.clipTable, &clips);
}

TEST_F(XModelLoad, FramesArePosedOnlyWhenAskedAndOnlyWithAnAnimation)
{
    ClipRangeTable clips;
    clips.allocate(1, 0.008);
    // The clip ends at 0.8 s, tick 100, so the few ticks below stay well inside it and do not
    // wrap.
    clips.endTimes[0] = 0.8;
    XModel model(device());
    ASSERT_EQ(model.load(write("arm.x", armModel()).c_str(), nullptr, &clips), 0);
    const ModelFrame* arm = model.rootFrame->firstChild;
    const Matrix world = translation(5, 0, 0);
    model.drawAnimated(world, 1);
    // A copy, since later draws write to the frame's own matrix.
    const Matrix posed = arm->combined;
    // Root stands at the origin, so Arm's combined matrix is its own translation followed by the
    // world's x 5.
    EXPECT_FLOAT_EQ(posed.m[3][0], 5.0f);
    EXPECT_NEAR(posed.m[3][1], 1.0f + 2.0f * 0.01f, 1e-5f);  // tick 1 of 100

    // With 0 the frames keep their last pose, even under another world matrix, but the animation
    // time still moves on.
    model.drawAnimated(translation(50, 0, 0), 0);
    model.drawAnimated(translation(50, 0, 0), 0);
    EXPECT_EQ(arm->combined, posed);
    model.drawAnimated(world, 1);
    // The two unposed draws counted as ticks 2 and 3, so this one poses tick 4: y 1.08, not 1.04.
    EXPECT_NEAR(arm->combined.m[3][1], 1.0f + 2.0f * 0.04f, 1e-5f);

    // A file without animation never poses its frames.
    XModel still(device());
    // Root at y 2 and Arm at y 1 would give Arm a combined height of 3 if they were posed, so the
    // identity below shows that they were not.
    ASSERT_EQ(still.load(write("still.x", xmodel::file(xmodel::frame("Root", 2.0f, xmodel::frame("Arm", 1.0f))))
                             .c_str(),
                         nullptr, nullptr),
              0);
    EXPECT_EQ(still.controller, nullptr);
    still.drawAnimated(world, 1);
    EXPECT_EQ(still.rootFrame->firstChild->combined, Matrix::identity());
}

TEST_F(XModelLoad, ASecondFileReplacesTheFirstInPlace)
{
    XModel model(device());
    ASSERT_EQ(model.load(write("arm.x", armModel()).c_str(), nullptr, nullptr), 0);
    // Differs from the first file in what the checks look at: an unnamed root, one mesh instead of
    // two, and no animation.
    const std::string loose = xmodel::mesh(xmodel::triangleRow("Only", 2)) + xmodel::frame("Side", 0.0f);
    ASSERT_EQ(model.load(write("loose.x", xmodel::file(loose)).c_str(), nullptr, nullptr), 0);
    EXPECT_STREQ(model.rootFrame->Name, "");
    EXPECT_STREQ(model.rootFrame->meshContainer->Name, "Only");
    EXPECT_EQ(model.controller, nullptr);
    // The count starts again with the new file; carried over from the first one it would be 3.
    EXPECT_EQ(model.allocator->containerCount, 1u);
    ASSERT_NE(model.textureLists, nullptr);
    EXPECT_EQ(model.textureLists->count, 1u);
    model.draw(Matrix::identity(), 1);
    // Both triangles share one mesh and one material, so they go out in a single draw.
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(XModelLoad, AHierarchyAbandonedHalfwayIsTakenBackThroughTheCallbacks)
{
    // The second mesh has no faces: the loader gives up after the first
    // frame and mesh were made, and destroys them through the allocator.
    write("a.tga", "");
    xmodel::MeshShape good = xmodel::triangleRow("Good", 1);
    // The texture gives the first mesh something in the texture set that outlives the abandoned
    // tree.
    good.textures = {"a.tga"};
    const std::string bad = "Mesh Bad { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;; 0; }\n";
    // The faceless mesh comes last in Root, after the good mesh and the inner frame.
    const std::string file = xmodel::file(xmodel::frame("Root", 0.0f, xmodel::mesh(good) + xmodel::frame("Inner", 1.0f) + bad));
    XModel model(device());
    EXPECT_EQ(model.load(write("half.x", file).c_str(), nullptr, nullptr), -2);
    EXPECT_EQ(model.rootFrame, nullptr);
    // The first mesh's list and texture stay in the model's set until the
    // model lets them go.
    ASSERT_NE(model.textureLists, nullptr);
    // One list, that of the good mesh; the failed mesh adds none.
    EXPECT_EQ(model.textureLists->count, 1u);
    model.release();
    EXPECT_EQ(model.textureLists, nullptr);
}
