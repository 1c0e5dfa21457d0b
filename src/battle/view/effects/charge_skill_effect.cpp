/*
 * Shows a charge skill's burst with copies of one template, placed under the character board's
 * node. Play chooses between a single copy, removed after a fixed time, and rings that are built
 * hidden and then switched on one after another by a routine. Both ways end in Complete, which
 * calls OnCompleteHandler, so the handler must be set before Play.
 */
#include "battle/view/effects/charge_skill_effect.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "battle/view/field/character_board_view.h"
#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"
#include "engine/layout/template.h"

namespace Vantle {
namespace {

constexpr float SingleBurstTime = 1;
constexpr float TimeBetweenRings = 0.3f;
constexpr int OutermostRing = 8;

}  // namespace

VANTLE_COMPONENT(ChargeSkillEffect)

void ChargeSkillEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(effectTemplate);
  BIND_PEERS(characterBoard);
}

void ChargeSkillEffect::Play(PuzzleBoardPoint center, const std::string& /*templateName*/, ResourceType type,
                             const std::vector<PuzzleBoardPoint>& effectPoints) {
  switch (type) {
    case ResourceType::PlayerCenterEffect: PlaySingle(PuzzleUtility::PointToVector3(center)); break;
    case ResourceType::ScreenCenterEffect: PlaySingle({}); break;
    case ResourceType::RadialEffect: StartRoutine(Spread(CreateRings(center, effectPoints))); break;
    // An unknown type shows nothing but still completes, inside this call, so whoever waits for
    // the handler is not left hanging.
    default:
      Log::Warning("Not Found ResourceType:{0}", type == ResourceType::None ? "None" : ToText(static_cast<int>(type)));
      Complete();
  }
}

Ref<Node> ChargeSkillEffect::CreateInstance(Vec3 position) {
  Ref<Node> instance = effectTemplate->Instantiate(characterBoard->GetNode());
  instance->SetLocalPosition(position);
  return instance;
}

void ChargeSkillEffect::PlaySingle(Vec3 position) {
  // The copy is made while the lambda is built, so it appears now and not when the delay ends.
  Delay(SingleBurstTime, [this, instance = CreateInstance(position)] {
    instance->Destroy();
    Complete();
  });
}

ChargeSkillEffect::Rings ChargeSkillEffect::CreateRings(PuzzleBoardPoint center,
                                                        const std::vector<PuzzleBoardPoint>& effectPoints) {
  Rings rings(1);
  for (const PuzzleBoardPoint point : effectPoints) {
    // The larger of the two offsets makes the rings square: from centre (3,3), the point (5,4)
    // gives max(2,1) = 2.
    const int distance = std::max(std::abs(point.X - center.X), std::abs(point.Y - center.Y));
    if (distance > OutermostRing) continue;
    // Grows to the farthest distance met so far, so a distance without points leaves an empty ring
    // that still takes its time in Spread.
    rings.resize(std::max<std::size_t>(rings.size(), distance + 1));
    rings[distance].push_back(CreateInstance(PuzzleUtility::PointToVector3(point)));
    rings[distance].back()->SetActive(false);
  }
  for (const auto& ring : rings) Log::Info("targetPoints.Count={0}", ring.size());
  return rings;
}

// Takes the rings by value, so the routine keeps its own while it is suspended. Three rings take 3
// × 0.3 seconds plus the last wait, 1.2 in all; an empty point list still has one empty ring and
// completes after 0.6.
Routine ChargeSkillEffect::Spread(Rings rings) {
  for (const auto& ring : rings) {
    for (const auto& instance : ring) instance->SetActive(true);
    co_await WaitSeconds(TimeBetweenRings);
  }
  co_await WaitSeconds(TimeBetweenRings);
  for (const auto& ring : rings) {
    for (const auto& instance : ring) instance->Destroy();
  }
  Complete();
}

}  // namespace Vantle
