/*
 * Converts between degrees and radians and builds distances and polar offsets. The polar functions
 * convert their angle first, the offset functions add a base to a polar result, and the paired
 * forms run one offset per axis. No state is kept, so calls may come in any order.
 */
#include "media/util/angle_functions.h"

#include <cmath>

double degToRad(double degrees) { return (PI_D * degrees) * ONE_180TH_D; }

float radToDegF(float radians) { return radians / PI_F * DEGREES_180_F; }

float degToRadF(float degrees) { return (PI_F * degrees) * ONE_180TH_F; }

double distance2D(double x1, double x2, double y1, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double distance3D(double x1, double x2, double y1, double y2, double z1, double z2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double polarX(double degrees, double radius) { return radius * std::cos(degToRad(degrees)); }
double polarY(double degrees, double radius) { return radius * std::sin(degToRad(degrees)); }

// The angle is converted in float with the shorter pi and widened just for the cosine, and the
// product is rounded to float once at the end. Going through polarX instead would change the low
// bits.
float polarXF(float degrees, float radius)
{
    return static_cast<float>(static_cast<double>(radius) * std::cos(static_cast<double>(degToRadF(degrees))));
}

float polarYF(float degrees, float radius)
{
    return static_cast<float>(static_cast<double>(radius) * std::sin(static_cast<double>(degToRadF(degrees))));
}

double offsetX(double base, double degrees, double radius) { return base + polarX(degrees, radius); }
double offsetY(double base, double degrees, double radius) { return base + polarY(degrees, radius); }
float offsetXF(float base, float degrees, float radius) { return base + polarXF(degrees, radius); }
float offsetYF(float base, float degrees, float radius) { return base + polarYF(degrees, radius); }

void polarOffset(double first, double second, double degrees, double radius, double* outFirst, double* outSecond)
{
    *outFirst = offsetX(first, degrees, radius);
    *outSecond = offsetY(second, degrees, radius);
}

void polarOffsetF(float first, float second, float degrees, float radius, float* outFirst, float* outSecond)
{
    *outFirst = offsetXF(first, degrees, radius);
    *outSecond = offsetYF(second, degrees, radius);
}

float angleDeg(float a, float b, float c, float d)
{
    // The first coordinate's difference goes in as atan2's y, so 0 degrees points along the second
    // coordinate, while polarX has it along the first. A difference of (1, 0) gives about 90, and
    // equal points give 0.
    const auto bearing = static_cast<float>(std::atan2(static_cast<double>(a - c), static_cast<double>(b - d)));
    return radToDegF(bearing);
}

// Zero gives +0, where a unary minus would give -0; an infinity gives NaN, because x - x is NaN
// already.
float negate(float x) { return (x - x) - x; }
