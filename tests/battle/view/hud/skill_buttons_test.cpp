/*
 * Flicks, taps and holds the skill buttons in the footer and checks which handlers fire. The
 * fixture shows the small battle and lets each handler add a name to one list, so a test compares
 * that list with what should have fired. Gauges start without enough charge and are filled on
 * request, because a skill that is not ready must not fire. The last test adds the input manager,
 * which limits the buttons to what a tutorial forces.
 */
#include "battle/flow/support/sortie.h"
#include "battle/view/hud/hud_stage.h"
#include "battle/view/input/in_game_input_manager.h"
#include "domain/equipment/equipment_information.h"
#include "domain/player/player.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"

namespace Vantle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillButtons : public HudStage {
 protected:
  // The sign gives the direction on a screen whose y grows upwards: up fires the player's own
  // skill, down the equipment's.
  static constexpr float Up = 90;
  static constexpr float Down = -70;

  SkillButtons() {
    ShowSmallBattle();
    // The battle has to be shown first, since that is what initializes the footer and gives its
    // buttons their members.
    player = footer->GetPlayerButton();
    footer->OnFlickPlayerActiveSkillHandler = [this] { fired.emplace_back("player"); };
    footer->OnFlickPlayerEquipmentSkillHandler = [this] { fired.emplace_back("equipment"); };
    footer->OnFlickMemberHandler = [this](int id) { fired.push_back("member " + std::to_string(id)); };
  }

  void FillGauges() const {
    player->SetActiveSkillValue(1, false);
    player->SetEquipmentSkillValue(1, false);
    // Buttons without a member are filled as well, which lets a test check that an empty slot
    // stays silent even with a full gauge.
    for (const auto& button : footer->GetMemberButtons()) button->SetActiveSkillValue(1, false);
  }

  static void Flick(const Ref<ActivateSkillButton>& button, float travel) {
    const Vec2 centre = button->GetNode()->WorldPosition().XY();
    Input::PointerDown(centre);
    // No move is sent in between; the release point alone carries the travel.
    Input::PointerUp(centre + Vec2(0, travel));
    // The icon needs this time to return, and until then the button takes no new input.
    RunSeconds(0.3f);
  }

  // What fires when every flick is tried.
  std::vector<std::string> FlickAll() {
    fired.clear();
    Flick(player, Up);
    Flick(player, Down);
    // In the small battle these slots hold members 2 and 0.
    for (const int slot : {1, 4}) Flick(footer->GetMemberButtonByIndex(slot), Up);
    return fired;
  }

  Ref<PlayerActiveSkillButton> player;
  std::vector<std::string> fired;
};

TEST_F(SkillButtons, AFlickFiresOnceAndOnlyASkillThatIsReadyAndNotQueued) {
  EXPECT_THAT(FlickAll(), IsEmpty());
  FillGauges();
  EXPECT_THAT(FlickAll(), ElementsAre("player", "equipment", "member 2", "member 0"));
  // A queued member skill silences the member buttons but leaves the player's two skills free. The
  // gauges are still full, as the handlers here merely note the call.
  screen->Reserved = ReserveActiveSkillData::Type::Member;
  EXPECT_THAT(FlickAll(), ElementsAre("player", "equipment"));
}

TEST_F(SkillButtons, TellsClicksLongPressesAndDragsApart) {
  player->OnClickHandler = [this] { fired.emplace_back("click"); };
  player->OnLongPressHandler = [this] { fired.emplace_back("long"); };
  player->OnLongPressEndHandler = [this] { fired.emplace_back("long end"); };
  const Vec2 centre = player->GetNode()->WorldPosition().XY();
  // The limit lies between the two times: 1.4 s still ends as a click, 1.5 s as a long press with
  // its end.
  for (const float seconds : {1.4f, 1.5f}) {
    Input::PointerDown(centre);
    RunSeconds(seconds);
    Input::PointerUp(centre);
    Input::Tap(centre);  // Too soon: the icon is still on its way back.
    RunSeconds(0.3f);
  }
  Input::PointerDown(centre);
  // The pointer moves away and returns before the release, so neither a click nor a flick may be
  // noted, and the list ends with the long press.
  Input::PointerMove(centre + Vec2(0, 30));
  Input::PointerUp(centre);
  EXPECT_THAT(fired, ElementsAre("click", "long", "long end"));
}

