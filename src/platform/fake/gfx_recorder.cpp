/*
 * Flattens graphics structures into the log's plain list of values, in a fixed field order and
 * after whatever args already holds. A null pointer adds a single null value, so the log can tell
 * it from a structure full of zeros.
 */
#include "platform/fake/gfx_recorder.h"

namespace plat::fake {

namespace {

void appendColor(std::vector<Value>& args, const gfx::ColorValue& c)
{
    for (float f : {c.r, c.g, c.b, c.a}) args.push_back(arg(f));
}

void appendVector(std::vector<Value>& args, const gfx::Vector3& v)
{
    for (float f : {v.x, v.y, v.z}) args.push_back(arg(f));
}

}  // namespace

void appendMatrix(std::vector<Value>& args, const gfx::Matrix* m)
{
    if (m == nullptr) {
        args.push_back(arg(static_cast<const void*>(nullptr)));
        return;
    }
    // Row by row, so the second value is the first row's second column.
    for (const auto& row : m->m)
        for (float f : row) args.push_back(arg(f));
}

void appendLight(std::vector<Value>& args, const gfx::Light* l)
{
    if (l == nullptr) {
        args.push_back(arg(static_cast<const void*>(nullptr)));
        return;
    }
    // A light adds 26 values: the type, three colours of four, two vectors of three, then seven
    // floats.
    args.push_back(arg(l->type));
    appendColor(args, l->diffuse);
    appendColor(args, l->highlight);
    appendColor(args, l->ambient);
    appendVector(args, l->position);
    appendVector(args, l->direction);
    for (float f : {l->range, l->falloff, l->attenuation0, l->attenuation1, l->attenuation2, l->theta, l->phi})
        args.push_back(arg(f));
}

void appendMaterial(std::vector<Value>& args, const gfx::Material* m)
{
    if (m == nullptr) {
        args.push_back(arg(static_cast<const void*>(nullptr)));
        return;
    }
    // A material adds 17 values, four colours of four and the power.
    appendColor(args, m->diffuse);
    appendColor(args, m->ambient);
    appendColor(args, m->highlight);
    appendColor(args, m->emissive);
    args.push_back(arg(m->power));
}

void appendRect(std::vector<Value>& args, const win::Rect* r)
{
    if (r == nullptr) {
        args.push_back(arg(static_cast<const void*>(nullptr)));
        return;
    }
    for (std::int32_t v : {r->left, r->top, r->right, r->bottom}) args.push_back(arg(v));
}

}  // namespace plat::fake
