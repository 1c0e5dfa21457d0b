/*
 * Runs the awakening page, from choosing a target to handing over to the effect. Show and
 * SelectCandidate get a condition payload, LoadAssetBundle loads its resources, and the condition
 * renderer then fills the page from it. The decision button leads through a confirmation to the
 * awakening request, whose result starts the effect and marks other pages for reload. The field
 * payload is shared by these steps: it is replaced as a whole for each candidate and read again
 * when loading ends and when the decision is confirmed.
 */
#include "outgame/member/awakening_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/game_color.h"
#include "core/texts/members.h"
#include "core/texts/page_titles.h"
#include "core/texts/shop.h"
#include "core/texts/units.h"
#include "domain/member/awakening.h"
#include "domain/member/member_sorting.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "outgame/member/awakening_effect.h"
#include "outgame/member/awakening_services.h"
#include "services/member/character_detail_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/confirm_popup.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/character_large_icon.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

namespace {

// The level shown for the character after the awakening, whatever the base member's level is.
constexpr int AwakenedLevel = 1;
constexpr float ShortageBlinkSeconds = 1;

}  // namespace

VANTLE_COMPONENT(AwakeningScene)
VANTLE_COMPONENT(AwakeningScreen)
VANTLE_COMPONENT(AwakeningInformation)
VANTLE_COMPONENT(AwakeningBaseCharacterInformation)
VANTLE_COMPONENT(AwakeningSelectButton)
VANTLE_COMPONENT(AwakeningMaterialCharacterFrame)
VANTLE_COMPONENT(AwakeningConditionPayloadRenderer)
VANTLE_COMPONENT(AwakeningResultPayloadRenderer)

void AwakeningBaseCharacterInformation::Bind(Binder& bind) {
  AwakeningInformation::Bind(bind);
  BIND_FIELDS(characterIcon);
}

void AwakeningBaseCharacterInformation::Hide() {
  characterIcon->Clear();
  AwakeningInformation::Hide();
}

void AwakeningSelectButton::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(canvasGroup, icon, selectFrame);
  // Left out of the layout, these keep their defaults; disabled and tweenAnimation decide how
  // OnPointerDown reacts.
  BIND_OPTIONAL(soundPath, disabled, tweenAnimation);
  bind.Event("onClick", onClick);
}

void AwakeningSelectButton::LoadIconImage(int characterId) { icon->SetImage(characterId); }

void AwakeningSelectButton::ShowSelectFrame() {
  selectFrame->SetActive(true);
  // The chosen button stops taking pointer input, so it cannot be chosen a second time while it
  // wears the frame.
  canvasGroup->BlocksRaycasts = false;
}

void AwakeningSelectButton::HideSelectFrame() {
  selectFrame->SetActive(false);
  canvasGroup->BlocksRaycasts = true;
}

void AwakeningSelectButton::OnPointerDown(const PointerEvent& /*event*/) {
  // ignoreClick is set from an accepted press until the press is over, so quick repeated taps give
  // one click.
  if (disabled || ignoreClick) return;
  ignoreClick = true;
  if (tweenAnimation) return StartAnimation();
  OnClick();
  // Without the animation the click comes at once, and further presses are ignored for
  // PressSeconds.
  press = DelayReal(PressSeconds, [this] { ignoreClick = false; });
}

void AwakeningSelectButton::StartAnimation() {
  // The click falls between shrinking and growing back, one PressSeconds after the press. The
  // button takes presses again after the second half, so the lock lasts two PressSeconds here.
  press = Sequence()
              .Append(Animate().Scale(PressedScale, PressSeconds))
              .AppendCallback({this, [this] { OnClick(); }})
              .Append(Animate().Scale(1, PressSeconds))
              .AppendCallback({this, [this] { ignoreClick = false; }});
}

void AwakeningMaterialCharacterFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(characterIcon, rarityIcon, partyIcon, lockIcon, requiredCount, possessionCount);
}

