// A 4x4 matrix of floats, row by row (m[row][column]), acting on column
// vectors: what the camera's view and projection give to the material of a
// shader that maps world positions into a texture.
#pragma once

#include <array>

#include "engine/core/game_object.h"

namespace Velmo::Engine {

struct Matrix4x4 {
  std::array<std::array<float, 4>, 4> m{};

  static Matrix4x4 Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
    return r;
  }
  static Matrix4x4 Translate(const Vector3& t) {
    Matrix4x4 r = Identity();
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
  }
  static Matrix4x4 Scale(const Vector3& s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    r.m[3][3] = 1;
    return r;
  }
  // The orthographic projection of the box onto clip space -1..1 on every
  // axis, looking down -z (near and far are distances in front). The caller
  // keeps the box non-empty.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r.m[0][0] = 2 / (right - left);
    r.m[0][3] = -(right + left) / (right - left);
    r.m[1][1] = 2 / (top - bottom);
    r.m[1][3] = -(top + bottom) / (top - bottom);
    r.m[2][2] = -2 / (zFar - zNear);
    r.m[2][3] = -(zFar + zNear) / (zFar - zNear);
    return r;
  }

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
        r.m[i][j] = sum;
      }
    return r;
  }

  // A point (w = 1) through the matrix, divided by the resulting w.
  Vector3 MultiplyPoint(const Vector3& p) const {
    const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    if (w == 0) return {x, y, z};
    return {x / w, y / w, z / w};
  }
  friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace Velmo::Engine
