// A tween along waypoints.
#pragma once

#include "engine/tween/tween_state.h"

namespace Vantle {

class PathState : public TweenState {
 public:
  struct Route {
    std::vector<Vec3> Waypoints;
    PathType Type = PathType::Straight;
    bool Closed = false;
    bool InWorldSpace = false;
  };

  PathState(Node& node, Route route, float seconds) : TweenState(seconds), node(node), route(std::move(route)) {}

 private:
  struct Sample {
    Vec3 point;
    float distance;
  };

  void ReadStartValues() override;
  void Seek(double time) override;
  // The samples stay, so the next loop follows the same route and reports its waypoints anew.
  void Rewind() override { reported = 0; }
  void AddSample(Vec3 point);
  Vec3 PointAt(float distance) const;

  // A plain reference: it does not keep the node alive.
  Node& node;
  Route route;
  std::vector<Sample> samples;
  // Distance along the path to each waypoint, never decreasing, which lets Seek stop at the first
  // one not reached.
  std::vector<float> waypointDistances;
  size_t reported = 0;
};

}  // namespace Vantle
