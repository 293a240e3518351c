// Battle-like frames on the real back end drawn twice: once with every
// object's draw sent to GL alone, once letting the back end join what it
// can. The pictures must be the same to the byte.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "media/graphics/initial_device_states.h"
#include "media/graphics/board.h"
#include "media/graphics/board_vertex.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfx/fvf.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/sdl/sdl_device.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "spark_texels.h"
#include "tga_bytes.h"

using namespace plat::gfx;

namespace {

constexpr std::uint32_t SIZE = 32;

TgaPicture spark(std::uint32_t rgb) { return TgaPicture{SIZE, SIZE, sparkTexels(SIZE, rgb)}; }

// Squares of 4 by 4 texels, both colours with full alpha. At x = 5, y = 0 the sum 1 + 0 is odd and
// gives 0xFF3060C0. The hard edges make a shift in sampling easy to see.
TgaPicture checker()
{
    TgaPicture p = solidPicture(SIZE, SIZE, 0);
    for (std::uint32_t y = 0; y < SIZE; ++y)
        for (std::uint32_t x = 0; x < SIZE; ++x) p.pixels[y * SIZE + x] = ((x / 4 + y / 4) % 2) ? 0xFF3060C0 : 0xFFE0E0E0;
    return p;
}

// A textured quad the pooled way: a template board's vertices with its own
// transform, light, blend state and, when lit, material colour.
class Quad : public Object3D {
public:
    // Borrows the board and draws with its vertex buffer and texture, so the board must outlive
    // the quad. Light and blend need the board's device before draw() can apply them.
    Quad(Board& board, bool lit, bool facing) : board_(board), lit_(lit), facing_(facing)
    {
        light.init(board.device);
        blend.init(board.device);
        setCamera(board.getCamera());
    }
    // Sends all of the quad's own state before its one draw call, so neighbouring quads can differ
    // in a single state. That is the situation in which a wrong join would show.
    int draw() override
    {
        Device* device = board_.device;
        Matrix world = worldMatrix();
        if (facing_) {
            // Vectors are rows, so the order is own rotation, turn to the eye, scale, translation.
            // The translation must come last, or the position would itself be turned and scaled.
            // Scaling after the turn does not skew the quad, because the facing quads here use a
            // uniform scale.
            Matrix facing = Matrix::identity();
            camera->getBillboardMatrix(&facing);
            world = Matrix::identity();
            getRotationMatrix(&world);
            plat::gfxx::matrixMultiply(&world, &world, &facing);
            plat::gfxx::matrixMultiply(&world, &world, &scale);
            plat::gfxx::matrixMultiply(&world, &world, &translation);
        }
        light.apply();
        blend.apply();
        device->setTransform(D3DTS_WORLD, &world);
        device->setTexture(0, board_.region->getTexture()->getTexture());
        device->setStreamSource(0, board_.vertexBuffer, 0, sizeof(BoardVertex));
        device->setFVF(BOARD_FVF);
        // Follows light.apply(), so a lit quad ends with lighting on whatever its light asked for.
        // Taking the colours from the material lets its diffuse alpha fade the quad. An unlit quad
        // leaves the material and its sources as the last draw set them.
        if (lit_) {
            device->setRenderState(D3DRS_LIGHTING, 1);
            device->setRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
            device->setRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
            device->setRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
            device->setMaterial(&material);
        }
        const std::uint32_t filter = pointFiltered ? D3DTEXF_POINT : D3DTEXF_LINEAR;
        // Sampler states last from draw to draw, so the filter is set each time; otherwise a
        // point-filtered quad would change the linear ones after it.
        device->setSamplerState(0, D3DSAMP_MINFILTER, filter);
        device->setSamplerState(0, D3DSAMP_MAGFILTER, filter);
        // Two fan triangles from vertex 0 use the template's first four vertices.
        device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
        return 0;
    }
    int drawStill() override { return draw(); }