TEST_F(SkillButtons, TheSupportMemberTakesTheLastSlotOfASmallTeam) {
  const CurrentBattle battle(TestSession().Battle);
  InGameStartPayload payload(battle);
  // Two members are left for five slots, the support member being last in the list.
  payload.Members = {battle.Team->Members[2], battle.Team->SupportMember};
  footer->SetParamater(payload);
  std::vector<int> ids;
  for (const auto& button : footer->GetMemberButtons()) ids.push_back(button->UserCharacterId);
  // The first member stays in the first slot, the support member goes to the fifth, and -1 marks
  // the empty ones.
  EXPECT_THAT(ids, ElementsAre(3, -1, -1, -1, 0));
  FillGauges();
  // Slot 1 is empty now, so of the two member flicks just the one on slot 4 fires.
  EXPECT_THAT(FlickAll(), ElementsAre("player", "equipment", "member 0"));
  std::vector<bool> ready;
  for (const auto& button : footer->GetMemberButtons()) ready.push_back(button->GetNode()->Find("Ready")->IsActive());
  EXPECT_THAT(ready, ElementsAre(true, false, false, false, true));
}

TEST_F(SkillButtons, TheTurnBonusBetweenWavesLeavesTheEquipmentGaugeAlone) {
  const CurrentBattle battle(TestSession().Battle);
  battle.Player->Equipment = std::make_shared<EquipmentInformation>();
  battle.Player->EquipmentSkillPower = {10, 10};
  battle.Player->ActiveSkillPower.Value = battle.Player->ActiveSkillPower.Max;
  // Both powers are full in the battle's data, but with false the footer takes over the active
  // skill alone.
  footer->RefreshSkillGauges(false);
  RunSeconds(1);
  EXPECT_TRUE(player->IsActiveSkillMax());
  EXPECT_FALSE(player->IsEquipmentSkillMax());
  footer->RefreshSkillGauges();  // After a continue the equipment's gauge is refreshed too.
  RunSeconds(1);
  EXPECT_TRUE(player->IsEquipmentSkillMax());
}

TEST_F(SkillButtons, WhatTheTutorialForcesOutlastsTheInputSets) {
  FillGauges();
  const auto inputs = InGameInputManager::Instance();
  const auto menu = root->Find("MenuButton")->GetComponent<Button>();
  const auto blocks = Find<BlockInputBoard>();

  // Index 0 is the player's skill and 1 the equipment's. Member slots follow from 2, so index 3 is
  // slot 1, which holds member 2.
  for (const auto& [index, skill] : {std::pair{0, "player"}, {1, "equipment"}, {3, "member 2"}}) {
    inputs->ForceSkill(index);
    // Enabling all inputs would normally free each button, the menu and the blocks; the forced
    // skill has to hold against it.
    inputs->SetEnableAll(true);
    EXPECT_THAT(FlickAll(), ElementsAre(skill));
    EXPECT_TRUE(menu->Disabled());
    EXPECT_FALSE(blocks->IsActive());
  }

  inputs->ClearForceSkill();
  inputs->ForceMove();
  inputs->SetEnableAll(true);
  // With a move forced it is the other way round: the blocks are open and no skill fires, though
  // the gauges are full.
  EXPECT_THAT(FlickAll(), IsEmpty());
  EXPECT_TRUE(blocks->IsActive());

  inputs->ClearForceMove();
  inputs->SetEnableAll(true);
  EXPECT_FALSE(menu->Disabled());
  // Nothing is forced any more, yet the menu stays closed while the player's registration is
  // unfinished. The flag is read when the inputs are set, hence the second SetEnableAll.
  PlayerRepository::LoggedInPlayer().RegistrationEndFlag = false;
  inputs->SetEnableAll(true);
  EXPECT_TRUE(menu->Disabled());
}

}  // namespace
}  // namespace Vantle
