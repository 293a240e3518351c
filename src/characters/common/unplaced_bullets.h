#pragma once

#include <cstdint>

class Barrage;

// Entries past the ones a pattern places go back to the pool unused, so a
// barrage set up with more bullets than its pattern lists none unplaced.
void returnUnplacedBullets(Barrage& barrage, std::uint32_t placed);
