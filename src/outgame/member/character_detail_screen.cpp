/*
 * Runs the page of one member: it fetches a payload, fills the texts and tabs from it, then loads
 * the bundles and renders the pictures when they have arrived. Showing begins with hiding, so that
 * a pending change of protection is saved against the old payload before Prepare fetches a new
 * one. From then on the buttons move the page between the detail view, the bust and the whole
 * figure, with `status` recording which is open. The mode decides which ways back are offered and
 * whether protection or other forms can be chosen. Choosing another form replaces the payload and
 * goes through filling and loading again.
 */
#include "outgame/member/character_detail_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/constants/game_color.h"
#include "core/texts/page_titles.h"
#include "data/master_repositories.h"
#include "domain/member/character_book.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "services/member/character_detail_services.h"
#include "services/member/character_list_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/character_stand_image.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

namespace {

// Has to match the name of a state in the bound animator, which plays it whenever the detail view
// is opened or returned to.
constexpr const char* DetailIdleState = "IdleCharacter";

}  // namespace

VANTLE_COMPONENT(CharacterDetailScene)
VANTLE_COMPONENT(CharacterDetailImage)
VANTLE_COMPONENT(CharacterDetailCharacterChangeIcon)
VANTLE_COMPONENT(CharacterDetailPayloadRenderer)
VANTLE_COMPONENT(CharacterDetailScreen)

void CharacterDetailImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(CharacterStandImage, frame, changeTime);
}

// Resets the view type along with the position, so a visit that ended on the whole figure does not
// leave IsBustup false for the next one.
void CharacterDetailImage::RestBustup() {
  CharacterStandImageViewType = StandImageViewType::BustupShot;
  frame->Place(false, 0);
  CharacterStandImageSettings::SetupDetailCharacterBustupLeft(CharacterStandImage->GetImage());
}

void CharacterDetailImage::ChangeLeftBustup() {
  CharacterStandImageViewType = StandImageViewType::BustupShot;
  frame->Place(false, changeTime);
  // Frame and picture get the same duration, so the two movements end together.
  CharacterStandImageSettings::MoveDetailCharacterBustupLeft(CharacterStandImage->GetImage(), changeTime);
}

void CharacterDetailImage::ChangeWhole() {
  // The type changes when the glide starts, so a tap during the glide already turns the picture
  // back.
  CharacterStandImageViewType = StandImageViewType::FullShot;
  frame->Place(true, changeTime);
  CharacterStandImageSettings::MoveDetailCharacterFull(CharacterStandImage->GetImage(), changeTime);
}

void CharacterDetailCharacterChangeIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(characterIcon, rarityIcon);
}

void CharacterDetailCharacterChangeIcon::LoadImage(int characterId, bool enable, int rarityId) {
  // The screen reads this id from the clicked icon to fetch the payload of that form.
  CharacterId = characterId;
  iconEnable = enable;
  characterIcon->SetImage(characterId);
  rarityIcon->SetImage(static_cast<Rarity>(rarityId));
  // A form that is not open stays visible but tinted, and iconEnable makes it ignore taps.
  const Color tint = enable ? Color::White : GameColor::NotSelectColor;
  characterIcon->SetImageColor(tint);
  rarityIcon->SetImageColor(tint);
}

void CharacterDetailCharacterChangeIcon::OnPointerClick(const PointerEvent& /*event*/) {
  if (iconEnable) OnClickHandler(*this);
}

void CharacterDetailPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(changeIcons);
  BIND_PEERS(image, characterDetailInformation);
}

void CharacterDetailPayloadRenderer::Render(const CharacterDetailPayload& payload) {
  image->RestlocalScale();
  image->LoadImage(Deref(payload.MemberInformation).CharacterAssetBundleTagName);
  // The icons are hidden first because the new member may have fewer forms than the last one, or
  // no book entry at all, and leftover icons would then stay on the page.
  for (const auto& icon : changeIcons) icon->Hide();
  const auto entry = payload.CharacterBookInformation;
  if (!entry) return;
  // The smaller size sets the limit. With four icons and two forms, i takes 0 and 1 and the other
  // two icons stay hidden; with more forms than icons, the extra forms get none.
  for (size_t i = 0; i < std::min(changeIcons.size(), entry->GroupCharacterIds.size()); ++i) {
    const auto character =
        NotNull(MasterCharacterRepository().Find(entry->GroupCharacterIds[i]), "a form's master row");
    changeIcons[i]->Show();
    changeIcons[i]->LoadImage(character->id, entry->IsOpenCharacter(character->id), character->characterRarityId);
  }
}

