#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/scene.h"

// The class name of a scene ("" for none), for tests that follow the flow.
inline std::string sceneName(const Scene* scene)
{
    if (scene == nullptr) return "";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(*scene).name();
}
