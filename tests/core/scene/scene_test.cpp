/*
 * Exercises the scene helpers: finding a live component, running jobs on worker threads with
 * completions on the main thread, and searching the node tree. Jobs run on their own, but a
 * completion waits in a queue until Stage::Step, so the tests first wait for the workers and then
 * step a frame before they look for completions.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "core/scene/scene_object_extensions.h"
#include "core/scene/thread_manager.h"

namespace Vantle {
namespace {

// Returns once no job is running; completions may still be queued then.
void WaitForWorkers() {
  while (ThreadManager::IsBusy()) std::this_thread::yield();
}

Ref<ThreadManager> PlaceThreadManager() { return Node::Create("Threads")->AddComponent<ThreadManager>(); }

TEST(MonoSingletonBase, FindsALiveComponentAndCreatesNone) {
  EXPECT_FALSE(ThreadManager::GetInstance());
  const auto first = PlaceThreadManager();
  const auto second = PlaceThreadManager();
  EXPECT_EQ(ThreadManager::GetInstance(), first);
  first->GetNode()->DestroyNow();
  EXPECT_EQ(ThreadManager::GetInstance(), second);
}

TEST(ThreadManager, CompletesOnTheMainThreadUnlessTheJobThrew) {
  const auto threads = PlaceThreadManager();
  std::thread::id worker;
  std::vector<std::thread::id> completions;
  const auto complete = [&] { completions.push_back(std::this_thread::get_id()); };
  // The throwing job gets the same completion as the good one, so the single entry expected below
  // shows that the failed job's was dropped.
  threads->Run([] { throw std::runtime_error("lost"); }, complete);
  threads->Run([&] { worker = std::this_thread::get_id(); }, complete);
  WaitForWorkers();
  EXPECT_TRUE(completions.empty());

  Stage::Step(0.1f);
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(completions, std::vector{std::this_thread::get_id()});
}

TEST(ThreadManager, ACompletionQueuedByAnotherWaitsForTheNextFrame) {
  const auto threads = PlaceThreadManager();
  std::string order;
  threads->RunOnMainThread([&] {
    order += 'a';
    // Queued while the first frame's queue is being worked off, so it runs after b and one frame
    // later.
    threads->RunOnMainThread([&] { order += 'c'; });
  });
  threads->RunOnMainThread([&] { order += 'b'; });
  Stage::Step(0.1f);
  EXPECT_EQ(order, "ab");
  Stage::Step(0.1f);
  EXPECT_EQ(order, "abc");
}

TEST(ThreadManager, ANinthJobWaitsForOneOfEightToEnd) {
  const auto threads = PlaceThreadManager();
  std::latch release(1);
  std::atomic<int> ended = 0;
  for (int i = 0; i < 8; ++i) {
    threads->RunAsync([&] {
      release.wait();
      ++ended;
    });
  }
  // The ninth RunAsync blocks the main thread, so the release has to come from another thread that
  // is started before that call; otherwise the eight jobs would wait for ever.
  const std::jthread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release.count_down();
  });
  threads->RunAsync([] {});
  EXPECT_GE(ended, 1);
  // The jobs hold references to the locals of this test, so they must end before it returns.
  WaitForWorkers();
}

TEST(SceneObjectExtensions, SearchesDepthFirstFromTheRootItself) {
  const auto root = Node::Create("star");
  const auto hidden = Node::Create("group", root);
  const auto deep = Node::Create("star2", hidden);
  const auto shallow = Node::Create("star2", root);
  hidden->SetActive(false);

  EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(root, "star"), root);
  // The search descends into the inactive group before it tries the next sibling, so deep is found
  // before shallow. With false, the group's subtree is passed over; the list search also matches a
  // part of a name.
  EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(root, "star2", true), deep);
  EXPECT_EQ(SceneObjectExtensions::FindChildlenRecursive(root, "tar", false), (std::vector{root, shallow}));
}

}  // namespace
}  // namespace Vantle