    Material material;
    bool pointFiltered = false;

private:
    Board& board_;
    bool lit_;
    bool facing_;
};

// A lit, fogged, opaque box of indexed triangles with culling on: the
// fighters' kind of draw.
class Block : public Object3D {
public:
    // The buffers are borrowed and shared by the blocks of a frame; the fixture releases them in
    // TearDown().
    Block(Device* device, Camera* view, VertexBuffer* vertices, IndexBuffer* indices)
        : device_(device), vertices_(vertices), indices_(indices)
    {
        light.init(device);
        light.setAll(0.3f, -0.5f, 1.0f, 1.0f, 0.9f, 0.8f, 0xFF303030);
        blend.init(device);
        setCamera(view);
    }
    int draw() override
    {
        const Matrix world = worldMatrix();
        light.apply();
        blend.apply();
        device_->setTransform(D3DTS_WORLD, &world);
        device_->setTexture(0, nullptr);
        device_->setMaterial(&material);
        device_->setRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
        device_->setRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
        device_->setRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
        // Culling and fog are switched on for this draw and off again after it. Left on, they
        // would also apply to the quads that follow, which do not set them.
        device_->setRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
        device_->setRenderState(D3DRS_FOGENABLE, 1);
        // The stride of 24 bytes is six floats, a position and a normal, and must match
        // CubeVertex.
        device_->setStreamSource(0, vertices_, 0, 24);
        device_->setFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
        device_->setIndices(indices_);
        // Six faces of four vertices and two triangles each give 24 vertices and 12 triangles.
        device_->drawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 24, 0, 12);
        device_->setRenderState(D3DRS_FOGENABLE, 0);
        device_->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        return 0;
    }
    int drawStill() override { return draw(); }

    Material material;

private:
    Device* device_;
    VertexBuffer* vertices_;
    IndexBuffer* indices_;
};

// Rewrites a texture's texels between draws, as a flickering effect would.
class Recolour : public Object3D {
public:
    Recolour(::Texture& texture, std::uint32_t rgb) : texture_(texture), rgb_(rgb) {}
    // Draws nothing itself. Quads issued earlier with this texture must still show the old texels,
    // so a back end that holds draws back has to send them before the new texels arrive.
    int draw() override
    {
        paint(*texture_.getTexture(), spark(rgb_));
        return 0;
    }
    int drawStill() override { return draw(); }

    static void paint(plat::gfx::Texture& texture, const TgaPicture& picture)
    {
        LockedRect locked;
        texture.lockRect(0, &locked, nullptr, 0);
        // Rows are copied one at a time because the locked pitch may be larger than width * 4. The
        // picture must not be larger than the texture.
        for (std::uint32_t y = 0; y < picture.height; ++y)
            std::memcpy(static_cast<std::uint8_t*>(locked.bits) + y * locked.pitch, &picture.pixels[y * picture.width],
                        picture.width * 4);
        texture.unlockRect(0);
    }

private:
    ::Texture& texture_;
    std::uint32_t rgb_;
};

// Draws what it holds, then waits until GL has drawn it: alone.
class Alone : public Object3D {
public:
    // Copies the inner object's distance once, so that distance must be up to date before
    // wrapping. With a null device the wrapper only forwards the draw; both kinds of frame can
    // then use the same wrappers and the same order.
    Alone(Object3D& inner, plat::sdl::SdlDevice* device) : inner_(inner), device_(device)
    {
        cameraDistance = inner.getCameraDistance();
    }
    int draw() override
    {
        inner_.draw();
        // Finishing after each draw leaves nothing pending that the next one could be joined to.
        if (device_ != nullptr) device_->finishDrawing();
        return 0;
    }
    int drawStill() override { return draw(); }
    Object3D& inner() const { return inner_; }

private:
    Object3D& inner_;
    plat::sdl::SdlDevice* device_;
};

struct CubeVertex {
    float x, y, z, nx, ny, nz;
};

