/*
 * Builds small text models, loads them and checks the frame tree, the order of the allocator
 * callbacks and what a failed load leaves behind. The helpers make the text, `LoadedModel` runs
 * the load, and its recording allocator logs each create call as `frame:A` or `mesh:m1` and each
 * destroy call with a leading `~`. The test that calls `loadMeshHierarchyFromX` itself must
 * release the controller and destroy the tree by hand. Lookup by name with `frameFind` runs on a
 * tree loaded the same way.
 */
#include "platform/gfxx/hierarchy_loader.h"

#include <gtest/gtest.h>

#include "platform/fake/temp_dir.h"
#include "platform/gfxx/frame.h"
#include "platform/gfxx/mesh.h"
#include "support/loaded_model.h"
#include "support/model_fixtures.h"

using namespace plat::gfxx;
using xtest::LoadedModel;
using xtest::nameOf;

namespace {

// A one-triangle mesh object with the given name.
std::string triangle(const std::string& name)
{
    return "Mesh " + name + " { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;; 1; 3;0,1,2;; }\n";
}

// The translation in y serves as a mark: tests read it back at m[3][1] to tell which frame they
// hold. `inside` keeps its written order.
std::string frame(const std::string& name, const std::string& inside, float y = 0.0f)
{
    return "Frame " + name + " { FrameTransformMatrix { " + xtest::translation(0.0f, y, 0.0f) + " }\n" + inside + "}\n";
}

std::string file(const std::string& body) { return xtest::TEXT_HEADER + body; }

// Each name is followed by a space, so two containers give "m2 m3 " and an empty list gives "". A
// null name needs its own text because a std::string cannot be built from a null pointer.
std::string containerNames(const Frame* f)
{
    std::string out;
    for (const MeshContainer* c = f->pMeshContainer; c != nullptr; c = c->pNextMeshContainer) {
        out += (c->Name == nullptr ? std::string("<null>") : std::string(c->Name)) + " ";
    }
    return out;
}

}  // namespace

TEST(HierarchyLoader, CallsBackInFileOrderAndLinksTheTree)
{
    const std::string model =
        file(frame("A", frame("B", "", 1.0f) + triangle("m1") + frame("C", triangle("m2") + triangle("m3"), 2.0f) +
                            frame("D", "", 3.0f)));
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(model), plat::OK);

    EXPECT_EQ(loaded.allocator.events, (std::vector<std::string>{"frame:A", "frame:B", "mesh:m1", "frame:C", "mesh:m2",
                                                                 "mesh:m3", "frame:D"}));
    Frame* a = loaded.root;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(nameOf(a), "A");
    EXPECT_EQ(a->pFrameSibling, nullptr);
    Frame* b = a->pFrameFirstChild;
    ASSERT_NE(b, nullptr);
    Frame* c = b->pFrameSibling;
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->pFrameSibling, nullptr);
    EXPECT_EQ(nameOf(b), "B");
    EXPECT_EQ(nameOf(c), "C");
    EXPECT_EQ(nameOf(c->pFrameSibling), "D");
    EXPECT_EQ(c->pFrameSibling->pFrameSibling, nullptr);
    // Meshes hang on a list of their own: m1 stands between B and C in the text, yet the sibling
    // chain still runs B, C, D.
    EXPECT_EQ(containerNames(a), "m1 ");
    EXPECT_EQ(containerNames(b), "");
    EXPECT_EQ(containerNames(c), "m2 m3 ");
    EXPECT_FLOAT_EQ(b->TransformationMatrix.m[3][1], 1.0f);
    EXPECT_FLOAT_EQ(c->TransformationMatrix.m[3][1], 2.0f);
    EXPECT_FLOAT_EQ(c->pFrameSibling->TransformationMatrix.m[3][1], 3.0f);
    EXPECT_EQ(loaded.controller, nullptr);  // no animation set
}

// A single top-level frame becomes the root itself. Two frames, or a mesh at the top level, need a
// common parent, so an unnamed frame is created before anything else; even a lone mesh gets one.
TEST(HierarchyLoader, OneTopFrameIsTheRootOtherwiseAnUnnamedRootHoldsTheTopLevel)
{
    struct Case {
        const char* what;
        std::string body;
        std::vector<std::string> events;
        std::string rootName;
        std::string rootMeshes;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"one frame", frame("Only", triangle("m")), {"frame:Only", "mesh:m"}, "Only", "m ", {}},
        {"two frames", frame("A", "") + frame("B", ""), {"frame:<null>", "frame:A", "frame:B"}, "<null>", "", {"A", "B"}},
        {"meshes and a frame",
         triangle("top1") + frame("F", triangle("inner")) + triangle("top2"),
         {"frame:<null>", "mesh:top1", "frame:F", "mesh:inner", "mesh:top2"},
         "<null>",
         "top1 top2 ",
         {"F"}},
        {"one mesh", triangle("alone"), {"frame:<null>", "mesh:alone"}, "<null>", "alone ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedModel loaded;
        ASSERT_EQ(loaded.load(file(c.body)), plat::OK);
        EXPECT_EQ(loaded.allocator.events, c.events);
        EXPECT_EQ(nameOf(loaded.root), c.rootName);
        EXPECT_EQ(loaded.root->pFrameSibling, nullptr);
        EXPECT_EQ(containerNames(loaded.root), c.rootMeshes);
        std::vector<std::string> children;
        for (Frame* f = loaded.root->pFrameFirstChild; f != nullptr; f = f->pFrameSibling) children.push_back(nameOf(f));
        EXPECT_EQ(children, c.children);
        // The added root must not move what it holds, so two telling elements of the identity
        // matrix are checked.
        if (c.rootName == "<null>") {
            EXPECT_EQ(loaded.root->TransformationMatrix.m[3][1], 0.0f);
            EXPECT_EQ(loaded.root->TransformationMatrix.m[0][0], 1.0f);
        }
    }
}

