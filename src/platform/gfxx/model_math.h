#pragma once

// Vectors, quaternions and 4x4 matrices of the model code. Matrices are
// row-major and transform row vectors (v' = v * M), translation in row 3.
namespace plat::gfxx {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

struct Matrix {
    float m[4][4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
};

Matrix identityMatrix();
Matrix operator*(const Matrix& a, const Matrix& b);

Matrix scalingMatrix(const Vector3& scale);
Matrix translationMatrix(const Vector3& offset);
// The rotation a unit quaternion stands for; an axis a and angle t give
// q = (a sin t/2, cos t/2).
Matrix rotationMatrix(const Quaternion& q);
// Scale, then rotation, then translation.
Matrix transformationMatrix(const Vector3& scale, const Quaternion& rotation, const Vector3& translation);

Vector3 lerp(const Vector3& a, const Vector3& b, float t);
Quaternion normalize(const Quaternion& q);
// Spherical interpolation along the shorter arc.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);

// The inverse of transformationMatrix for matrices without shear: a mirror
// is carried by a negative x scale. A zero scale gives the identity rotation.
void decompose(const Matrix& matrix, Vector3* scale, Quaternion* rotation, Vector3* translation);

}  // namespace plat::gfxx
