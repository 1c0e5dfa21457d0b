/*
 * Fills the profile form from the player's data, saves the edits, and carries a support member
 * choice that is not yet saved. Pressing the icon leaves for the selection page without hiding the
 * popup; on return, Reload sees supportFlag and takes the chosen member from the member detail
 * subject, which other pages share. The choice then lives in chosenUserCharacterId until a
 * decision saves it or a cancel drops it. ShowSupportMember writes that same subject, so it must
 * not run before Reload has read it.
 */
#include "outgame/home/user_profile_popup.h"

#include <utility>

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/messages.h"
#include "core/texts/page_titles.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"
#include "domain/player/player_services.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "outgame/home/typed_text_filter.h"
#include "services/account/set_userfile_service.h"
#include "services/member/character_detail_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/header/common_header.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/player_name.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

template <class Scene>
void LeaveProfileFor(const char* title) {
  // Swaps the home page's banner for a sub-header; OnDecisionButtonClick reverses both when the
  // popup closes.
  CommonHeader::GetInstance()->HideBannerWindow();
  CommonHeader::GetInstance()->ShowSubHeader(title);
  HomeFooter::Instance()->ChangeScene<Scene>();
}

}  // namespace

VANTLE_COMPONENT(UserProfilePopup)

void UserProfilePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(icon, rarityIcon, userId, userLevel, inputFieldusername, inputFielduserMessage, experienceGauge,
              toNextLevel, userSexRadioButtonGroup);
  BIND_PEERS(playerName);
  BIND_ACTIONS(OnDecisionButtonClick, OnCancelButtonClick);
}

// The radio group is initialized before SetUserProfile selects in it, and both text fields get
// their limit and filter here.
void UserProfilePopup::OnStart() {
  userSexRadioButtonGroup->Initialize();
  icon->OnPointerUpHandler = {this, &UserProfilePopup::OnCharacterIconClick};
  icon->OnLongPressHandler = {this, &UserProfilePopup::OnCharacterLongPress};
  FilterTypedText(inputFieldusername, InputLengthConstant::SAVEPROFILE_NAME_LENGTH_MAX);
  FilterTypedText(inputFielduserMessage, InputLengthConstant::SAVEPROFILE_COMMENT_LENGTH_MAX);
}

void UserProfilePopup::Open(Handler<void()> noHandler) {
  const auto popup = GetInstance();
  if (!popup) return;  // A refusal can arrive after the home page has been unloaded.
  if (noHandler) popup->OnNoButtonClickHandler = std::move(noHandler);
  // Filled before it is shown, so the player does not see the values of an earlier opening.
  popup->SetUserProfile();
  popup->Show();
}

void UserProfilePopup::SetUserProfile() {
  const auto player = GetPlayerService().Get()->Player;
  // Index 0 is man, and any other stored value selects index 1. GetUserSexType maps the index
  // back, so the two must change together.
  userSexRadioButtonGroup->Select(player->Sex == GameConstant::SEX_TYPE_MAN ? 0 : 1);
  ShowSupportMember();
  inputFieldusername->SetText(player->Name);
  inputFielduserMessage->SetText(player->Comment);
  userId->Text = Format(GameString::IDFormat, player->SearchUserId);
  userLevel->Text = Format(GameString::LevelFormat, player->Level);
  experienceGauge->SetValue(player->ExperiencePoint.Percentage());
  toNextLevel->Text = Format(GameString::UserProfileNextExpText, player->ExperiencePoint.Difference());
}

std::shared_ptr<MemberInformation> UserProfilePopup::SupportMember() const {
  const int saved = PlayerRepository::LoggedInPlayer().SupportUserCharacterId;
  // An unsaved choice wins. With 7 saved and 12 chosen this looks for 12; once ForgetChoice has
  // set the choice to 0, it looks for 7 again.
  return MemberInformationRepository().Find(chosenUserCharacterId != 0 ? chosenUserCharacterId : saved);
}

// Besides drawing the icons, this makes the support member the subject of the detail service.
// Without such a member it shows the player's own character from the master data, and if that is
// not found either, the icons keep what they had.
void UserProfilePopup::ShowSupportMember() {
  if (const auto member = SupportMember()) {
    SetDetailCharacterService().Set(member->UserCharacterId);
    icon->SetImage(member->CharacterId);
    rarityIcon->SetImage(member->Rarity);
  } else if (const auto own = MasterCharacterRepository().Find(PlayerRepository::LoggedInPlayer().CharacterId)) {
    icon->SetImage(own->id);
    rarityIcon->SetImage(static_cast<Rarity>(own->characterRarityId));
  }
}

// Reading the flag also clears it, so one selection is taken over only once.
void UserProfilePopup::Reload() {
  // Without the flag the subject may be any member that the player has looked at.
  if (std::exchange(*supportFlag, false))
    chosenUserCharacterId = GetCharacterDetailService().Get()->MemberInformation->UserCharacterId;
  // Has to follow the lines above, as it sets the detail subject from which the choice is read.
  ShowSupportMember();
}

int UserProfilePopup::GetUserSexType() const {
  return userSexRadioButtonGroup->GetIndex() == 0 ? GameConstant::SEX_TYPE_MAN : GameConstant::SEX_TYPE_WOMAN;
}

void UserProfilePopup::OnDecisionButtonClick() {
  OnEnter1();
  const auto player = GetPlayerService().Get()->Player;
  const std::string& name = inputFieldusername->Text();
  const std::string& comment = inputFielduserMessage->Text();
  // An empty field means no change: a new name with an empty comment is saved together with the
  // player's present comment.
  if (!name.empty() || !comment.empty())
    Save(name.empty() ? player->Name : name, comment.empty() ? player->Comment : comment);
  // Only after Save, which still reads the chosen member.
  ForgetChoice();
  Hide();
  CommonHeader::GetInstance()->ShowBannerWindow();
  CommonHeader::GetInstance()->HideSubHeader();
  OnNoButtonClickHandler.Clear();
}

void UserProfilePopup::Save(const std::string& name, const std::string& comment) {
  const auto service = std::make_shared<SetUserfileService>();
  // The name display is refreshed by the service's saved handler, not at the press.
  service->OnSavedHandler = {this, [this] { playerName->Set(); }};
  service->Set(name, comment, chosenUserCharacterId, GetUserSexType());
}

void UserProfilePopup::OnCancelButtonClick() {
  OnCancel();
  ForgetChoice();
  Hide();
}

void UserProfilePopup::ForgetChoice() {
  // Both parts go together: a flag left set would make the next Reload adopt a member that the
  // player did not choose.
  chosenUserCharacterId = 0;
  *supportFlag = false;
}

void UserProfilePopup::OnCharacterIconClick() {
  OnEnter1();
  LeaveProfileFor<SupportMemberSelectScene>(GameString::SubHeaderSupportSetting);
}

void UserProfilePopup::OnCharacterLongPress() {
  const auto member = SupportMember();
  // The icon may be showing the player's own character as a stand-by, and then there is no member
  // whose details could be opened.
  if (!member) return;
  // Set again because the subject is shared and may have moved to another member since the icon
  // was drawn.
  SetDetailCharacterService().Set(member->UserCharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Nomal));
  LeaveProfileFor<CharacterDetailScene>(GameString::SubHeaderMemberDetail);
}

}  // namespace Vantle
