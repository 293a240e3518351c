#include "platform/fake/fake_host.h"

#include "platform/crt/rand.h"

namespace plat::fake {

FakeHost::FakeHost()
    : win_(log_, faults_, clock_), input_(log_, faults_, clock_), gfx_(log_, faults_, clock_), gfxx_(log_, faults_)
{
    installHost(*this);
    crt::srand(1);  // every test sees the sequence of a fresh process
}

FakeHost::~FakeHost() { uninstallHost(); }

}  // namespace plat::fake