// A callback can fail by returning an error, which the load passes on unchanged, or by returning
// OK without a record, which becomes FAIL. `n` picks the failing call, counted from one. Either
// way the outputs end null and nothing stays alive.
TEST(HierarchyLoader, AFailingCallbackUndoesEverythingThroughTheDestroyCallbacks)
{
    const std::string model = xtest::standardModel();
    struct Case {
        const char* what;
        bool frameFault;
        int n;
        plat::Result code;
        bool giveNothing;
        plat::Result expected;
    };
    const Case cases[] = {
        {"root frame", true, 1, plat::OUT_OF_MEMORY, false, plat::OUT_OF_MEMORY},
        {"third frame", true, 3, plat::OUT_OF_MEMORY, false, plat::OUT_OF_MEMORY},
        {"mesh", false, 1, plat::OUT_OF_MEMORY, false, plat::OUT_OF_MEMORY},
        {"frame without record", true, 2, plat::OK, true, plat::FAIL},
        {"mesh without record", false, 1, plat::OK, true, plat::FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedModel loaded;
        if (c.frameFault) {
            loaded.allocator.failFrame(c.n, c.code, c.giveNothing);
        } else {
            loaded.allocator.failMesh(c.n, c.code, c.giveNothing);
        }
        EXPECT_EQ(loaded.load(model), c.expected);
        EXPECT_EQ(loaded.root, nullptr);
        EXPECT_EQ(loaded.controller, nullptr);
        EXPECT_EQ(loaded.allocator.liveFrames, 0);
        EXPECT_EQ(loaded.allocator.liveContainers, 0);
    }
}

// The failing call is logged too, so frame:Spine appears without a matching ~frame:Spine. Undoing
// takes Root's mesh first, then its child Hips, and Root itself last.
TEST(HierarchyLoader, UndoingDestroysContainersBeforeTheirFrameAndChildrenAfter)
{
    // The third frame fails: Root and Hips exist by then, Body does not yet.
    LoadedModel loaded;
    loaded.allocator.failFrame(3, plat::OUT_OF_MEMORY);
    loaded.load(file(frame("Root", triangle("m") + frame("Hips", frame("Spine", "")))));
    EXPECT_EQ(loaded.allocator.events, (std::vector<std::string>{"frame:Root", "mesh:m", "frame:Hips", "frame:Spine",
                                                                 "~mesh:m", "~frame:Hips", "~frame:Root"}));
}

TEST(HierarchyLoader, ReadsFilesThroughThePlatformPathsAndReportsMissingOnes)
{
    plat::fake::TempDir dir;
    dir.write("material/Model/Thing.x", xtest::standardModel());
    xtest::RecordingAllocator allocator;
    Frame* root = nullptr;
    AnimationController* controller = nullptr;

    // The file was written with capitals and forward slashes but is asked for in lower case with
    // backslashes; the load has to find it all the same.
    const std::string written = dir.path() + "\\material\\model\\thing.x";
    ASSERT_EQ(loadMeshHierarchyFromX(written.c_str(), D3DXMESH_MANAGED, nullptr, &allocator, nullptr, &root, &controller),
              plat::OK);
    EXPECT_EQ(nameOf(root), "Root");
    ASSERT_NE(controller, nullptr);
    controller->release();
    allocator.destroyTree(root);

    allocator.events.clear();
    const std::string missing = dir.path() + "/material/model/none.x";
    EXPECT_EQ(loadMeshHierarchyFromX(missing.c_str(), D3DXMESH_MANAGED, nullptr, &allocator, nullptr, &root, &controller),
              plat::NOT_AVAILABLE);
    // `root` and `controller` still hold the freed pointers of the first load, so these two checks
    // show that a failed load resets its outputs.
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(controller, nullptr);
    EXPECT_TRUE(allocator.events.empty());
    EXPECT_EQ(loadMeshHierarchyFromX(written.c_str(), 0, nullptr, nullptr, nullptr, &root, &controller), plat::INVALID_CALL);
}

// The search goes down into children before it moves on to siblings: the Twin below B, marked 1,
// is found before A's own child Twin, marked 2. Case matters, and a null name finds nothing.
TEST(FrameFind, FindsTheFirstFrameOfANameInFileOrder)
{
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(file(frame("A", frame("B", frame("Twin", "", 1.0f)) + frame("Twin", "", 2.0f)) +
                               frame("Far", frame("Deep", "")))),
              plat::OK);
    Frame* twin = frameFind(loaded.root, "Twin");
    ASSERT_NE(twin, nullptr);
    EXPECT_FLOAT_EQ(twin->TransformationMatrix.m[3][1], 1.0f);
    EXPECT_EQ(nameOf(frameFind(loaded.root, "Deep")), "Deep");  // under a sibling of the first top frame
    EXPECT_EQ(frameFind(loaded.root, "twin"), nullptr);
    EXPECT_EQ(frameFind(loaded.root, "None"), nullptr);
    EXPECT_EQ(frameFind(loaded.root, nullptr), nullptr);
}