void AwakeningMaterialCharacterFrame::SetParameter(const AwakeningMaterialPayload& payload) {
  ItemId = payload.ItemId;
  CharacterId = payload.CharacterId;
  characterIcon->SetImage(payload.CharacterId);
  // exchange returns false on the first call only. The frame is filled again for each candidate,
  // and adding the handlers every time would make one tap fire several times.
  if (!std::exchange(isBound, true)) {
    characterIcon->OnPointerUpHandler.Add(this, &AwakeningMaterialCharacterFrame::OnClick);
    characterIcon->OnLongPressHandler.Add(this, &AwakeningMaterialCharacterFrame::OnLongPress);
  }
  requiredCount->Text = Format(GameString::ItemRequiredCountFormat, payload.RequiredCount);
  possessionCount->Text = Format(GameString::ItemCountFormat, payload.PossessionCount);
  // Stops the blink of an earlier fill before the colour is set, or it would go on tinting the new
  // text.
  blink.Kill();
  // Owning 2 of 3 required turns the count red and blinks it towards black; owning 3 of 3 leaves
  // it steadily black.
  if (payload.PossessionCount < payload.RequiredCount) {
    requiredCount->Color = GameColor::TextRed;
    blink = Animate(requiredCount).Tint(GameColor::TextBlack, ShortageBlinkSeconds).SetEase(Ease::Linear).SetLoops(-1);
  } else {
    requiredCount->Color = GameColor::TextBlack;
  }
  // The lock and party icons appear only on a lacking material, as the reason why owned characters
  // may not count.
  lockIcon->SetActive(payload.Lacking && payload.IsProtected);
  partyIcon->SetActive(payload.Lacking && payload.IsPatry);
  rarityIcon->SetImage(payload.Rarity);
}

void AwakeningConditionPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(characterIcon, baseCharacterName, baseCharacterLevel, rarityIcon, selectButtons, message,
              afterCharacterName, afterCharacterLevel, afterCharacterRarityIcon, afterSkillDescription,
              afterCharacterIcon, materials, decisionButton);
  BIND_OPTIONAL(awakeningSelectAreaSize);
}

// Fills the whole page from one payload. The status decides both the colour of the message and
// whether the decision button can be pressed, so the two agree.
void AwakeningConditionPayloadRenderer::Render(const AwakeningConditionPayload& payload) {
  const MemberInformation& base = Deref(payload.BaseMember, "the awakening base");
  characterIcon->LoadImageAsync(base.CharacterId);
  baseCharacterName->Text = base.Name;
  rarityIcon->SetImage(payload.CharacterRarity);
  ShowMemberLevel(*baseCharacterLevel, base, Color::Red);  // This page's red is pure.

  RenderSelectButtons(payload);

  message->Text = payload.Message;
  message->Color = payload.Status == AwakeningConditionStatus::Possible ? GameColor::TextWhite : GameColor::TextRed;

  afterCharacterName->Text = payload.AfterCharacterName;
  afterCharacterLevel->Text = Format(GameString::LevelFormat, AwakenedLevel);
  afterCharacterLevel->Color = Color::White;
  afterCharacterRarityIcon->SetImage(payload.AfterCharacterRarity);
  afterCharacterIcon->LoadImageSync(payload.AfterCharacterId);
  afterSkillDescription->Text = payload.AfterSkillDescription;

  // A payload without materials is treated as an empty list, which hides the frames instead of
  // leaving old ones on view.
  const auto rows = payload.Materials.value_or(SharedList<AwakeningMaterialPayload>());
  // Runs over the frames, not the rows: with two rows and five frames the last three are hidden,
  // and rows beyond the last frame are not shown.
  for (size_t i = 0; i < materials.size(); ++i) {
    if (i < rows.size()) {
      materials[i]->SetParameter(*rows[i]);
      materials[i]->Show();
    } else {
      materials[i]->Hide();
    }
  }

  decisionButton->SetPrice(payload.Cost);
  decisionButton->SetDisabled(payload.Status != AwakeningConditionStatus::Possible);
}

// The buttons of the targets share the area evenly, and the chosen one wears its frame.
void AwakeningConditionPayloadRenderer::RenderSelectButtons(const AwakeningConditionPayload& payload) {
  const std::vector<int>& targets = payload.BaseMember->AfterAwakeningCharacterIds;
  const auto count = static_cast<int>(targets.size());
  for (int i = 0; i < std::ssize(selectButtons); ++i) {
    AwakeningSelectButton& button = *selectButtons[i];
    if (i < count) {
      button.Show();
      button.LoadIconImage(targets[i]);
    } else {
      button.Hide();
    }
    // The test of i against count comes first because targets has no entry for the spare buttons.
    if (i < count && targets[i] == payload.AfterCharacterId) {
      button.ShowSelectFrame();
    } else {
      // Also gives pointer input back to a button that was the chosen one in the last render.
      button.HideSelectFrame();
    }
  }
  // Nothing to place, and the step below would divide by zero.
  if (count == 0) return;
  const float area = awakeningSelectAreaSize;
  const float step = area / static_cast<float>(count);
  for (int i = 0; i < count && i < std::ssize(selectButtons); ++i) {
    Node& node = *selectButtons[i]->GetNode();
    // Centres the row around the anchor. With an area of 600 and three targets the step is 200 and
    // the positions are -200, 0 and 200; a single target lands at 0.
    node.AnchoredPosition.x = step * static_cast<float>(i) + (step - area) / 2;
  }
}

void AwakeningResultPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(decisionButton, awakeningEffect);
}

void AwakeningResultPayloadRenderer::Render(const std::shared_ptr<AwakeningResultPayload>& payload) {
  // The effect takes a share of the payload, which it needs long after this call.
  awakeningEffect->Play(payload);
  if (const auto header = CommonHeader::GetInstance()) header->SetMoney(payload->AfterMoney);
  decisionButton->SetPrice(0);
  decisionButton->SetDisabled(false);
}

void AwakeningScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(awakeningConditionPayloadRenderer, awakeningResultPayloadRenderer, materials);
  BIND_ACTIONS(OnSelectCandidate1, OnSelectCandidate2, OnDecisionButtonClick);
}

void AwakeningScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderMember;
  for (const auto& material : materials) {
    material->OnClickHandler = {this, &AwakeningScreen::OnClickMaterial};
    material->OnLongPressHandler = {this, &AwakeningScreen::OnLongPressMaterial};
  }
}

void AwakeningScreen::Show() {
  ScreenBase::Show();
  // Hidden until OnLoadAssetBundle has rendered the payload, so the last visit's contents do not
  // show while loading.
  content->SetActive(false);
  content->SetLocalPosition({0, 0, 0});
  ShowSubHeaer();
  ShowFooter();
  // Each visit starts with the first candidate; the payload must be set before LoadAssetBundle,
  // which passes it to the loader.
  payload = GetAwakeningConditionService().Get(0);
  LoadAssetBundle();
}

void AwakeningScreen::SelectCandidate(int index) {
  // The page is not changed here; the new candidate appears when its resources are loaded and the
  // condition renderer runs again.
  payload = GetAwakeningConditionService().Get(index);
  LoadAssetBundle();
}

void AwakeningScreen::LoadAssetBundle() {
  const auto service = std::make_shared<AwakeningLoadResourceService>();
  service->awakeningConditionPayload = payload;
  service->OnCompleteHander = {this, &AwakeningScreen::OnLoadAssetBundle};
  service->Load();
}

void AwakeningScreen::OnLoadAssetBundle() {
  // Takes the payload from the field, which therefore has to be the one that was loaded.
  awakeningConditionPayloadRenderer->Render(*payload);
  content->SetActive(true);
}

void AwakeningScreen::Hide() { content->SetActive(false); }

void AwakeningScreen::OnFront() {
  ScreenBase::OnFront();
  // The sub-header is shown again when this page comes back to the front.
  ShowSubHeaer();
}

void AwakeningScreen::ShowFooter() { HomeFooter::Instance()->Open<AwakeningScene>(); }

void AwakeningScreen::OnDecisionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Using up a high-rarity material gets its own wording, so the player is told before confirming.
  ConfirmPopup::Open(payload->IsMaterialHighRarity ? GameString::AwakeningConfirmHighRarityMessage
                                                   : GameString::AwakeningConfirmMessage,
                     {this, &AwakeningScreen::OnConfirmYes});
}

void AwakeningScreen::OnClickMaterial(Ref<AwakeningMaterialCharacterFrame> material) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The arguments are set before the change of page, so that they are in place when the next
  // screen opens.
  ScreenManager::Instance()->SetArgments(MaterialAreaListScreenArguments(material->ItemId));
  SubSceneManager::Instance()->Change<MaterialAreaListScene>();
}

void AwakeningScreen::OnLongPressMaterial(Ref<AwakeningMaterialCharacterFrame> material) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The detail page gets its character through this service, while the screen arguments carry only
  // the mode, so both must be set before the change.
  SetDetailCharacterAwakeningService().Set(material->CharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Other));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void AwakeningScreen::OnConfirmYes() {
  const auto service = std::make_shared<AwakeMemberService>();
  service->OnCompleteHandler = {this, &AwakeningScreen::OnEvolutionComplete};
  // No candidate is passed here; this screen chose it earlier through
  // GetAwakeningConditionService.
  service->Awake();
  SubSceneManager::Instance()->SetReload<MemberScene>();
}

void AwakeningScreen::OnEvolutionComplete(std::shared_ptr<AwakeningResultPayload> result) {
  awakeningResultPayloadRenderer->Render(result);
  const SubSceneManager& scenes = *SubSceneManager::Instance();
  // These pages may hold the member as it was before the awakening, so they are marked to reload
  // on the next visit.
  scenes.SetReload<MemberScene>();
  scenes.SetReload<CharacterDetailScene>();
  scenes.SetReload<OrganizationScene>();
  scenes.SetReload<MissionTeamSelectScene>();
  // The awakened member may belong elsewhere in the list, so the saved sorting is applied again.
  SortingCharacterListService().SortAsSaved();
}

}  // namespace Vantle
