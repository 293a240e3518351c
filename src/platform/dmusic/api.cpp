/*
 * Forwards each COM call to the DirectMusic system of the current host with its arguments
 * unchanged. The creation overloads differ in the type of the out pointer, which also picks the
 * matching overload in that system.
 */
#include "platform/dmusic/api.h"

#include "platform/dmusic/system.h"
#include "platform/host.h"

namespace plat::dmusic {

Result coInitialize(void* reserved) { return host().dmusic().coInitialize(reserved); }

void coUninitialize() { host().dmusic().coUninitialize(); }

Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, Loader** out)
{
    return host().dmusic().coCreateInstance(clsid, outer, context, iid, out);
}

Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, Performance** out)
{
    return host().dmusic().coCreateInstance(clsid, outer, context, iid, out);
}

}  // namespace plat::dmusic
