// What a Tween handle points to. The base class only lets time pass, which makes it a delayed call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Vantle {

class TweenState {
 public:
  explicit TweenState(float seconds) : length(seconds > 0 ? seconds : 0) {}
  virtual ~TweenState() = default;

  static Tween Launch(std::shared_ptr<TweenState> state, const Component* owner);
  static void AdvanceAll();
  static void KillAllOf(const LifeToken& target);

  bool IsOver() const;
  double TotalLength() const;
  // Time only moves forward, until a Reset.
  void AdvanceTo(double time);
  // For the next loop of the sequence that holds it. The start values stay as they were read.
  void Reset();

  LifeToken TargetNode;
  LifeToken TargetComponent;
  Ease Curve = Ease::OutQuad;
  float Delay = 0;
  int Loops = 1;
  float Rate = 0;  // Times a second it is shown; 0 for every frame.
  bool RealTime = false;
  bool Paused = false;
  bool Killed = false;
  bool InSequence = false;
  Handler<void()> OnStart;
  Handler<void()> OnUpdate;
  Handler<void()> OnComplete;
  Handler<void(int)> OnWaypoint;

 protected:
  virtual void ReadStartValues() {}
  // Shows the moment `time` of the present loop.
  virtual void Seek(double /*time*/) {}
  virtual void Rewind() {}
  float EasedProgress(double time) const;

  double length;

 private:
  bool FinishLoop();

  LifeToken owner;
  std::int64_t launchFrame = 0;
  double elapsed = 0;
  double shown = -1;  // The last time shown, at a rate.
  int loopsDone = 0;
  bool hasStartValues = false;
  bool started = false;
  bool completed = false;
};

class SequenceState : public TweenState {
 public:
  SequenceState() : TweenState(0) { Curve = Ease::Linear; }

  void Insert(double time, std::shared_ptr<TweenState> step);
  void Append(std::shared_ptr<TweenState> step);
  void Join(std::shared_ptr<TweenState> step) { Insert(lastAppendTime, std::move(step)); }

 private:
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  void Seek(double time) override;
  void Rewind() override;

  std::vector<Step> steps;
  double lastAppendTime = 0;
};

}  // namespace Vantle
