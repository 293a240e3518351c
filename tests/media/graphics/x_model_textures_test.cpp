// Where a model's textures come from: its own files, or a caller's texture
// set, and how replaceTextures swaps them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "media/graphics/model_frame.h"
#include "media/graphics/model_mesh_container.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_set.h"
#include "media/graphics/x_model.h"
#include "model_test_fixture.h"
#include "tga_bytes.h"
#include "x_model_files.h"

using plat::gfx::Matrix;

namespace {

// Mesh First: three triangles of materials 0, 1, 2 with the given texture
// files; mesh Second: one triangle, one material.
std::string twoMeshModel(const std::vector<std::string>& firstTextures)
{
    xmodel::MeshShape first = xmodel::triangleRow("First", 3);
    first.textures = firstTextures;
    first.faceMaterials = {0, 1, 2};
    return xmodel::file(xmodel::frame("Root", 0.0f, xmodel::mesh(first) + xmodel::mesh(xmodel::triangleRow("Second", 1))));
}

// A caller's texture set, owning its lists and textures.
struct CallerSet {
    CallerSet(plat::gfx::Device* device, std::vector<std::vector<int>> lists)
    {
        set.allocate(static_cast<std::uint32_t>(lists.size()));
        for (std::size_t k = 0; k < lists.size(); ++k) {
            auto list = std::make_unique<TextureList>();
            list->create(static_cast<std::uint32_t>(lists[k].size()));
            for (std::size_t j = 0; j < lists[k].size(); ++j) {
                if (lists[k][j] < 0) continue;
                while (textures.size() <= static_cast<std::size_t>(lists[k][j])) {
                    textures.push_back(std::make_unique<Texture>(device));
                    textures.back()->create(4, 4, 1, plat::gfx::D3DFMT_A8R8G8B8);
                }
                list->slots[j] = textures[static_cast<std::size_t>(lists[k][j])].get();
            }
            set.items[k] = list.get();
            owned.push_back(std::move(list));
        }
    }
    plat::gfx::Texture* image(int i) const { return textures[static_cast<std::size_t>(i)]->getTexture(); }
    TextureList* list(std::uint32_t k) const { return textureListAt(&set, k); }

    PointerArray set;
    std::vector<std::unique_ptr<TextureList>> owned;
    std::vector<std::unique_ptr<Texture>> textures;
};

class XModelTextures : public ModelTest {
protected:
    std::vector<const plat::gfx::Texture*> drawnTextures()
    {
        std::vector<const plat::gfx::Texture*> out;
        for (const auto& d : draws()) out.push_back(d.state.texture);
        return out;
    }
    std::vector<std::string> pathsLoaded()
    {
        std::vector<std::string> out;
        for (const auto& call : host.log().named("D3DXCreateTextureFromFileEx"))
            out.push_back(std::get<std::string>(call.args.at(1)));
        return out;
    }
};

}  // namespace

