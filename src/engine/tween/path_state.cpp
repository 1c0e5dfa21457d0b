/*
 * Moves a node along a line of samples measured by length. The start position and the waypoints
 * become samples once, before the first Seek; Seek then turns eased progress into a distance,
 * places the node there and reports the waypoints reached. Going by distance keeps the speed even
 * across long and short segments.
 */
#include "engine/tween/path_state.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace Vantle {
namespace {

constexpr int SamplesPerCurve = 16;
constexpr float WaypointReach = 0.001f;

// The point at t between b and c.
Vec3 CatmullRomPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace

void PathState::ReadStartValues() {
  std::vector<Vec3> knots{route.InWorldSpace ? node.WorldPosition() : node.LocalPosition()};
  knots.insert(knots.end(), route.Waypoints.begin(), route.Waypoints.end());
  const int count = static_cast<int>(knots.size());
  const auto knot = [&](int index) {
    // Curves ask for neighbours past the ends: with 4 knots, index -1 becomes 3 on a closed path
    // and 0 on an open one.
    return knots[static_cast<size_t>(route.Closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
  };

  AddSample(knot(0));
  for (int i = 1; i < count + (route.Closed ? 1 : 0); ++i) {
    // Between two equal knots a curve could still bulge out and back, so that stretch gets no
    // samples in between.
    const bool curved = route.Type == PathType::CatmullRom && knot(i - 1) != knot(i);
    for (int step = 1; curved && step < SamplesPerCurve; ++step) {
      const float t = static_cast<float>(step) / SamplesPerCurve;
      AddSample(CatmullRomPoint(knot(i - 2), knot(i - 1), knot(i), knot(i + 1), t));
    }
    AddSample(knot(i));
    // The return to the start of a closed path is not a waypoint.
    if (i < count) waypointDistances.push_back(samples.back().distance);
  }
}

void PathState::AddSample(Vec3 point) {
  samples.push_back({point, samples.empty() ? 0 : samples.back().distance + (point - samples.back().point).Length()});
}

Vec3 PathState::PointAt(float distance) const {
  const auto next = std::find_if(samples.begin(), samples.end(),
                                 [distance](const Sample& sample) { return sample.distance > distance; });
  // A curve that dips below 0 holds the node at the start; one beyond 1 holds it at the last
  // sample.
  if (next == samples.begin()) return next->point;
  const Sample& last = *(next - 1);
  if (next == samples.end()) return last.point;
  // The next sample is strictly farther, so the divisor is above 0 even where samples coincide.
  // Between samples at 10 and 30, distance 15 gives 5 / 20 = 0.25.
  return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

void PathState::Seek(double time) {
  const float distance = samples.back().distance * EasedProgress(time);
  if (route.InWorldSpace) {
    node.SetWorldPosition(PointAt(distance));
  } else {
    node.SetLocalPosition(PointAt(distance));
  }
  while (!IsOver() && reported < waypointDistances.size() && waypointDistances[reported] <= distance + WaypointReach) {
    // Counted before the callback runs, so that completing the tween from it does not report the
    // same index again.
    RunGuarded([this, index = static_cast<int>(reported++)] { OnWaypoint(index); });
  }
}

}  // namespace Vantle
