#pragma once

class Camera;
class GraphicsDevice;

// The background of a battle: built by load, turned or darkened once per
// battle frame, drawn first in every view, released by its owner before
// deletion. Every stage is created empty.
class Stage {
public:
    virtual ~Stage() = default;

    // Builds everything; 0, or -1 without a device (nothing is built).
    // Files that do not load leave their pieces empty.
    virtual int load(GraphicsDevice* graphics, Camera* camera) = 0;
    // Once per battle frame; -1 for a stage that does not move.
    virtual int update() { return -1; }
    // Draws the stage's models with their animation advancing; 0.
    virtual int draw() = 0;
    // Frees what load built; the stage stays, empty, and may load again.
    virtual void release() = 0;
    // The look during a spell card: darkened (non-zero) or normal (0); -1
    // for a stage without a dark look.
    virtual int setDark(int dark)
    {
        static_cast<void>(dark);
        return -1;
    }
};
