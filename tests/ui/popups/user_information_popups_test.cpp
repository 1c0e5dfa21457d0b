/*
 * Opens the user information popup over a main scene and checks what its friend request and its
 * icon do. Each test places the scene and builds the popup's layout before it asks GetInstance for
 * the popup, then drives it by calling its methods directly. The request test runs against a
 * scripted server, and its reload callback fires from the alert's Yes button rather than from the
 * reply.
 */
#include <gtest/gtest.h>

#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/result_code.h"
#include "domain/friend/friend_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "net/support/network_fixture.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/user_information_popups.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/cached_icons.h"

namespace Vantle {

namespace {

using UserInformation = NetworkTest;

TEST_F(UserInformation, ARequestToAFriendEndsInANoticeAndThenTheListReloads) {
  PlaceMainScene();
  AddTestCharacter(1);
  const auto page = Layouts::Build("<UserInformationPopup/>");
  const auto popup = UserInformationPopup::GetInstance();
  int reloads = 0;
  popup->OnCompleteClickEventHandler = [&] { ++reloads; };
  auto other = std::make_shared<SupportPlayerInformation>();
  other->SearchUserId = 123456789;
  popup->Open(other);
  EXPECT_EQ(page->Find("userId")->GetComponent<Label>()->Text, "ID:123456789");
  EXPECT_TRUE(page->Find("otherButtons")->IsActive());

  // The reply has to be scripted before the click; FinishExchanges then completes the exchange, so
  // the alert is ready when it is looked up.
  server.Answer(SaveFriendProposeRequestDto::Path, ScriptedReply::WithCode(ResultCode::FRIEND_REQUEST_ALEADY_FRIEND));
  popup->OnClickFriendRequest();
  FinishExchanges();
  const auto alert = AlertPopup::GetInstance();
  EXPECT_EQ(alert->GetNode()->Find("message")->GetComponent<Label>()->Text, "申請済みか既にフレンドのユーザーです");
  EXPECT_EQ(reloads, 0);
  alert->OnYesButtonClick();
  EXPECT_EQ(reloads, 1);
}

// Each opening used to subscribe the icon again, so one tap opened the member's page once per opening.
TEST_F(UserInformation, OpeningAgainSubscribesTheIconOnce) {
  PlaceMainScene();
  AddTestCharacter(1);
  const auto page = Layouts::Build("<UserInformationPopup/>");
  const auto popup = UserInformationPopup::GetInstance();
  for (int opening = 0; opening < 3; ++opening) popup->Open(std::make_shared<SupportPlayerInformation>());
  Handler<void()>& onTap = page->Find("UserIcon")->GetComponent<CharacterIcon>()->OnPointerUpHandler;
  // One removal must empty the handler: had three openings subscribed three times, two would be
  // left and it would still test true.
  onTap.Remove(popup, &UserInformationPopupBase::OnClickCharacterIcon);
  EXPECT_FALSE(onTap);
}

}  // namespace

}  // namespace Vantle
