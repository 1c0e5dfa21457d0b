#include "base/handler.h"

#include <gtest/gtest.h>

#include "base/static_store.h"

namespace Vantle {
namespace {

struct Widget : Tracked {
  void Count(int amount) { total += amount; }
  void CountTwice(int amount) { total += 2 * amount; }
  int total = 0;
};

struct Service : std::enable_shared_from_this<Service> {
  bool Answer() const { return true; }
};

TEST(Ref, TurnsFalseAndThrowsOnceItsObjectIsGone) {
  auto widget = std::make_unique<Widget>();
  const Ref<Widget> ref = widget.get();
  const Ref<Tracked> asBase = ref;
  EXPECT_TRUE(ref == widget.get());
  widget.reset();
  EXPECT_FALSE(ref || asBase);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->Count(1), InvariantError);
}

TEST(Handler, RemovesByObjectAndMethod) {
  Widget first, second;
  Handler<void(int)> handler{&first, &Widget::Count};
  handler.Add(&first, &Widget::CountTwice);
  handler.Add(Ref(&second), &Widget::Count);
  handler.Remove(&first, &Widget::Count);
  handler(1);
  EXPECT_EQ(first.total, 2);
  EXPECT_EQ(second.total, 1);
}

TEST(Handler, HoldsAComponentWeaklyAndAServiceStrongly) {
  auto widget = std::make_unique<Widget>();
  const Handler<void()> weak{widget.get(), [] { FAIL(); }};
  widget.reset();
  EXPECT_FALSE(weak);
  weak();

  auto service = std::make_shared<Service>();
  const std::weak_ptr<Service> watch = service;
  Handler<bool()> strong{service.get(), &Service::Answer};
  service.reset();
  EXPECT_TRUE(strong.CallOnce());
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(strong());
}

// A service that no shared_ptr owns cannot be held; the handler then stays as it was rather than keep it unguarded.
TEST(Handler, AddsNothingWhenItsOwnerCannotBeHeld) {
  Service unowned;
  Handler<bool()> handler;
  EXPECT_THROW(handler.Add(&unowned, &Service::Answer), std::bad_weak_ptr);
  EXPECT_FALSE(handler);
  EXPECT_FALSE(handler());
}

TEST(Handler, CallsASnapshotEvenIfDestroyedMeanwhile) {
  auto handler = std::make_unique<Handler<>>();
  int calls = 0;
  handler->Add([&] { handler.reset(); });
  handler->Add([&] { ++calls; });
  (*handler)();
  EXPECT_EQ(calls, 1);
}

TEST(StaticStore, StartsAfreshAfterEachReset) {
  static StaticStore<int> counter;
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(++*counter, 1);
    ResetStaticStores();
  }
}

}  // namespace
}  // namespace Vantle
