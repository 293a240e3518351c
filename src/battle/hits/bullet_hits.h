#pragma once

class Barragemanager;
class BulletManager;
class PlayerActor;

// Each frame's bullet hits (BulletManager::resolveHits is the pass of one
// player's bullets) and the clearing that goes before them.

// True while either fighter's spell card shows its cut-in; a missing
// fighter shows none.
bool spellCutInRunning(const PlayerActor* player1, const PlayerActor* player2);

// One player's shots are gone: every bullet back to its pool with its
// plane, every barrage stopped, both lists empty. Either list may be missing.
void clearShots(BulletManager* bullets, Barragemanager* barrages);
