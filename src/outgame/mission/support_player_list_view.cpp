/*
 * Fills the list of players who offer a member and reacts to taps on its rows. A payload renderer
 * hands the players to SupportPlayerListView::CreateChildren, which builds one row for each and
 * passes it the list's icon handler and clipping mask. Each row then copies the player's values
 * into its labels and icons and keeps the record itself, because the two detail popups are opened
 * with it later. An icon tap goes back through the handler to whoever set it on the list.
 */
#include "outgame/mission/support_player_list_view.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/game_color.h"
#include "core/constants/game_constant.h"
#include "core/texts/missions.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "ui/popups/user_information_popups.h"

namespace Vantle {

VANTLE_COMPONENT(SupportPlayerListViewItem)
VANTLE_COMPONENT(SupportPlayerListView)
VANTLE_COMPONENT(SupportPlayerListStartPayloadRenderer)
VANTLE_COMPONENT(SupportUserListPayloadRenderer)

void SupportPlayerListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, rarityIcon, limitBreak, characterLevel, playerName, playerLevel, message, friendStatus, friendPoint,
              detailButton);
  BIND_ACTIONS(OnDetailButtonClick, OnDetailResultButtonClick);
}

void SupportPlayerListViewItem::SetParams(const std::shared_ptr<SupportPlayerInformation>& player,
                                          const Ref<RectClip>& mask) {
  // Without a player the row keeps its unfilled state and no icon handler is set; CreateChildren
  // still adds it to the list.
  if (!player) return;
  SupportPlayer = player;
  UserId = player->UserId;
  icon->SetListMask(mask);
  icon->SetImage(player->CharacterId);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer takes the lambda's captured this for null.
  icon->OnClickHandler = {this, [this] { OnCharacterIconClickHandler(this); }};
  rarityIcon->SetImage(player->Rarity, 1);
  ShowLimitBreak(*limitBreak, player->LimitBreak);
  const auto character = MasterCharacterRepository().Find(player->CharacterId);
  // The last argument says whether the member is at the top level. With a maxLevelNumber of 80,
  // level 80 gives true and 79 gives false; a member not found in the master data also gives
  // false.
  ShowMemberLevel(*characterLevel, player->CharacterLevel,
                  character && player->CharacterLevel >= character->maxLevelNumber);
  playerName->Text = player->Name;
  playerLevel->Text = Format(GameString::LevelFormat, player->Level);
  message->Text = player->Message;
  ShowFriendStatus(player->FriendStatus);
}

// Sets the relationship label, its colour and the points offered for it. Dummy users are shown
// exactly like guests. A status outside the cases leaves both labels as they were.
void SupportPlayerListViewItem::ShowFriendStatus(int status) {
  const auto show = [this](const char* text, Color color, int points) {
    friendStatus->Text = text;
    friendStatus->Color = color;
    friendPoint->Text = Format(GameString::SupportFriendPoint, points);
  };
  switch (status) {
    case GameConstant::USER_FRIEND_STATUS_FRIEND:
      return show(GameString::SupportRelationshipFriend, GameColor::TextShockingPink,
                  GameConstant::SUPPORT_GIVING_FRIEND_POINT_FRIEND);
    case GameConstant::USER_FRIEND_STATUS_GUEST:
    case GameConstant::USER_FRIEND_STATUS_DUMMY:
      return show(GameString::SupportRelationshipGuest, GameColor::TextGray,
                  GameConstant::SUPPORT_GIVING_FRIEND_POINT_GUEST);
    case GameConstant::USER_FRIEND_STATUS_STORY_SUPPORT:
      // A story supporter shows no player level and has no detail button. SetParams has written
      // the level text by now, so hiding the label here is what keeps it off the page.
      playerLevel->SetActive(false);
      detailButton->SetActive(false);
      return show(GameString::SupportRelationshipStory, GameColor::TextBlue,
                  GameConstant::SUPPORT_GIVING_FRIEND_POINT_STORY_SUPPORT);
    default: return;
  }
}

void SupportPlayerListViewItem::OnDetailButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  UserInformationPopup::GetInstance()->Open(SupportPlayer);
}

void SupportPlayerListViewItem::OnDetailResultButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  UserResultInformationPopup::GetInstance()->Open(SupportPlayer);
}

void SupportPlayerListView::CreateChildren(const SharedList<SupportPlayerInformation>& players) {
  // The old rows are hidden before the rebuild, and FadeIn comes after EndRows, so the rows only
  // come into view once all of them are in place.
  Conceal();
  BeginRows();
  for (const auto& player : players) {
    const auto row = NewRow<SupportPlayerListViewItem>();
    row->OnCharacterIconClickHandler = OnCharacterIconClickHandler;
    row->SetParams(player, mask2D);
    AddChild(row);
  }
  EndRows();
  FadeIn();
}

void SupportPlayerListStartPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(evaluationFrame, supporPlayerListView);
}

void SupportPlayerListStartPayloadRenderer::Render(const SupportPlayerListStartPayload& payload) {
  // The area must be present in the payload, since the frame is filled from it directly.
  evaluationFrame->SetParameter(Deref(payload.MissionAreaInformation, "the selected area"));
  supporPlayerListView->CreateChildren(payload.SupportPlayers);
}

void SupportUserListPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(supporPlayerListView);
}

}  // namespace Vantle