void CharacterDetailPayloadRenderer::SetCharacterDetailInformationParameter(const CharacterDetailPayload& payload) {
  characterDetailInformation->SetParameter(payload);
}

void CharacterDetailPayloadRenderer::HideImage() { image->SetActive(false); }

void CharacterDetailScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(topAndBottomBack, characterChangeIcons, wholeButton, protectButton, changeButton, returnButton,
              backgroundReturnButton, animator);
  BIND_PEERS(tabGroup, tabContents, characterDetailImage, information, tabAndContent, characterDetailPayloadRenderer);
  BIND_ACTIONS(OnChangeButton, OnChangeImageButton, OnReturnButtonClick, OnProtectButtonClick);
}

void CharacterDetailScreen::Initialize() {
  tabGroup->Initialize();
  // The handlers are added here and not in Show, which runs on each visit and would add them
  // again.
  tabGroup->OnSelect.Add(this, &CharacterDetailScreen::OnTabSelect);
  tabContents->Initialize();
  for (const auto& icon : characterDetailPayloadRenderer->ChangeIcons())
    icon->OnClickHandler.Add(this, &CharacterDetailScreen::OnChangeIconClick);
  Hide();
}

void CharacterDetailScreen::Show() {
  // Has to come before Prepare: saving the protection needs the payload and the toggle of the
  // previous visit, and both are overwritten there.
  Hide();
  ScreenBase::Show();
  mode = GetArgments<CharacterDetailScreenArguments>().Mode;
  ShowFooter();
  // Needs the mode read above, and picks the header title, so the sub-header is shown after it.
  Prepare();
  ShowSubHeaer();
}

// A page change by the footer leaves too, and must not lose a protection the toggle shows.
void CharacterDetailScreen::Hide() {
  // On the first call, from Initialize, no change is pending and this does nothing.
  SaveProtect();
  characterDetailPayloadRenderer->HideImage();
  ScreenBase::Hide();
}

// Hide may have put the picture away meanwhile.
void CharacterDetailScreen::OnFront() {
  ScreenBase::OnFront();
  // There is no payload until the page has been shown once.
  if (payload) characterDetailPayloadRenderer->Render(*payload);
}

void CharacterDetailScreen::ShowFooter() { HomeFooter::Instance()->Open<CharacterDetailScene>(); }

void CharacterDetailScreen::Prepare() {
  changeProtection = false;
  ApplyMode();
  // Without animation this leaves the picture where it is; RestBustup below places it.
  ChangeDetail(false);
  // OnChangeButton disables the animator when it leaves the detail view, and the last visit may
  // have ended that way.
  animator->SetEnabled(true);
  animator->Play(DetailIdleState);
  characterDetailImage->RestBustup();
  // The last visit may also have ended on the whole figure, with this button hidden and the toggle
  // checked.
  changeButton->SetActive(true);
  wholeButton->Check(false);
  payload = GetCharacterDetailService().Get();
  characterDetailPayloadRenderer->SetCharacterDetailInformationParameter(*payload);
  // Follows the filling of the tabs, which can move the second charge skill's tab to another
  // index.
  ShowFirstTab();
  LoadAssetBundle();
}

void CharacterDetailScreen::ApplyMode() {
  // In these modes the footer leads back and the page's own return button is hidden; in the others
  // it is the reverse. Nomal, for example, hides topAndBottomBack and returnButton and registers
  // SceneReturn, while Result shows returnButton and backgroundReturnButton and registers nothing.
  const bool returnsByFooter = mode == Mode::Nomal || mode == Mode::Other || mode == Mode::CharacterBook;
  HeaderTitle = mode == Mode::CharacterBook ? GameString::SubHeaderCharacterBook : GameString::SubHeaderMemberDetail;
  if (mode != Mode::Result) topAndBottomBack->SetActive(!returnsByFooter);
  if (mode != Mode::InGame && mode != Mode::Home) backgroundReturnButton->SetActive(mode == Mode::Result);
  returnButton->SetActive(!returnsByFooter);
  characterChangeIcons->SetActive(mode == Mode::CharacterBook);
  ClearReturnFunction();  // One is left over when the last visit ended by way of the menu.
  if (returnsByFooter) AddReturnFunction({this, &CharacterDetailScreen::SceneReturn});
}

void CharacterDetailScreen::ShowFirstTab() {
  tabGroup->Select(0);
  // Called directly as well, so the content is right even if selecting a tab that is already
  // selected raises no event.
  tabContents->ShowContent(0);
}

