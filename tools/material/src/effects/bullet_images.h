#pragma once

#include "image/image.h"

namespace material {

// The bullet planes, glowing on black for additive drawing. Each keeps a
// strongly coloured body round a light but still tinted core, so it shows on
// a dark stage and still colours a bright one.
enum class BulletLook {
    LOZENGE_BOLT,     // a teal lozenge edged in bronze
    SPARK_HEAD,       // a teal spark with four bronze rays
    SPARK_AFTERGLOW,  // its fading afterglow
    LIGHT_COLUMN,     // a column of teal light (32x128)
    PINWHEEL,         // four curved rust-orange blades round a hub
    EMBER_ORB,        // a glowing ember with flecks round it
    QUILL_DART,       // a gold quill-shaped dart
    RINGED_SPHERE,    // a violet sphere in a tilted gold ring
    THORN_DART,       // a violet thorn with two barbs
    SEED_POD,         // a spiked pod, sand and violet (64x128)
};

Image bulletImage(BulletLook look);

}  // namespace material
