// The commands that enter a battle without the mission pages, and see it through as a whole.
#include "base/codec/json.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/resources/mission_resource_services.h"
#include "battle/flow/start/in_game_start_service.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/status/in_game_configuration.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "core/random/math_util.h"
#include "domain/organization/organization_information.h"
#include "domain/tutorial/tutorial_state.h"
#include "engine/scene/stage.h"
#include "net/requests/mission_requests.h"
#include "pilot/battle_agreement.h"
#include "pilot/pilot.h"
#include "services/mission/get_event_mission_list_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"

namespace Vantle::Piloting {
namespace {

using BattlePhase = BattleConductor::Status;

constexpr int FirstAreaScriptId = 100;
constexpr float LongestBattleSeconds = 3600;
constexpr float FlickLength = 100;

void RunLine(Pilot& pilot, const char* name, std::vector<Word> words = {}) {
  pilot.Run({.Name = name, .Words = std::move(words), .Folder = {}, .Place = {}});
}

std::shared_ptr<MissionAreaInformation> FindOpenArea(Pilot& pilot, int areaId) {
  if (auto area = MissionAreaInformationRepository().Find(areaId)) return area;
  std::make_shared<GetEventMissionListService>()->Get();
  Require(pilot.WaitUntil([&] { return MissionAreaInformationRepository().FindEventArea(areaId) != nullptr; }),
          "that area is not open");
  return MissionAreaInformationRepository().FindEventArea(areaId);
}

void SelectFirstSupportPlayer(Pilot& pilot, int areaId) {
  const auto request = std::make_shared<SupportUserListRequest>();
  request->Send(areaId);
  Require(pilot.WaitUntil([&] { return request->ResponseDto != nullptr; }), "no support players came");
  const auto& supporters = request->ResponseDto->helpUserInformationDtoList;
  Require(!supporters.empty(), "the server lists no support player for that area");
  SupportPlayerInformationRepository().SetSelectSupportPlayer(
      SupportPlayerInformationFactory().Create(1, supporters[0]));
}

Ref<InGameScreen> AwaitBattleScreen(Pilot& pilot) {
  RunLine(pilot, "scene", {{"InGameScene"}});
  return Stage::FindFirst<InGameScreen>();
}

// All that a resumed battle must have as it was at the wave's start.
std::string DescribeWave() {
  const CurrentBattle battle(Deref(BattleOnStage(), "the battle"));
  const auto header = Stage::FindFirst<InGameHeader>();
  std::string text = Format("wave {0}, turn {1}, {2} hit points, {3} gold, items", battle.Status->WaveNumber(),
                            battle.Status->TurnCount, battle.Player->Hitpoint.Value, header->GetMoneyAmount());
  for (int rarity = 0; rarity < 3; ++rarity) text += Format(" {0}", header->GetItemAmount(rarity));
  for (const CharacterPtr& character : battle.Field->Characters) {
    text += Format(", {0} at {1}", character->Hitpoint.Value, ToJson(character->Position));
  }
  text += ", blocks ";
  for (const BlockPtr& block : battle.Board->Blocks) text += Format("{0}", static_cast<int>(block->Attribute));
  return text;
}

std::string& RememberedWave() {
  static std::string description;
  return description;
}

}  // namespace

// sortie AREA [stories]
PILOT_COMMAND(Sortie, "sortie") {
  const auto area = FindOpenArea(pilot, static_cast<int>(command.Number(0)));
  const bool showsStories = command.Words.size() > 1;
  SelectFirstSupportPlayer(pilot, area->AreaId);
  SelectMissionInformationRepository().SetSelectMission(MissionInformationRepository().Find(area->MissionId));
  MissionAreaInformationRepository().SetSelectArea(area);
  OrganizationInformationRepository().SetSelect(OrganizationInformationRepository().Find(1));
  InGameConfigurationRepository().Configuration()->SetSkipStory(!showsStories);
  if (!showsStories) TutorialState().SetKeyValue(FirstAreaScriptId, 1);

  ScreenTransition::Instance()->Show();
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();
  SubSceneManager::Instance()->UnloadAllScene();
  InGameSuspendData::Delete();  // Of a battle that the script has walked away from.
  pilot.Step();
  const auto download = std::make_shared<LoadMissionResourceService>();
  download->OnCompleteHander = [seed = pilot.Settings.Seed] {
    MathUtil::Seed(seed);  // So that the battle does not depend on what the pages before it have drawn.
    ChangeInGameSceneService().Execute();
  };
  download->Load();
  AwaitBattleScreen(pilot);
}

// Keeps auto-play on, continues after each defeat and joins the emergency wave, until the area is cleared.
PILOT_COMMAND(AutoPlayToClear, "auto-play") {
  const Ref<InGameScreen> screen = AwaitBattleScreen(pilot);
  const auto isCleared = [&] { return screen->GetStatus() == BattlePhase::CompleteMission; };
  while (!isCleared()) {
    RunLine(pilot, "maybe", {{"はい", true}});
    if (screen->GetStatus() == BattlePhase::PlayerInputWait) RunLine(pilot, "tap", {{"AutoButton"}});
    Require(pilot.WaitUntil([&] { return !screen->IsAutoPlaying() || isCleared(); }, LongestBattleSeconds),
            "the battle has no end");
    pilot.Wait(0.5f);
  }
}

// Drags routes until the player's first turn in that wave.
PILOT_COMMAND(FightToWave, "wave") {
  for (RunLine(pilot, "turn");
       CurrentBattle(Deref(BattleOnStage(), "the battle")).Status->WaveNumber() < static_cast<int>(command.Number(0));
       RunLine(pilot, "turn")) {
    RunLine(pilot, "fight");
  }
}

// Flicks every skill that is ready, one straight after the other. Fails if there is none.
PILOT_COMMAND(FlickSkills, "skills") {
  RunLine(pilot, "turn");
  const auto footer = Stage::FindFirst<InGameFooter>();
  const auto flickIfReady = [&](const ActivateSkillButton& button) {
    const Vec3 knob = button.GaugePosition();
    if (button.IsActiveSkillMax()) pilot.Drag({{knob.x, knob.y}, {knob.x, knob.y + FlickLength}});
  };
  flickIfReady(*footer->GetPlayerButton());
  for (const auto& button : footer->GetMemberButtons()) flickIfReady(*button);
  Require(Stage::FindFirst<InGameScreen>()->IsInActiveSkill(), "no skill is being played");
}

// Sets the player's hit points, to bring on a defeat: a command of the battle like the player's, which its record
// keeps.
PILOT_COMMAND(SetHitpoints, "hitpoints") {
  Issue(Deref(SessionOnStage(), "the battle"), Vantle::SetHitpoints{.Hitpoints = static_cast<int>(command.Number(0))});
  Stage::FindFirst<HitpointGauges>()->MatchRules();
}

PILOT_COMMAND(RememberWave, "remember-wave") { RememberedWave() = DescribeWave(); }

PILOT_COMMAND(ExpectSameWave, "same-wave") {
  Require(DescribeWave() == RememberedWave(), Format("it was {0}\n  and is {1}", RememberedWave(), DescribeWave()));
}

}  // namespace Vantle::Piloting