void CharacterDetailScreen::LoadAssetBundle() {
  const auto service = std::make_shared<CharacterDetailSceneLoadResourceService>();
  service->characterDetailPayload = payload;
  service->OnCompleteHander = {this, &CharacterDetailScreen::OnLoadAssetBundle};
  service->Load();
}

void CharacterDetailScreen::OnLoadAssetBundle() {
  characterDetailPayloadRenderer->Render(*payload);
  // Comes after the rendering, so that turning the content on does not reveal a picture still to
  // be replaced.
  content->SetActive(true);
}

void CharacterDetailScreen::OnChangeButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Leads from the detail view to the bust and from the bust back to the detail view. The whole
  // figure does not come here, since OnChangeImageButton hides this button while it is shown.
  if (status == Status::Detail) {
    animator->Rebind();
    // Stays disabled outside the detail view, so that the idle state does not play over the bust
    // or the whole figure.
    animator->SetEnabled(false);
    ChangeBustup();
  } else {
    animator->SetEnabled(true);
    animator->Play(DetailIdleState);
    ChangeDetail(true);
  }
}

void CharacterDetailScreen::OnChangeImageButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Read before the change, because both branches below alter what IsBustup returns.
  const bool toWhole = characterDetailImage->IsBustup();
  changeButton->SetActive(!toWhole);
  if (toWhole) {
    ChangeWhole();
  } else {
    ChangeBustup();
  }
}

// `animation` also decides whether the picture glides; Prepare passes false and places it at once.
void CharacterDetailScreen::ChangeDetail(bool animation) {
  wholeButton->Hide();
  if (animation) characterDetailImage->ChangeLeftBustup();
  information->Show(animation);
  tabAndContent->Show(animation);
  // Protection can be changed in this mode alone, so in the others no change becomes pending.
  protectButton->SetActive(mode == Mode::Nomal);
  status = Status::Detail;
}

void CharacterDetailScreen::ChangeBustup() {
  wholeButton->Show();
  characterDetailImage->ChangeLeftBustup();
  information->Hide();
  tabAndContent->Hide();
  protectButton->Hide();
  status = Status::Bustup;
}

void CharacterDetailScreen::ChangeWhole() {
  characterDetailImage->ChangeWhole();
  information->Hide();
  protectButton->Hide();
  status = Status::Whole;
}

void CharacterDetailScreen::OnChangeIconClick(const CharacterDetailCharacterChangeIcon& icon) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Tapping the form already shown plays the sound but loads nothing.
  if (icon.CharacterId == payload->MemberInformation->CharacterId) return;
  payload = ChangeCharacterDetailService().Get(icon.CharacterId);
  characterDetailPayloadRenderer->SetCharacterDetailInformationParameter(*payload);
  ChangeDetail(false);
  ShowFirstTab();
  LoadAssetBundle();  // This form's picture may not be on the device yet.
}

void CharacterDetailScreen::OnReturnButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Return();
}

void CharacterDetailScreen::OnProtectButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  Log::Info("protectButton.IsCheck:{0}", protectButton->IsCheck());
  // Only notes that the toggle was touched. The save waits until the page is left, so several taps
  // cause one request, carrying the toggle's last state.
  changeProtection = true;
}

void CharacterDetailScreen::SceneReturn() {
  // Saves before the return starts; a Hide that follows finds the flag cleared and sends nothing
  // more.
  SaveProtect();
  SubSceneManager::Instance()->Return();
}

void CharacterDetailScreen::SaveProtect() {
  // The exchange reads and clears the flag in one step. SceneReturn, Hide and SaveOnClosing all
  // come here, and the first of them to run takes the pending change.
  if (!std::exchange(changeProtection, false) || !payload) return;
  const auto service = std::make_shared<ProtectCharacterService>();
  // A static function, so the answer does not depend on this screen when it arrives after the page
  // was left.
  service->OnCompleteHandler = &CharacterDetailScreen::OnProtectComplete;
  service->Protect(payload->MemberInformation->UserCharacterId, protectButton->IsCheck());
}

void CharacterDetailScreen::OnProtectComplete(bool update) {
  if (!update) return;
  for (const SceneType name : {SceneNameOf<MemberScene>, SceneNameOf<OrganizationMemberSelectScene>}) {
    // A scene that is not loaded has no list to refresh and is skipped.
    if (const auto scene = SubSceneManager::Instance()->GetLoadedScene(name)) scene->Reload();
  }
}

}  // namespace Vantle
