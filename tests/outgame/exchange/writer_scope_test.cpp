// The stores change only in a writer's scope: every place that opens one lets a change through, and a change made in a
// frame's callback or in a reply's show, wherever that show is reached from, is refused before the store changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/store_changes.h"
#include "battle/rules/battle_phase.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "domain/shared/record_repository.h"
#include "engine/scene/stage.h"
#include "net/errors/error_ui.h"
#include "net/requests/server_request.h"
#include "net/support/test_reply.h"
#include "support/log_expectations.h"
#include "tutorial/tutorial_dummy_data_create_service.h"

namespace Vantle {
namespace {

struct Marker {
  int id = 0;
};
using Markers = TableRepository<Marker, &Marker::id>;

void Mark() { Markers().Set(std::make_shared<Marker>(Marker{.id = Markers().Count() + 1})); }

// Runs `body` as the frame loop runs a page's callback.
void InAFrame(std::function<void()> body) {
  Stage::Host()->DelayReal(0.0f, {Stage::Host(), std::move(body)});
  Stage::Step(0.1f);
}

void ReplyWith(Handler<> takeIn, Handler<> show) {
  const auto reply = std::make_shared<TestReply>();
  reply->OnSuccess(std::move(takeIn), std::move(show));
  reply->Arrive();
}

struct Place {
  const char* name;
  // Makes the change `write` where the row says.
  std::function<void(const std::function<void()>& write)> reach;
  bool refused;

  friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

const Place Places[] = {
    {"OutsideTheFrameLoop", [](const auto& write) { write(); }, false},
    {"AFramesCallback", [](const auto& write) { InAFrame(write); }, true},
    {"AReplysShow", [](const auto& write) { ReplyWith(NothingToTakeIn, write); }, true},
    {"AReplysShowInAFrame", [](const auto& write) { InAFrame([&] { ReplyWith(NothingToTakeIn, write); }); }, true},
    {"AReplysShowInsideAWritersScope",
     [](const auto& write) {
       const StoreChanges::Writer writer(StoreChanges::Writer::LoginSetUp);
       ReplyWith(NothingToTakeIn, write);
     },
     true},
    {"AReplysTakeInInAFrame", [](const auto& write) { InAFrame([&] { ReplyWith(write, {}); }); }, false},
    {"ABattlePhaseInAFrame",
     [](const auto& write) {
       InAFrame([&] {
         Battle battle;
         BattlePhase::Run(battle, write);
       });
     },
     false},
    {"AWritersScopeInAFrame",
     [](const auto& write) {
       InAFrame([&] {
         const StoreChanges::Writer writer(StoreChanges::Writer::TakeIn);
         write();
       });
     },
     false},
    {"AClosedScopeInsideAWriter",
     [](const auto& write) {
       const StoreChanges::Writer writer(StoreChanges::Writer::TakeIn);
       const StoreChanges::Closed closed;
       write();
     },
     true},
};

class WriterScope : public testing::TestWithParam<Place> {
 protected:
  WriterScope() { ErrorUi::Install(std::make_shared<ErrorUi>()); }  // What a show that threw opens.
};

TEST_P(WriterScope, LetsAChangeThroughOnlyInsideAWriter) {
  const Place& place = GetParam();
  if (place.refused) ExpectLoggedError("outside a writer's scope");
  const uint64_t refusedBefore = StoreChanges::Refused();
  RunLogged([&] { place.reach(Mark); });
  EXPECT_EQ(Markers().Count(), place.refused ? 0 : 1);
  EXPECT_EQ(StoreChanges::Refused() - refusedBefore, place.refused ? 1u : 0u);
  EXPECT_FALSE(StoreChanges::IsClosed());  // Every scope closed behind itself, thrown through or not.
}

INSTANTIATE_TEST_SUITE_P(Places, WriterScope, testing::ValuesIn(Places),
                         [](const auto& place) { return std::string(place.param.name); });

// The home page makes the tutorial's stand-in data as it shows: that opens a scope of its own, so the stores are
// filled from the held start and nothing is refused.
TEST(WriterScopes, TheTutorialsStandInDataIsMadeFromAFramesCallback) {
  const uint64_t refusedBefore = StoreChanges::Refused();
  const uint64_t changesBefore = StoreChanges::Count();
  InAFrame([] { TutorialDummyDataCreateService().Create(3); });
  EXPECT_GT(StoreChanges::Count(), changesBefore);
  EXPECT_EQ(StoreChanges::Refused(), refusedBefore);
}

// What the tutorial's start brings is held only by its take-in: a page that holds it itself is refused.
TEST(WriterScopes, TheTutorialsStartReplyIsHeldOnlyInATakeIn) {
  ExpectLoggedError("outside a writer's scope");
  const auto reply = std::make_shared<SaveTutorialStartResponseDto>();
  InAFrame([&] { SaveTutorialStartResponseRepository().Set(reply); });
  EXPECT_NE(SaveTutorialStartResponseRepository().Get(), reply);
  InAFrame([&] { ReplyWith([&] { SaveTutorialStartResponseRepository().Set(reply); }, {}); });
  EXPECT_EQ(SaveTutorialStartResponseRepository().Get(), reply);
}

}  // namespace
}  // namespace Vantle
