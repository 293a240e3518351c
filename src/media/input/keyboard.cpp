#include "media/input/keyboard.h"

#include <algorithm>
#include <iterator>

void Keyboard::reset() { std::fill(std::begin(keys), std::end(keys), std::uint8_t{0}); }