class DrawMergingRender : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        // A fatal assertion in the base SetUp() only returns from that function. Without this
        // check the code below would run without a working device.
        if (HasFatalFailure()) return;
        // Yellow and blue sparks, opaque tiles.
        const TgaPicture pictures[] = {spark(0xFFD040), spark(0x40A0FF), checker()};
        // The index ties the three vectors together: 0 is the yellow spark, 1 the blue one, 2 the
        // tiles. makeObject() and drawFrame() rely on these positions.
        for (std::size_t i = 0; i < std::size(pictures); ++i) {
            textures.push_back(std::make_unique<::Texture>(device()));
            const std::string path = writeTga("picture" + std::to_string(i) + ".tga", pictures[i]);
            ASSERT_EQ(textures.back()->load(path.c_str(), 0, 0, 0, 0, 0), 0);
            regions.push_back(std::make_unique<TextureRegion>(textures.back().get(), 0, 0, SIZE, SIZE));
            boards.push_back(std::make_unique<Board>(device(), camera.get(), regions.back().get(), 0.5f, 0.5f));
        }
        makeCube();
        // Counting GL draws, finishing them and reading the picture back all go through the SDL
        // device type, so the test stops if the device is a different one.
        sdl = dynamic_cast<plat::sdl::SdlDevice*>(device());
        ASSERT_NE(sdl, nullptr);
    }
    // SetUp() may have stopped early, hence the null checks. Boards point to regions and regions
    // to textures, so they go in that order, and before the base class tears down.
    void TearDown() override
    {
        if (cubeIndices != nullptr) cubeIndices->release();
        if (cubeVertices != nullptr) cubeVertices->release();
        boards.clear();
        regions.clear();
        textures.clear();
        RealGraphicsTest::TearDown();
    }

    void makeCube()
    {
        std::vector<CubeVertex> v;
        std::vector<std::uint16_t> idx;
        // Each face gets four vertices of its own, since a corner shared by three faces needs
        // three different normals. That makes 24 vertices and 36 indices.
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                const auto base = static_cast<std::uint16_t>(v.size());
                for (int corner = 0; corner < 4; ++corner) {
                    const float a = (corner & 1) ? 0.5f : -0.5f, b = (corner & 2) ? 0.5f : -0.5f;
                    float p[3], n[3] = {0, 0, 0};
                    // The face lies half a unit out along its axis, and the corner bits move along
                    // the two others in cyclic order. For axis 1, a goes to z and b to x.
                    p[axis] = 0.5f * side;
                    p[(axis + 1) % 3] = a;
                    p[(axis + 2) % 3] = b;
                    n[axis] = side;
                    v.push_back(CubeVertex{p[0], p[1], p[2], n[0], n[1], n[2]});
                }
                // Clockwise seen from outside, so culling CCW keeps the outer faces.
                const bool flip = side < 0;
                // Two triangles over the four corners, 0 1 3 and 0 3 2. On the negative side the
                // last two indices of each are swapped, giving 0 3 1 and 0 2 3, because the same
                // order seen from the opposite side turns the other way.
                const std::uint16_t q[6] = {0, 1, 3, 0, 3, 2};
                for (int i = 0; i < 6; i += 3) {
                    idx.push_back(static_cast<std::uint16_t>(base + q[i]));
                    idx.push_back(static_cast<std::uint16_t>(base + q[i + (flip ? 2 : 1)]));
                    idx.push_back(static_cast<std::uint16_t>(base + q[i + (flip ? 1 : 2)]));
                }
            }
        const auto vBytes = static_cast<std::uint32_t>(v.size() * sizeof(CubeVertex));
        ASSERT_EQ(device()->createVertexBuffer(vBytes, 0, D3DFVF_XYZ | D3DFVF_NORMAL, D3DPOOL_MANAGED, &cubeVertices,
                                               nullptr),
                  D3D_OK);
        void* data = nullptr;
        // Offset 0 and size 0 lock the whole buffer.
        cubeVertices->lock(0, 0, &data, 0);
        std::memcpy(data, v.data(), vBytes);
        cubeVertices->unlock();
        const auto iBytes = static_cast<std::uint32_t>(idx.size() * 2);
        ASSERT_EQ(device()->createIndexBuffer(iBytes, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &cubeIndices, nullptr),
                  D3D_OK);
        cubeIndices->lock(0, 0, &data, 0);
        std::memcpy(data, idx.data(), iBytes);
        cubeIndices->unlock();
    }

    // The same states before each frame, whatever the last one left.
    void startFrame()
    {
        // The two frames being compared run one after the other on one device. A state left over
        // from the first would show up as a difference that has nothing to do with joining.
        setInitialDeviceStates(graphics.get());
        const std::pair<std::uint32_t, std::uint32_t> states[] = {
            {D3DRS_LIGHTING, 0},         {D3DRS_AMBIENT, 0},
            {D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_DESTBLEND, D3DBLEND_ZERO},
            {D3DRS_FOGENABLE, 0},        {D3DRS_FOGCOLOR, 0xFF102040},
            {D3DRS_FOGSTART, floatBits(8.0f)}, {D3DRS_FOGEND, floatBits(30.0f)},
            {D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR}, {D3DRS_ZWRITEENABLE, 1},
        };
        // Render states are 32-bit integers, so the fog distances 8 and 30 travel as the bit
        // patterns of their floats.
        for (const auto& [state, value] : states) device()->setRenderState(state, value);
        const Material none;
        device()->setMaterial(&none);
        // A Recolour in the previous frame may have left texture 0 orange, so its first yellow is
        // painted back.
        Recolour::paint(*textures[0]->getTexture(), spark(0xFFD040));
    }

    // Mostly one kind of bullet, with kinds beside it that differ from it in
    // one thing only (ambient, blending, lighting, filtering, texture, the
    // texels themselves) and others that differ in everything.
    std::unique_ptr<Object3D> makeObject(int kind, std::mt19937& random)
    {
        // Draws from the caller's generator, so the number and order of these calls shape each
        // later object too. Both frames start from the same seed and therefore build the same
        // objects.
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        // Kinds 0 to 21 are the plain bullet. 22 and 23 have a darker ambient, 24 and 25 blend by
        // inverse alpha, 26 is unlit, 27 is point-filtered, and 28 and 29 use the blue texture.
        if (kind < 30) {
            // Additive lit bullets facing the camera, fading by material alpha.
            auto q = std::make_unique<Quad>(*boards[kind < 28 ? 0 : 1], kind != 26, true);
            q->blend.set(1, D3DBLEND_SRCALPHA, kind == 24 || kind == 25 ? D3DBLEND_INVSRCALPHA : D3DBLEND_ONE);
            q->light.setLightingEnabled(kind != 26);
            q->light.setLightEnabled(0);
            q->light.setAmbient(kind == 22 || kind == 23 ? 0xFF808080 : 0xFFFFFFFF);
            q->pointFiltered = kind == 27;
            q->material.diffuse = ColorValue{1, 1, 1, uniform(0.2f, 1.0f)};
            q->material.ambient = ColorValue{uniform(0.5f, 1), uniform(0.5f, 1), uniform(0.5f, 1), 1};
            q->setUniformScale(uniform(0.3f, 1.2f));
            return q;
        }
        if (kind < 32) {
            // Alpha-blended unlit sparks turned about the view axis.
            auto q = std::make_unique<Quad>(*boards[1], false, true);
            q->blend.set(1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
            q->light.setLightingEnabled(0);
            q->rotateZ(uniform(0, 90), 1);
            q->setUniformScale(uniform(0.5f, 1.5f));
            return q;
        }
        // These quads do not face the camera, so draw() uses their plain world matrix and the turn
        // about y shows.
        if (kind < 34) {
            // Opaque lit tiles turned in space, under a light.
            auto q = std::make_unique<Quad>(*boards[2], true, false);
            q->light.setAll(0.0f, 0.0f, 1.0f, 0.9f, 0.9f, 0.9f, 0xFFA0A0A0);
            q->material.diffuse = ColorValue{uniform(0.3f, 1), uniform(0.3f, 1), uniform(0.3f, 1), 1};
            q->material.ambient = ColorValue{1, 1, 1, 1};
            q->rotateY(uniform(-60, 60), 1);
            q->setUniformScale(uniform(0.8f, 2.0f));
            return q;
        }
        if (kind < 36) {
            auto b = std::make_unique<Block>(device(), camera.get(), cubeVertices, cubeIndices);
            b->material.diffuse = ColorValue{uniform(0.2f, 1), uniform(0.2f, 1), uniform(0.2f, 1), 1};
            b->material.ambient = ColorValue{0.5f, 0.5f, 0.5f, 1};
            b->material.emissive = ColorValue{0.05f, 0, 0, 0};
            b->rotateY(uniform(0, 90), 1);
            b->rotateX(uniform(0, 90), 1);
            return b;
        }
        // Kinds 36 to 39, about one object in ten, repaint the yellow texture that most bullets
        // use, half the time in orange and otherwise back to yellow.
        return std::make_unique<Recolour>(*textures[0], uniform(0, 1) < 0.5f ? 0xFF6020 : 0xFFD040);
    }

    // Some 600 objects at random places drawn far to near through the draw
    // list in two views side by side (the second as the split screen does:
    // new distances, a resort, no clear), then a few sprites on top. Alone,
    // each draw is sent to GL by itself.
    std::vector<std::uint8_t> drawFrame(bool alone)
    {
        startFrame();
        // The seed is fixed inside the function, so the alone and the joined frame get the same
        // kinds, places and colours.
        std::mt19937 random(1313);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        std::vector<std::unique_ptr<Object3D>> objects;
        for (int i = 0; i < 600; ++i) {
            objects.push_back(makeObject(std::uniform_int_distribution<int>(0, 39)(random), random));
            objects.back()->setCamera(camera.get());
            objects.back()->setPosition(uniform(-6, 6), uniform(-4.5f, 4.5f), uniform(-3, 25));
            // Needed after the position is set and before wrapping, because Alone copies the
            // distance when it is built.
            objects.back()->updateCameraDistance();
        }
        // 1024 slots hold the 600 objects, so no add is refused for lack of room.
        DrawList list(1024);
        std::vector<std::unique_ptr<Alone>> wrapped;
        for (const auto& object : objects) {
            // Objects are wrapped in the joined frame too, with a null device, so finishing after
            // each draw is the one difference between the frames.
            wrapped.push_back(std::make_unique<Alone>(*object, alone ? sdl : nullptr));
            list.add(wrapped.back().get());
        }

        ImageSprite bar(device(), regions[2].get());
        ImageSprite glow(device(), regions[0].get());
        graphics->beginScene();
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF182028, 1.0f, 0);
        camera->setViewport(0, 0, 400, 600, 0.0f, 1.0f);
        // Keeps the entries for the second view; drawAll() below then empties the list.
        list.drawAllStill();
        camera->setViewport(400, 0, 400, 600, 0.0f, 1.0f);
        // The wrappers hold copies of the distances, so these are brought over from the inner
        // objects before the list updates and sorts.
        for (auto& w : wrapped) w->cameraDistance = w->inner().getCameraDistance();
        list.updateDistances();
        list.resort();
        list.drawAll();
        camera->setViewport(0, 0, 800, 600, 0.0f, 1.0f);
        for (int i = 0; i < 8; ++i) {
            // Sprites 2 and 5 use the glow and the others the bar, so the texture changes within
            // the run. The third colour value falls from 255 to 115, which gives each sprite its
            // own colour.
            ImageSprite& sprite = i % 3 == 2 ? glow : bar;
            sprite.setPosition(20.0f + 90.0f * static_cast<float>(i), 540.0f);
            sprite.setUniformScale(1.5f);
            sprite.setColour(255, 255, 255 - 20 * i, 255);
            sprite.draw();
            // The sprites are not wrapped in Alone, so their draws are finished here.
            if (alone) sdl->finishDrawing();
        }
        graphics->endScene();
        return sdl->readBackBuffer();
    }

    std::vector<std::unique_ptr<::Texture>> textures;
    std::vector<std::unique_ptr<TextureRegion>> regions;
    std::vector<std::unique_ptr<Board>> boards;
    // Raw pointers released by hand in TearDown(); null until makeCube() has created them.
    VertexBuffer* cubeVertices = nullptr;
    IndexBuffer* cubeIndices = nullptr;
    // The fixture's own device seen as its SDL type; it is not released here.
    plat::sdl::SdlDevice* sdl = nullptr;
};

int differentPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    int n = 0;
    // Takes four bytes as a pixel and compares the first three, so alpha does not count. The
    // second picture must be at least as long as the first.
    for (std::size_t i = 0; i + 3 < a.size(); i += 4)
        if (std::memcmp(&a[i], &b[i], 3) != 0) ++n;
    return n;
}

// Pixels the frame's clear colour does not show.
int drawnPixels(const std::vector<std::uint8_t>& picture)
{
    std::vector<std::uint8_t> background(picture.size());
    for (std::size_t i = 0; i < background.size(); i += 4) {
        // The clear colour 0xFF182028 as it lies in the read-back bytes: red, green, blue, alpha.
        // It must change together with the colour passed to clear().
        const std::uint8_t clear[4] = {0x18, 0x20, 0x28, 0xFF};
        std::memcpy(&background[i], clear, 4);
    }
    return differentPixels(picture, background);
}

// A frame drawn with each draw alone, then joined, and the GL draws each
// took; both pictures are kept as name_alone.png and name_joined.png.
struct BothWays {
    std::vector<std::uint8_t> alone, joined;
    std::uint64_t aloneDraws = 0, joinedDraws = 0;
};

template <typename Frame>
BothWays drawBothWays(plat::sdl::SdlDevice& sdl, const std::string& name, Frame drawFrame)
{
    BothWays both;
    // The device keeps a running total, so each frame's draws are the difference between the
    // counts after and before it.
    std::uint64_t before = sdl.glDrawsSent();
    both.alone = drawFrame(true);
    both.aloneDraws = sdl.glDrawsSent() - before;
    before = sdl.glDrawsSent();
    both.joined = drawFrame(false);
    both.joinedDraws = sdl.glDrawsSent() - before;
    // Saved before any comparison, so both pictures are there to look at when a check fails. The
    // size must match the back buffer the frame returns.
    savePngArtifact(name + "_alone.png", 800, 600, both.alone);
    savePngArtifact(name + "_joined.png", 800, 600, both.joined);
    return both;
}

