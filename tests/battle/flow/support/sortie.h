// A logged-in player with a full party, a small set of master rows, and an area-start reply to fill with waves.
#pragma once

#include <memory>

#include "battle/flow/battle_session.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/rules/current_battle.h"
#include "data/wire/endpoints/mission_dto.h"
#include "domain/organization/organization_information.h"
#include "engine/scene/component.h"

namespace Vantle {

// The session that the tests' battles run in, as the battle scene holds one. Reset with the static stores.
BattleSession& TestSession();
// The same, for a service that holds its session.
std::shared_ptr<BattleSession> SharedTestSession();

// Holds TestSession() for the views on its node and under it, as the battle scene holds its session.
class TestSessionHolder final : public Component, public BattleSessionOwner {
 public:
  std::shared_ptr<BattleSession> SharedSession() const override { return SharedTestSession(); }
};

// Fills the out-game stores and selects its mission, area, team and support player.
class Sortie {
 public:
  // Master ids. Enemies of the kinds from Brawler to Giant each have another way of moving and another skill.
  enum EnemyKind { Brawler = 1, Poisoner, Pusher, Trapper, Stunner, Berserker, Giant, Escort = 50 };
  enum GimmickKind { Spikes = 1, Snare, Turret, Tower, WallCannon };
  enum BarricadeKind { Rock = 1, Boulder };
  enum ItemKind { Potion = 1, CBall };

  Sortie();

  // Its enemies are level 1. Every entry added after it belongs to this wave.
  Sortie& Wave(PuzzleBoardPoint playerCell, WaveType type = WaveType::Nomal, int turns = 10);
  Sortie& Enemy(int kind, PuzzleBoardPoint cell);
  Sortie& Gimmick(int kind, PuzzleBoardPoint cell);
  Sortie& Barricade(int kind, PuzzleBoardPoint cell);
  Sortie& Item(int kind, PuzzleBoardPoint cell);
  // Also gives the area its guard condition.
  Sortie& Npc(PuzzleBoardPoint cell);

  // The reply, with the layouts as they stand.
  AreaStartResult FinishReply() const;
  // In TestSession(), or in that session.
  std::shared_ptr<InGameStartPayload> Start() const { return Start(TestSession()); }
  std::shared_ptr<InGameStartPayload> Start(BattleSession& session) const;

  AreaStartResult Reply;
  std::shared_ptr<MissionAreaInformation> Area;
  std::shared_ptr<OrganizationInformation> Team;
  std::shared_ptr<SupportPlayerInformation> Support;

 private:
  std::vector<FieldLayoutInformation> layouts;
};

// Defeats every enemy of the current wave and asks what follows.
WaveAdvanceStatus ClearWave();

}  // namespace Vantle
