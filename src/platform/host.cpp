/*
 * Keeps one pointer to the current host without owning it, so the host must stay alive until it is
 * uninstalled; asking for it while none is installed aborts.
 */
#include "platform/host.h"

#include <cstdio>
#include <cstdlib>

#include "platform/win/window_registry.h"

namespace plat {

namespace {
Host* installed = nullptr;
}

void installHost(Host& h)
{
    // Installing the same host again is allowed and changes nothing.
    if (installed != nullptr && installed != &h) {
        std::fputs("plat: a host is already installed\n", stderr);
        std::abort();
    }
    installed = &h;
}

void uninstallHost()
{
    win::WindowRegistry::instance().clear();
    installed = nullptr;
}

bool hostInstalled() { return installed != nullptr; }

Host& host()
{
    if (installed == nullptr) {
        std::fputs("plat: no host installed\n", stderr);
        std::abort();
    }
    return *installed;
}

}  // namespace plat
