#pragma once

#include <cstdint>
#include <memory>

#include "battle/items/body.h"
#include "battle/items/item_flag.h"
#include "battle/manager/battle_manager.h"
#include "media/graphics/outlined_text.h"

class Barragemanager;
class BillboardQuad;
class Board;
class BulletManager;
class Camera;
class DrawList;
class EffectList;
class Font;
class GraphicsDevice;
class ImageSprite;
class PlayerActor;
class Stage;
class Texture;
class TextureRegion;
struct PoseRecord;

// Fighters and items never leave the square of this half side.
inline constexpr float ARENA_LIMIT = 100.0f;

inline constexpr int RESULT_WIN = 0;
inline constexpr int RESULT_LOSE = 1;
inline constexpr int RESULT_TEXT_SIZE = 256;

// The pose record's facing: whole degrees, 180 or more brought down by 360
// and -180 or less up by 360, so 180 gives -180 and -180 gives 180.
float poseFacing(float facing);

// Player against the computer, seen in one view behind player 1. Its data,
// set-up and release serve the two-player manager as well.
class NpcBattleManager : public BattleManager {
public:
    NpcBattleManager();
    // The release: frees what the manager owns, nothing it borrows.
    ~NpcBattleManager() override;
    NpcBattleManager(const NpcBattleManager&) = delete;
    NpcBattleManager& operator=(const NpcBattleManager&) = delete;

    // 0; -1 when any argument is null (nothing changes); -2 when memory runs
    // out before anything is built (the manager is left cleared). Pictures
    // and the font that do not load stay empty and are not drawn.
    int init(GraphicsDevice* graphics, DrawList* list, Camera* view, PoseRecord* playerPoses, PlayerActor* player1,
             PlayerActor* player2, Stage* background, const char* dividerPath, BulletManager** bullets,
             Barragemanager** barrages);

    int update() override;
    int checkKo() override;
    int readInput() override;
    int draw() override;
    int frame() override;

    void clampToArena();
    // The spell cut-in's clearing of both players' shots, then each player's
    // bullets against the other fighter.
    void resolveBulletHits();
    void submitVisuals();
    // Player 1 seen from behind, or the caster during a cut-in; starts the
    // flashes of a spell card. 0.
    int updateCamera();

    // 0, or -1 for a duration below 2, a negative extra or a total that does
    // not fit (nothing changes). Replaces a running flash.
    int startFlash(int duration, int extra, int red, int green, int blue);
    // Once per drawn frame: the sprite takes the alpha of the frame before,
    // the alpha moves on, the timer counts down, and the flash is drawn
    // while time is left.
    void advanceFlash();
    // Another view of the same frame: the flash as it stands, while it runs.
    void drawFlashAgain();

    PlayerActor* fighters[2] = {};
    GraphicsDevice* device = nullptr;
    DrawList* drawList = nullptr;
    Camera* camera = nullptr;
    Stage* stage = nullptr;
    BulletManager** bulletManagers = nullptr;
    Barragemanager** barragemanagers = nullptr;
    std::unique_ptr<EffectList> effects;
    PoseRecord* poses = nullptr;
    std::unique_ptr<Texture> itemTexture;
    std::unique_ptr<TextureRegion> itemRegion;
    std::unique_ptr<Board> itemBoard;
    std::unique_ptr<BillboardQuad> itemQuads[ITEM_BODY_COUNT];
    Body items[ITEM_BODY_COUNT];
    std::unique_ptr<Texture> flashTexture;
    std::unique_ptr<TextureRegion> flashRegion;
    std::unique_ptr<ImageSprite> flashSprite;
    std::int32_t flashTimer = 0;
    std::int32_t flashHalf = 0;
    std::int32_t flashStep = 0;
    std::int32_t flashAlpha = 0;
    std::uint8_t flashColour[3] = {};
    std::unique_ptr<Texture> resultTextures[2];
    std::unique_ptr<TextureRegion> resultRegions[2];
    std::unique_ptr<ImageSprite> resultSprite;
    std::uint8_t over = 0;
    std::unique_ptr<Font> font;
    TextSprite* textSprites[OUTLINED_TEXT_SPRITES] = {};
    char textBuffer[RESULT_TEXT_SIZE] = {};
    std::unique_ptr<Texture> dividerTexture;
    std::unique_ptr<TextureRegion> dividerRegions[2];
    std::unique_ptr<ImageSprite> dividerSprite;

protected:
    // Set up with both fighters: until then every frame operation does nothing.
    bool ready() const { return fighters[0] != nullptr && fighters[1] != nullptr; }
    // The step of both modes; the one-view camera moves only in this mode's.
    int step(bool moveCamera);
    // While the bout runs: the step, the knock-out test and, unless it
    // ended the bout, the drawing. False once the bout is over: the frame
    // is then the result screen's.
    bool runBout();
    // Polls both players' devices and takes START on its press, player 1's
    // first; a player without a binding cannot press it. 1 when pressed.
    int readStart();
    // One result-screen line, white with a one-pixel black outline.
    void drawResultLine(const char* text, float x, float y);
    // The win or lose picture with its top left corner at (x, y).
    void drawResultPicture(int picture, float x, float y);
    // The cut-in view of the first fighter in a cut-in, with its flash;
    // false when neither is in one.
    bool showCutIn();
    // The spell-end flash as the view of player 1 or player 2 starts it.
    void startSpellEndFlash(int half);
    void behindView(const PlayerActor& fighter);

private:
    // The one view: the stage and the drawables seen from the camera the
    // step placed, still or with the list emptied.
    void drawWholeWorld(bool still);
    // Player 1's panel and the computer's bar, each draining first.
    void drawOneViewPanels();
    void drawOneViewResult();
    void release();
    void updateItems();
    void buildItemGraphics();
    void buildFlash();
    void buildResultScreen();
    void buildDivider(const char* dividerPath);
};
