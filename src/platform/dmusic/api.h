#pragma once

#include <cstdint>

#include "platform/dmusic/loader.h"
#include "platform/dmusic/performance.h"
#include "platform/guid.h"
#include "platform/result.h"

// COM start-up and the creation of the DirectMusic objects, through the
// installed host.
namespace plat::dmusic {

Result coInitialize(void* reserved);
void coUninitialize();
Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, Loader** out);
Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, Performance** out);

}  // namespace plat::dmusic
