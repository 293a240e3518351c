/*
 * Updates the listed barrages in slot order and empties a slot once its barrage is inactive; the
 * barrage itself is not deleted.
 */
#include "battle/bullets/barragemanager.h"

void Barragemanager::updateAll()
{
    for (std::uint32_t i = 0; i < capacity; ++i) {
        Barrage* barrage = slots[i];
        if (barrage == nullptr) continue;
        barrage->update();
        if (barrage->active == 0) slots[i] = nullptr;
    }
}
