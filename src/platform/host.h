#pragma once

namespace plat {

namespace win { class System; }
namespace input { class Backend; }
namespace dsound { class System; }
namespace dmusic { class System; }
namespace gfx { class Backend; }
namespace gfxx { class Library; }

// The process-wide provider of the root objects: the real one over SDL is
// installed by main, a fake one by each test.
class Host {
public:
    virtual ~Host() = default;
    virtual win::System& win() = 0;
    virtual input::Backend& input() = 0;
    virtual dsound::System& dsound() = 0;
    virtual dmusic::System& dmusic() = 0;
    virtual gfx::Backend& gfx() = 0;
    virtual gfxx::Library& gfxx() = 0;
};

// Installing replaces nothing: a host must be uninstalled before another one
// comes. Uninstalling forgets every window the layer still holds.
void installHost(Host& host);
void uninstallHost();
bool hostInstalled();
Host& host();

}  // namespace plat
