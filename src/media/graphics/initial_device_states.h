#pragma once

class GraphicsDevice;

// The render, texture-stage and sampler states the game starts from; the
// character select sets them again after a battle.
void setInitialDeviceStates(GraphicsDevice* graphics);