// The same to the byte; where not, the pixels that differ go to
// name_difference.png.
void expectSamePicture(const BothWays& both, const std::string& name)
{
    const int differing = differentPixels(both.alone, both.joined);
    EXPECT_EQ(differing, 0);
    if (differing == 0) return;
    std::vector<std::uint8_t> diff(both.alone.size(), 0);
    for (std::size_t i = 0; i + 3 < both.alone.size(); i += 4) {
        // Differing pixels become red on black. The alpha is set to 255 below because the buffer
        // starts as zeros and would otherwise be transparent.
        diff[i] = std::memcmp(&both.alone[i], &both.joined[i], 3) != 0 ? 255 : 0;
        diff[i + 3] = 255;
    }
    savePngArtifact(name + "_difference.png", 800, 600, diff);
}

}  // namespace

TEST_F(DrawMergingRender, JoinedDrawsGiveTheSamePictureAsEachDrawAlone)
{
    const BothWays both = drawBothWays(*sdl, "draw_merging", [&](bool alone) { return drawFrame(alone); });

    // The frame is not trivial, and the back end did join draws.
    EXPECT_GT(drawnPixels(both.alone), 100000);
    // Together with the pixel count this guards against an empty frame, in which two equal
    // pictures would prove nothing.
    EXPECT_GT(both.aloneDraws, 500u);
    // The joined frame must need less than two thirds of the draws: with 900 alone, at most 599
    // joined.
    EXPECT_LT(both.joinedDraws * 3, both.aloneDraws * 2);
    expectSamePicture(both, "draw_merging");
}

