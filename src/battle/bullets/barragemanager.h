#pragma once

#include "battle/bullets/barrage.h"
#include "battle/bullets/slot_list.h"

// One player's running barrages.
class Barragemanager : public SlotList<Barrage> {
public:
    int add(Barrage* barrage) { return addOrReport(barrage, "Barragemanager OverMemory"); }
    // Every listed barrage runs once; those that ended leave the list.
    void updateAll();
};
