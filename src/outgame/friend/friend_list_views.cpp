/*
 * Fills the rows of the friend, request and search result lists and passes their button presses
 * on. A list makes a row, gives it a click handler and then the player's data; a press goes from
 * the row through that handler to the list's own handler. The three kinds of row share one base
 * for the lent character, the names and the texts, and differ in their button and its action. The
 * lists likewise share a base and differ in the text bound for the empty case.
 */
#include "outgame/friend/friend_list_views.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/friends.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "services/member/character_detail_services.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

VANTLE_COMPONENT(FriendListViewItem)
VANTLE_COMPONENT(FriendRequestListViewItem)
VANTLE_COMPONENT(FriendSearchResultListViewItem)
VANTLE_COMPONENT(FriendListView)
VANTLE_COMPONENT(FriendRequestListView)
VANTLE_COMPONENT(FriendSearchResultListView)

void OpenLentMemberDetail(int characterId, int characterLevel, int characterActiveSkillLevel, int limitBreak) {
  SoundPlayManager::PlaySEClickEnter2Button();
  // The character is handed over before the page change, because the detail page in Other mode
  // shows another player's character and not one from the player's own store.
  SetDetailOthersCharacterService().Set(characterId, characterLevel, characterActiveSkillLevel, limitBreak);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Other));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void FriendListViewItemBase::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, rarityIcon, limitBreak, characterLevel, playerName, playerLevel, lastPlayTime, message);
}

void FriendListViewItemBase::Press() {
  SoundPlayManager::PlaySEClickEnter2Button();
  // Calls what CreateChild stored in this row, with the row itself as the argument.
  ButtonClickHandler()(this);
}

void FriendListViewItem::Bind(Binder& bind) {
  FriendListViewItemBase::Bind(bind);
  BIND_FIELDS(button);
  BIND_ACTIONS(OnClickFriendRemoveButton);
}

std::string FriendListViewItem::LastPlayText() const {
  return Format(GameString::LastPlayTimeAgoFormat, Player.LastPlayTime);
}

void FriendRequestListViewItem::Bind(Binder& bind) {
  FriendListViewItemBase::Bind(bind);
  BIND_FIELDS(button);
  BIND_ACTIONS(OnClickApproveButton);
}

void FriendSearchResultListViewItem::Bind(Binder& bind) {
  FriendListViewItemBase::Bind(bind);
  // This layout uses another name for the button. It still has to land in the same field, since
  // SetParams switches that field's node on for every kind of row.
  bind.Field("requestButton", button);
  BIND_ACTIONS(OnClickRquestButton);
}

void FriendListViewItemBase::SetParams(const OtherPlayerInformation& player, const Ref<RectClip>& mask) {
  // Stored first: ShowLentMember and the later icon click read the member, not the argument.
  Player = player;
  icon->OnClickHandler = {this, &FriendListViewItemBase::OnCharacterIconClick};
  icon->SetListMask(mask);
  ShowLentMember();
  playerName->Text = player.Name;
  playerLevel->Text = Format(GameString::LevelFormat, player.Level);
  lastPlayTime->Text = LastPlayText();
  message->Text = player.Message;
  button->SetActive(true);
}

void FriendListViewItemBase::OnCharacterIconClick() const {
  OpenLentMemberDetail(Player.CharacterId, Player.CharacterLevel, Player.ActiveSkillLevel, Player.LimitBreak);
}

void FriendListViewItemBase::ShowLentMember() {
  icon->SetImage(Player.CharacterId);
  rarityIcon->SetImage(Player.Rarity);

  // Three cases: below 1 the text is empty, from 1 up to just under the limit it is the number in
  // white, and at the limit or above it is the PlusMax text in yellow.
  const bool isFullyBroken = Player.LimitBreak >= GameConstant::LIMIT_BREAK_LIMIT;
  limitBreak->Text = isFullyBroken            ? GameString::PlusMax
                     : Player.LimitBreak >= 1 ? Format(GameString::ReinforceCountFormat, Player.LimitBreak)
                                              : "";
  limitBreak->Color = isFullyBroken ? Color::Yellow : Color::White;

  const auto character = MasterCharacterRepository().Find(Player.CharacterId);
  // A character without a master row is never taken as being at its highest level and shows its
  // plain number. With a highest level of 80, level 79 shows as a number and 80 as LevelMax.
  const bool isMaxLevel = character && Player.CharacterLevel >= character->maxLevelNumber;
  characterLevel->Text = isMaxLevel ? GameString::LevelMax : Format(GameString::LevelFormat, Player.CharacterLevel);
  characterLevel->Color = isMaxLevel ? MaxLevelColor : Color::White;
}

void FriendListViewItemBase::Dispose() {
  icon->Clear();
  // The handler points back to the list, so it is dropped before the base class disposes of the
  // row.
  ButtonClickHandler().Clear();
  ListViewItemBase::Dispose();
}

void FriendListViewBase::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(canvasGroup);
}

void FriendListView::Bind(Binder& bind) {
  FriendListViewBase::Bind(bind);
  // Each list binds its own layout name to the shared emptyText field, so the base needs no
  // knowledge of which list it is.
  bind.Field("friendNotText", emptyText);
}

void FriendRequestListView::Bind(Binder& bind) {
  FriendListViewBase::Bind(bind);
  bind.Field("friendRequestNotText", emptyText);
}

void FriendSearchResultListView::Bind(Binder& bind) {
  FriendListViewBase::Bind(bind);
  bind.Field("friendSearchNotText", emptyText);
}

void FriendListViewBase::CreateChild(const OtherPlayerInformation& player) {
  const auto row = NewRow<FriendListViewItemBase>();
  // Set before the row is filled and added, so that a row in the list can already answer a press.
  row->ButtonClickHandler() = {this, [this](const Ref<FriendListViewItemBase>& pressed) {
                                 // Remembered before the outer handler is called, so that the
                                 // handler can already rely on selectItem.
                                 selectItem = pressed;
                                 OnButtonClickHandler(pressed);
                               }};
  row->SetParams(player, mask2D);
  AddChild(row);
}

void FriendListViewBase::FadeIn() {
  // A slide that is still under way is stopped first; two at once would both move the same rows.
  StopAllRoutines();
  StartRoutine(SlideRowsIn());
}

Routine FriendListViewBase::SlideRowsIn() {
  // The waits keep the order: rows just added get a frame, then they are put at their start
  // position, and only then is the list made opaque. Raising the alpha earlier could show the rows
  // at their final place for a moment before they slide in.
  co_await NextFrame();
  SetStartItemPosition();
  SetCanvasGroupAlpha(1);
  co_await NextFrame();
  MoveFedeIn();
}

void FriendListViewBase::SetCanvasGroupAlpha(float alpha) { canvasGroup->Alpha = alpha; }

}  // namespace Vantle
