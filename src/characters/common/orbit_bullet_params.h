#pragma once

// The start of a bullet that circles its owner: where on the circle it
// begins, how fast it goes round and how far out.
struct OrbitBulletParams {
    float angle = 0;      // degrees
    float angleStep = 0;  // degrees per frame
    float radius = 0;
};
