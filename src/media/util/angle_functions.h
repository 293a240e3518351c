#pragma once

// Degrees everywhere in the game; these are where they become radians. The
// float forms use their own slightly-short pi, and callers depend on it.

inline constexpr double PI_D = 3.141592653589793;
inline constexpr double ONE_180TH_D = 0.005555555555555556;
inline constexpr float PI_F = 3.1415925f;
inline constexpr float ONE_180TH_F = 0.0055555557f;
inline constexpr float DEGREES_180_F = 180.0f;

double degToRad(double degrees);
float radToDegF(float radians);
float degToRadF(float degrees);

// Arguments by coordinate pairs: both x first, then both y (then both z).
double distance2D(double x1, double x2, double y1, double y2);
double distance3D(double x1, double x2, double y1, double y2, double z1, double z2);

double polarX(double degrees, double radius);
double polarY(double degrees, double radius);
float polarXF(float degrees, float radius);
float polarYF(float degrees, float radius);

double offsetX(double base, double degrees, double radius);
double offsetY(double base, double degrees, double radius);
float offsetXF(float base, float degrees, float radius);
float offsetYF(float base, float degrees, float radius);

// Outputs may be the inputs: each is written after its own input is read.
void polarOffset(double first, double second, double degrees, double radius, double* outFirst, double* outSecond);
void polarOffsetF(float first, float second, float degrees, float radius, float* outFirst, float* outSecond);

// Heading from (c, d) toward (a, b), in degrees.
float angleDeg(float a, float b, float c, float d);

float negate(float x);