// Additive sparks of more colours than one GL draw can sample textures,
// in short runs of one colour, some point-filtered, one colour repainted
// now and then between them: joined, they give the picture each gives alone.
TEST_F(DrawMergingRender, DrawsOverMoreTexturesThanOneDrawSamplesGiveTheSamePictureAsEachAlone)
{
    // Seven more colours bring the textures, regions and boards to ten each. They go into the
    // fixture's vectors, so TearDown() clears them with the rest.
    for (std::uint32_t rgb : {0xFF4040u, 0x40FF40u, 0x4040FFu, 0xFFFF40u, 0x40FFFFu, 0xFF40FFu, 0xC08040u}) {
        textures.push_back(std::make_unique<::Texture>(device()));
        const std::string path = writeTga("spark" + std::to_string(rgb) + ".tga", spark(rgb));
        ASSERT_EQ(textures.back()->load(path.c_str(), 0, 0, 0, 0, 0), 0);
        regions.push_back(std::make_unique<TextureRegion>(textures.back().get(), 0, 0, SIZE, SIZE));
        boards.push_back(std::make_unique<Board>(device(), camera.get(), regions.back().get(), 0.5f, 0.5f));
    }
    auto drawSparks = [&](bool alone) {
        startFrame();
        std::mt19937 random(2929);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        std::vector<std::unique_ptr<Object3D>> objects;
        int board = 0;
        for (int i = 0; i < 500; ++i) {
            // The board is picked anew one time in three, and may come out the same, so runs of
            // one texture are short but not single.
            if (pick(0, 2) == 0) board = pick(0, static_cast<int>(boards.size()) - 1);
            // About one step in 31 repaints texture 0 instead of adding a quad. That leaves some
            // 484 quads of 500, which is why the count of lone draws is checked against 450.
            if (pick(0, 30) == 0) {
                objects.push_back(std::make_unique<Recolour>(*textures[0], pick(0, 1) != 0 ? 0xFF6020 : 0xFFD040));
                continue;
            }
            auto q = std::make_unique<Quad>(*boards[static_cast<std::size_t>(board)], true, true);
            q->blend.set(1, D3DBLEND_SRCALPHA, D3DBLEND_ONE);
            q->light.setLightEnabled(0);
            q->light.setAmbient(0xFFFFFFFF);
            q->pointFiltered = pick(0, 9) == 0;
            q->material.diffuse = ColorValue{1, 1, 1, uniform(0.2f, 1.0f)};
            q->material.ambient = ColorValue{uniform(0.5f, 1), uniform(0.5f, 1), uniform(0.5f, 1), 1};
            q->setUniformScale(uniform(0.5f, 3.0f));
            q->setPosition(uniform(-6, 6), uniform(-4.5f, 4.5f), uniform(-3, 10));
            objects.push_back(std::move(q));
        }
        graphics->beginScene();
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF182028, 1.0f, 0);
        camera->setViewport(0, 0, 800, 600, 0.0f, 1.0f);
        // Objects are drawn in the order they were made, without a draw list, so the runs of one
        // texture reach the back end as built above.
        for (const auto& object : objects) Alone(*object, alone ? sdl : nullptr).draw();
        graphics->endScene();
        return sdl->readBackBuffer();
    };

    const BothWays both = drawBothWays(*sdl, "draw_merging_textures", drawSparks);
    EXPECT_GT(drawnPixels(both.alone), 100000);
    // Runs of one colour are some three draws long: only sharing a draw
    // across textures joins most of them.
    EXPECT_GT(both.aloneDraws, 450u);
    // Under a quarter: 480 lone draws must shrink below 120, whereas joining only runs of three
    // would still leave about 160.
    EXPECT_LT(both.joinedDraws * 4, both.aloneDraws);
    expectSamePicture(both, "draw_merging_textures");
}
