#pragma once

class PlayerActor;

// The last step of a fighter's frame. A knocked-down fighter with a level
// to lose throws one item out in front of its model from the first idle
// body of the battle, and is one level down. At level 0 the drop waits for
// the next level it gains; with every body out, the drop is cancelled and
// the level kept. A fighter without item bodies drops nothing.
void dropItem(PlayerActor& fighter);
