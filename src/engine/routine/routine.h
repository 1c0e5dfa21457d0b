// Work that is spread over frames, written as a coroutine:
//
//   Routine Splash::Run() {
//     co_await Animate(logo).Fade(1, 0.5f);
//     co_await WaitSeconds(2);
//     co_await WaitUntil([this] { return load->IsDone; });
//   }
//   StartRoutine(Run());
//
// A routine outlives the call that starts it: take parameters by value, and never make one from a capturing lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantle {

class Component;
class RoutineHandle;
class RoutineRun;
class Tween;

// Does nothing until it is given to Component::StartRoutine or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // An awaited routine that ends without waiting resumes its caller in the same frame. What it throws reaches the
  // caller.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// A started routine. It may be empty, and may outlive the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  // From inside the routine, it takes effect at the next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run;
};

inline std::suspend_always NextFrame() { return {}; }
// Both take at least one frame.
Routine WaitSeconds(float seconds);
Routine WaitRealSeconds(float seconds);
Routine WaitForCondition(std::function<bool()> condition, bool wanted);

// g++ 12 destroys the captures of a lambda twice when it is written inside a co_await expression.
template <class Condition>
concept SafeToAwait = std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>;

// Both test at once, and then in every frame. A routine's locals last while it waits, so capture them with [&].
template <class Condition>
Routine WaitUntil(Condition&& condition) {
  static_assert(SafeToAwait<Condition>, "capture with [&], or give the lambda a name first");
  return WaitForCondition(condition, true);
}
template <class Condition>
Routine WaitWhile(Condition&& condition) {
  static_assert(SafeToAwait<Condition>, "capture with [&], or give the lambda a name first");
  return WaitForCondition(condition, false);
}

// Something that the engine tells when it comes, so that the routines that wait for it need not wait for the next frame
// to see it. `co_await wakeup` waits for the next frame, or for Wake if that comes first, even within a frame in which
// the routine has already gone on. Test for what it tells before waiting for it.
class Wakeup {
 public:
  // Every routine that waits for it goes on now, inside this call.
  void Wake();

  auto operator co_await() { return Sleep{*this}; }

 private:
  struct Sleep {
    Wakeup& wakeup;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame caller);
    void await_resume() const noexcept {}
  };
  struct Sleeper {
    std::weak_ptr<RoutineRun> run;
    std::uint64_t resumes;  // Of the run when it began to wait: it has gone on since where this has grown.
  };

  std::vector<Sleeper> sleepers;
};

// Until it has ended, been stopped or been killed.
Routine operator co_await(RoutineHandle handle);
Routine operator co_await(Tween tween);

}  // namespace Vantle
