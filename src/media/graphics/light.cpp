/*
 * Collects light and ambient settings and sends them to the device in apply. The setters touch
 * only this object; apply compares with the values last sent and skips equal ones. init must come
 * before the setters, since it resets their values.
 */
#include "media/graphics/light.h"

#include <array>

#include "platform/gfxx/vector_math.h"

void Light::reset()
{
    device = nullptr;
    lightingEnabled = 1;
    lightEnabled = 1;
    light = plat::gfx::Light{};
    light.type = plat::gfx::D3DLIGHT_DIRECTIONAL;
    // Alpha is 0 and stays so, as setDiffuse writes only the three colours.
    light.diffuse = plat::gfx::ColorValue{1.0f, 1.0f, 1.0f, 0.0f};
    ambient = 0;
    lastLight = plat::gfx::Light{};
    lastAmbient = 1;
}

int Light::init(plat::gfx::Device* target)
{
    if (target == nullptr) return -1;
    reset();
    // Has to follow reset, which nulls the device.
    device = target;
    device->lightEnable(0, 0);
    device->setRenderState(plat::gfx::D3DRS_LIGHTING, 0);
    return 0;
}

void Light::setDirection(float x, float y, float z)
{
    const plat::gfx::Vector3 direction{x, y, z};
    // Stored at unit length: (0, 3, 4) becomes (0, 0.6, 0.8).
    plat::gfxx::vec3Normalize(&light.direction, &direction);
}

void Light::setDiffuse(float r, float g, float b)
{
    light.diffuse.r = r;
    light.diffuse.g = g;
    light.diffuse.b = b;
}

int Light::setDirectional(float dx, float dy, float dz, float r, float g, float b)
{
    setDirection(dx, dy, dz);
    setDiffuse(r, g, b);
    return 0;
}

int Light::setAll(float dx, float dy, float dz, float r, float g, float b, plat::gfx::Color colour)
{
    setDirectional(dx, dy, dz, r, g, b);
    setAmbient(colour);
    return 0;
}

namespace {

// The record's float members in their declared order.
std::array<float, 25> floatMembers(const plat::gfx::Light& l)
{
    return {l.diffuse.r,    l.diffuse.g,    l.diffuse.b,   l.diffuse.a,   l.highlight.r, l.highlight.g, l.highlight.b,
            l.highlight.a,  l.ambient.r,    l.ambient.g,   l.ambient.b,   l.ambient.a,   l.position.x,  l.position.y,
            l.position.z,   l.direction.x,  l.direction.y, l.direction.z, l.range,       l.falloff,     l.attenuation0,
            l.attenuation1, l.attenuation2, l.theta,       l.phi};
}

}  // namespace

// Compares member by member with exact equality, so the smallest change in a float counts as
// different.
bool Light::differsFromLast() const
{
    if (light.type != lastLight.type) return true;
    const std::array<float, 25> mine = floatMembers(light);
    const std::array<float, 25> sent = floatMembers(lastLight);
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i] != sent[i]) return true;
    return false;
}

int Light::apply()
{
    if (device == nullptr) return 0;
    // Both switches are sent on each call; only the light record and ambient colour are compared
    // first.
    device->setRenderState(plat::gfx::D3DRS_LIGHTING, lightingEnabled != 0 ? 1 : 0);
    device->lightEnable(0, lightEnabled != 0 ? 1 : 0);
    // With lighting off, the record and ambient stay unsent and the last values unchanged, so a
    // later apply still sees the difference.
    if (lightingEnabled == 0) return 0;
    if (lightEnabled != 0 && differsFromLast()) {
        device->setLight(0, &light);
        // Recorded only after sending, so the next drawable with an equal light skips setLight.
        lastLight = light;
    }
    if (ambient != lastAmbient) {
        device->setRenderState(plat::gfx::D3DRS_AMBIENT, ambient);
        lastAmbient = ambient;
    }
    return 0;
}