TEST_F(XModelTextures, OwnTexturesComeFromTheModelsFolderOnePerNamedMaterial)
{
    write("sub/a.tga", tgaBytes(solidPicture(4, 4, 0xFFFF0000)));
    const std::string path = write("sub/model.x", twoMeshModel({"a.tga", "", "missing.tga"}));
    XModel model(device());
    ASSERT_EQ(model.load(path.c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(model.usesExternalTextures(), 0);
    EXPECT_EQ(pathsLoaded(), (std::vector<std::string>{files.file("sub/") + "a.tga", files.file("sub/") + "missing.tga"}));
    const TextureList* first = model.rootFrame->meshContainer->textures;
    ASSERT_EQ(first->count, 3u);
    ASSERT_NE(first->slots[0], nullptr);
    EXPECT_NE(first->slots[0]->getTexture(), nullptr);
    EXPECT_EQ(first->slots[1], nullptr);
    ASSERT_NE(first->slots[2], nullptr);  // kept, without image
    EXPECT_EQ(first->slots[2]->getTexture(), nullptr);

    device()->setTexture(0, nullptr);
    forget();
    model.draw(Matrix::identity(), 1);
    const plat::gfx::Texture* a = first->slots[0]->getTexture();
    // Material 1 has no texture: stage 0 keeps what was set; a file that
    // did not load empties it; the second mesh's empty slot keeps that.
    EXPECT_EQ(drawnTextures(), (std::vector<const plat::gfx::Texture*>{a, a, nullptr, nullptr}));
    EXPECT_EQ(host.log().count("SetTexture"), 2u);
    // Each material's ambient is its diffuse colour.
    EXPECT_FLOAT_EQ(draws()[1].state.material.diffuse.r, 0.2f);
    EXPECT_EQ(draws()[1].state.material.ambient, draws()[1].state.material.diffuse);

    CallerSet other(device(), {{0, 0, 0}});
    EXPECT_EQ(model.replaceTextures(&other.set), -2);
    EXPECT_EQ(first->slots[0]->getTexture(), a);
}

TEST_F(XModelTextures, ABareFileNameTakesItsTexturesFromTheWorkingDirectory)
{
    write("model.x", twoMeshModel({"a.tga", "", ""}));
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(files.path().c_str()), 0);
    XModel model(device());
    const int loaded = model.load("model.x", nullptr, nullptr);
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(pathsLoaded(), (std::vector<std::string>{"a.tga"}));
}

TEST_F(XModelTextures, AGivenSetLendsItsNonNullSlotsAndStaysTheCallers)
{
    // One list for two meshes, with a null slot: the second mesh and the
    // null slot stay empty.
    CallerSet given(device(), {{0, -1, 1}});
    const std::string path = write("model.x", twoMeshModel({"ignored.tga", "", ""}));
    XModel model(device());
    ASSERT_EQ(model.load(path.c_str(), &given.set, nullptr), 0);
    EXPECT_EQ(model.usesExternalTextures(), 1);
    EXPECT_TRUE(pathsLoaded().empty());
    ModelMeshContainer* first = model.rootFrame->meshContainer;
    auto* second = static_cast<ModelMeshContainer*>(first->pNextMeshContainer);
    EXPECT_NE(first->textures, given.list(0));
    EXPECT_EQ(first->textures->slots[0], given.textures[0].get());
    EXPECT_EQ(first->textures->slots[1], nullptr);
    EXPECT_EQ(first->textures->slots[2], given.textures[1].get());
    EXPECT_EQ(second->textures->slots[0], nullptr);
    EXPECT_EQ(given.set.count, 1u);
    EXPECT_EQ(given.list(0)->slots[1], nullptr);

    // The caller's list changing after the load changes nothing.
    given.list(0)->slots[0] = given.textures[1].get();
    forget();
    model.draw(Matrix::identity(), 1);
    EXPECT_EQ(drawnTextures(), (std::vector<const plat::gfx::Texture*>{given.image(0), given.image(0), given.image(1),
                                                                       given.image(1)}));
}

TEST_F(XModelTextures, ReplacingTexturesSwapsNonNullSlotsOfTheModelsOwnListsOnly)
{
    // Three lists for a file of two meshes: the third is never used.
    CallerSet normal(device(), {{0, 1, 2}, {3}, {4}});
    CallerSet dark(device(), {{0, -1, 1}, {-1}, {2}});
    XModel model(device());
    ASSERT_EQ(model.load(write("model.x", twoMeshModel({"", "", ""})).c_str(), &normal.set, nullptr), 0);
    ModelMeshContainer* first = model.rootFrame->meshContainer;
    auto* second = static_cast<ModelMeshContainer*>(first->pNextMeshContainer);
    EXPECT_EQ(textureListAt(model.textureLists.get(), 2), normal.list(2));

    EXPECT_EQ(model.replaceTextures(&dark.set), 0);
    EXPECT_EQ(first->textures->slots[0], dark.textures[0].get());
    EXPECT_EQ(first->textures->slots[1], normal.textures[1].get());  // a null slot keeps the texture
    EXPECT_EQ(first->textures->slots[2], dark.textures[1].get());
    EXPECT_EQ(second->textures->slots[0], normal.textures[3].get());
    EXPECT_EQ(normal.list(2)->slots[0], normal.textures[4].get());  // the caller's extra list is untouched
    EXPECT_EQ(normal.list(0)->slots[0], normal.textures[0].get());
    EXPECT_EQ(model.replaceTextures(nullptr), -1);

    EXPECT_EQ(model.replaceTextures(&normal.set), 0);
    EXPECT_EQ(first->textures->slots[0], normal.textures[0].get());
    model.release();  // frees its own lists only: the caller's stay usable
    EXPECT_EQ(normal.list(2)->count, 1u);
    EXPECT_NE(normal.image(4), nullptr);
}
