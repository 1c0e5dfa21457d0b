/*
 * Checks the home page and what opens from it, with real layouts and scenes built in memory and
 * time moved on by stepping frames. The tests fill the repositories first, act through the same
 * clicks and calls the page uses, and then read labels, alpha and active flags back from the node
 * tree. The profile tests go one step further: the popup sends its request to a scripted server,
 * and the body received there is compared with what was typed or chosen. Choosing a support member
 * passes through shared state, a flag on the popup and the character detail service, so the order
 * of those calls matters.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/codec/json.h"
#include "core/enums/shared_enums.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/master/resource_records.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/friend/friend_information.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/member/member_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/draw/sprite.h"
#include "engine/layout/layouts.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "net/support/network_fixture.h"
#include "outgame/home/home_character.h"
#include "outgame/home/home_character_message.h"
#include "outgame/home/menu_screen.h"
#include "outgame/home/un_lock_notice.h"
#include "outgame/home/user_profile_popup.h"
#include "services/member/character_detail_services.h"
#include "support/log_expectations.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/character_stand_image.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

// Gives a local May time as Unix seconds, so the cases below can be read as a day and a clock
// time.
std::int64_t InMay(int day, int hour, int minute) {
  return DateTime::FromLocal(2025, 5, day, hour, minute).UnixSeconds();
}

// The first argument is the last greeting, the second is now, and 0 means there was none. The day
// turns at 04:00 local time, not at midnight: 05:00 on the 1st and 03:30 on the 2nd fall in one
// day, while 03:59 and 04:00 on the 2nd are a minute apart and fall in two.
TEST(HomeCharacterMessage, TheDayBeginsAtFour) {
  const auto isFirst = &HomeCharacterMessage::IsFirstGreetingOfDay;
  EXPECT_TRUE(isFirst(0, InMay(2, 12, 0)));
  EXPECT_FALSE(isFirst(InMay(1, 5, 0), InMay(2, 3, 30)));
  EXPECT_TRUE(isFirst(InMay(1, 5, 0), InMay(2, 4, 0)));
  EXPECT_TRUE(isFirst(InMay(2, 3, 59), InMay(2, 4, 0)));
  EXPECT_FALSE(isFirst(InMay(2, 4, 0), InMay(2, 23, 0)));
}

// Follows one balloon through its life. The text is still being played after 0.1 s, so the first
// tap only completes it; a tap on a finished message starts the next one. That one is complete and
// opaque after 1.5 s, and 3 s later the balloon has faded out by itself.
TEST(HomeCharacterMessage, ATapCompletesTheGreetingAndTheNextBringsAnOrdinaryOne) {
  AddTestCharacter(1);
  for (const int category : {1, 2}) {
    MasterMessageDto message;
    // One message for each category leaves a single possible text: category 1 is the greeting,
    // category 2 the ordinary message.
    message.id = message.messageCategoryId = category;
    message.characterId = 1;
    message.comment = category == 1 ? "おはようございます" : "こんにちは";
    MasterMessageRepository().Add(message);
  }
  const auto root = Layouts::Build("<HomeMember/>");
  const auto member = root->GetComponent<HomeCharacter>();
  const auto balloon = root->GetComponentInChildren<HomeCharacterMessage>();
  const auto text = root->Find("messageText")->GetComponent<Label>();

  balloon->Set(1);
  member->PlayMessage();
  RunSeconds(0.1f);
  EXPECT_FALSE(balloon->IsMessagePlayEnd());
  member->OnCharacterImageClick();
  EXPECT_TRUE(balloon->IsMessagePlayEnd());
  EXPECT_EQ(text->Text, "おはようございます");

  member->OnCharacterImageClick();
  RunSeconds(1.5f);
  EXPECT_EQ(text->Text, "こんにちは");
  EXPECT_EQ(balloon->GetComponent<CanvasGroup>()->Alpha, 1);
  RunSeconds(3);
  EXPECT_EQ(balloon->GetComponent<CanvasGroup>()->Alpha, 0);
}

// The test character has no stand picture to load, so SetCharacter must clear the sprite itself.
// If it only skipped the load, the box set below would stay on screen under the new member's name.
TEST(HomeCharacter, AMemberWithoutAStandPictureShowsNoOtherMembersPicture) {
  AddTestCharacter(1);
  const auto root = Layouts::Build("<HomeMember/>");
  const auto picture = root->GetComponentInChildren<CharacterStandImage>()->GetImage();
  picture->Sprite = Sprite::Box();  // The member shown before.
  root->GetComponent<HomeCharacter>()->SetCharacter(1);
  EXPECT_EQ(picture->Sprite, nullptr);
}

// Function 11 has the lowest level but status 2, and it is never announced. Function 8 is passed
// over until the player has the Sniper characteristic at rank 9. The last check shows that the
// order goes by LevelNumber and not by id: 8 at level 2 then comes before 1 at level 5.
TEST(UnLockNotice, AnnouncesTheLowestFunctionThatThePlayerCanUse) {
  const auto open = [](int functionId, int level, int status) {
    auto function = std::make_shared<FunctionLockInformation>();
    function->FunctionId = functionId;
    function->LevelNumber = level;
    function->Status = status;
    function->NoticeText = std::to_string(functionId);
    FunctionLockInformationRepository().Set(function);
  };
  const auto notice = Layouts::Build("<UnLockNotice/>")->GetComponent<UnLockNotice>();
  // Shows the notice afresh on each call, and reads a notice that stayed hidden as an empty text.
  const auto announced = [&] {
    notice->Show();
    return notice->IsActive() ? notice->GetNode()->GetComponentInChildren<Label>()->Text : "";
  };

  open(11, 1, 2);
  open(8, 2, 1);
  EXPECT_EQ(announced(), "");
  open(3, 10, 1);
  open(1, 5, 1);
  EXPECT_EQ(announced(), "1");

  auto sniper = std::make_shared<PlayerCharacteristic>();
  sniper->Type = CharacteristicType::Sniper;
  sniper->Rank = 9;
  PlayerCharacteristicRepository().Set(sniper);
  EXPECT_EQ(announced(), "8");
}

// The menu's fade out must not hide the menu once it is shown again: the footer's button can do both within 0.2 s.
TEST(Menu, ShowingAgainStopsTheFadeOut) {
  LogInTestPlayer();
  PlaceMainScene();
  const auto root = Scenes::LoadNow("MenuScene");
  RunFrames(2);
  const auto screen = root->GetComponentInChildren<MenuScreen>();
  const auto window = root->GetComponentInChildren<MenuWindow>()->GetNode();
  screen->Hide();
  // 0.1 s lands in the middle of the fade, and the 0.5 s after Show runs past the point where it
  // would have ended, so a fade still running would have hidden the window by then.
  RunSeconds(0.1f);
  screen->Show();
  RunSeconds(0.5f);
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(window->GetComponent<CanvasGroup>()->Alpha, 1);
}

// A request answered on the friends page leaves the menu with one fewer, on its own badge and on the footer's.
TEST(Menu, ShowsTheFriendRequestsThatAreLeft) {
  LogInTestPlayer();
  PlaceMainScene();
  const FriendRequestInformationRepository requests;
  for (const int userId : {7, 8}) {
    auto request = std::make_shared<FriendRequestInformation>();
    request->UserId = userId;
    requests.Set(request);
  }
  const auto root = Scenes::LoadNow("MenuScene");
  RunFrames(2);
  // Looks at the badge's active flag before its text, because a hidden badge may still hold its
  // last number. At zero requests the badge has to disappear, not show 0.
  const auto footerCount = [] {
    // The badge is the button's last part: a picture that holds the number.
    const auto number = Stage::Root().Find("MenuButton")->GetComponentsInChildren<Label>().back();
    return number->GetNode()->Parent()->IsActive() ? number->Text : std::string("none");
  };
  requests.Remove(7);
  root->GetComponentInChildren<MenuScreen>()->Show();
  RunFrames(2);
  EXPECT_EQ(footerCount(), "1");
  requests.Remove(8);
  root->GetComponentInChildren<MenuScreen>()->Show();
  RunFrames(2);
  EXPECT_EQ(footerCount(), "none");
}

// The three members 4, 5 and 6 are all character 1, so only the user character id tells them
// apart. Member 4 is the stored support member when a test begins.
class Profile : public NetworkTest {
 protected:
  Profile() {
    AllowLoggedError("アセットバンドルが存在しません");  // The test character has no icon.
    PlaceMainScene();
    AddTestCharacter(1);
    for (const int id : {4, 5, 6}) {
      MemberInformationRepository().Set(
          MemberInformationFactory().Create(1, 1, 1, 0, 0, id, player.Id, 0, false, false));
    }
    player.Name = "あおい";
    player.Comment = "よろしく";
    player.Sex = 1;
    player.SupportUserCharacterId = 4;
    page = Layouts::Build(R"(<group><text component="PlayerName" bind="playerName"/><UserProfilePopup/></group>)");
    RunFrames(2);
    popup = UserProfilePopup::GetInstance();
    UserProfilePopup::Open();
  }

  // Chooses a member as the detail page does: the flag goes up before Reload, which then takes the
  // current detail character as the choice. It counts for one Reload, so a later Reload without it
  // is mere browsing.
  void Choose(int userCharacterId) {
    *UserProfilePopup::supportFlag = true;
    SetDetailCharacterService().Set(userCharacterId);
    popup->Reload();
  }

  void Type(const char* field, const char* text) { page->Find(field)->GetComponent<TextField>()->SetText(text); }

  // Returns the newest request as the server got it. The exchange has to finish first, or there
  // might be nothing received to read.
  SaveProfileRequestDto Decide() {
    popup->OnDecisionButtonClick();
    FinishExchanges();
    return FromJson<SaveProfileRequestDto>(server.Received().back().Body);
  }

  // Initialised before the constructor's body runs, which already needs the player's id for the
  // members it creates.
  Player& player = LogInTestPlayer();
  Ref<Node> page;
  Ref<UserProfilePopup> popup;
};

// An empty name is sent as the stored one, and a support member of 0 means no change, so 4 stays.
// Choice1 is sent as sex 2, one above the number in its name.
TEST_F(Profile, AnEmptyFieldAndAnUnchosenSupportKeepWhatIsStored) {
  Type("NameField", "");
  Type("CommentField", "またね");
  page->Find("Choice1")->GetComponent<RadioButton>()->OnClick();
  const auto sent = Decide();
  EXPECT_EQ(sent.name, "あおい");
  EXPECT_EQ(sent.comment, "またね");
  EXPECT_EQ(sent.sex, 2);
  EXPECT_EQ(sent.userCharacterId, 0);
  EXPECT_EQ(player.SupportUserCharacterId, 4);
}

TEST_F(Profile, SavesTheChosenMemberAndNotOneThatWasOnlyLookedAt) {
  Choose(5);
  SetDetailCharacterService().Set(6);
  popup->Reload();
  EXPECT_EQ(Decide().userCharacterId, 5);

  // Cancelling drops the choice of 6: the reopened popup sends 0, and the 5 saved above remains.
  UserProfilePopup::Open();
  Choose(6);
  popup->OnCancelButtonClick();
  UserProfilePopup::Open();
  EXPECT_EQ(Decide().userCharacterId, 0);
  EXPECT_EQ(player.SupportUserCharacterId, 5);
}

// A long press shows the member on the icon, never one that was only looked at; without any support member it does
// nothing, and the icon shows the player's own character.
TEST_F(Profile, ALongPressOpensTheMemberOnTheIcon) {
  // The long press hands its member to the detail service, so that is where the result is read.
  // Each case first puts 6 there: a 4 or 5 afterwards proves that the press replaced it, and a 6
  // in the last case that it did nothing.
  const auto subject = [] { return GetCharacterDetailService().Get()->MemberInformation->UserCharacterId; };
  SetDetailCharacterService().Set(6);
  popup->OnCharacterLongPress();
  EXPECT_EQ(subject(), 4);

  Choose(5);
  SetDetailCharacterService().Set(6);
  popup->OnCharacterLongPress();
  EXPECT_EQ(subject(), 5);
  popup->OnCancelButtonClick();

  player.SupportUserCharacterId = 0;
  UserProfilePopup::Open();
  SetDetailCharacterService().Set(6);
  popup->OnCharacterLongPress();
  EXPECT_EQ(subject(), 6);
}

}  // namespace

}  // namespace Vantle
