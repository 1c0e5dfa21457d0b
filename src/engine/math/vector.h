// Points, offsets and scales. The screen is 720 by 1280 units, with the origin at its centre and y up.
#pragma once

namespace Vantle {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  float Length() const;
  bool operator==(const Vec2&) const = default;
  constexpr Vec2& operator+=(Vec2 other) { return *this = {x + other.x, y + other.y}; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = {x - other.x, y - other.y}; }
};

// z is carried along but never drawn: the tree and the sorting layers decide what is in front.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 plane, float z = 0) : x(plane.x), y(plane.y), z(z) {}

  static constexpr Vec3 All(float value) { return {value, value, value}; }
  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const;
  bool operator==(const Vec3&) const = default;
  constexpr Vec3& operator+=(Vec3 other) { return *this = {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = {x - other.x, y - other.y, z - other.z}; }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return a += b; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return a -= b; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
constexpr Vec3 operator/(Vec3 a, float divisor) { return {a.x / divisor, a.y / divisor, a.z / divisor}; }

// Not clamped. Exact at both ends, and wherever the two ends are equal.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return {Lerp(from.XY(), to.XY(), t), Lerp(from.z, to.z, t)}; }

inline constexpr Vec2 ScreenSize{720, 1280};

}  // namespace Vantle
