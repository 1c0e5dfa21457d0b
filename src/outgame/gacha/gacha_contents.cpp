/*
 * Drives the portal and the draw result of the scout page. On the portal a change of the group
 * toggle renders that group's pages and starts an asset load, and the pick-up member appears when
 * the load completes. On the result side the list builds one row per drawn member, and a press on
 * a row leads to the detail scene for that member. The result buttons reuse two of the slots that
 * the portal's button payload carries.
 */
#include "outgame/gacha/gacha_contents.h"

#include "assets/screens/gacha_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "outgame/gacha/gacha_renderers.h"
#include "outgame/gacha/gacha_services.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/gacha/pick_up_member.h"
#include "services/member/character_detail_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

VANTLE_COMPONENT(GachaPortalContent)
VANTLE_COMPONENT(GachaResultCharacterListViewItem)
VANTLE_COMPONENT(GachaResultCharacterListView)
VANTLE_COMPONENT(GachaResultContent)

void GachaPortalContent::Bind(Binder& bind) {
  GachaContentBase::Bind(bind);
  BIND_PEERS(gachaView, groupChangeButton, selectGachaPagePayloadRenderer, selectGachaPageGroupPayloadRenderer,
             pickUpMember);
}

// Attaches the toggle's handler but doesn't call Render itself; Render is reached through
// OnGroupButtonChange.
void GachaPortalContent::Initialize() {
  gachaView->Initialize();
  groupChangeButton->onChange = {this, &GachaPortalContent::OnGroupButtonChange};
}

void GachaPortalContent::OnGroupButtonChange() {
  SoundPlayManager::PlaySEClickEnter1Button();
  Render();
}

void GachaPortalContent::Render() {
  const auto group = groupChangeButton->IsCheck() ? GachaPageGroupType::Friend : GachaPageGroupType::Premium;
  selectGachaPageGroupPayloadRenderer->Render(SelectGachaPageGroupService().Select(group));
  LoadAssetBundle();
}

// Looks the page up again by its group and number rather than using the carousel's own entry for
// the buttons. The carousel must have a selected item, as the result is dereferenced at once.
void GachaPortalContent::RenderSelectedPage() {
  const auto page = gachaView->SelectItem()->Information;
  selectGachaPagePayloadRenderer->Render(SelectGachaPageService().Select(page->PageGroupType, page->PageNumber));
}

void GachaPortalContent::LoadAssetBundle() {
  const auto preloaded =
      groupChangeButton->IsCheck() ? PickUpMember::State::friendScout : PickUpMember::State::eventScout;
  const auto service = std::make_shared<GachaSceneLoadResourceService>();
  service->OnCompleteHander = {this, &GachaPortalContent::OnLoadAssetBundle};
  service->Load(GachaPagePickupInformationRepository().FindGachaPageId(static_cast<int>(preloaded)));
}

// The toggle is read again here, so if the group changes while a load is running, the member shown
// follows the toggle as it stands when the load completes.
void GachaPortalContent::OnLoadAssetBundle() {
  pickUpMember->Show(groupChangeButton->IsCheck() ? PickUpMember::State::friendScout
                                                  : PickUpMember::State::premiumScout);
}

void GachaResultCharacterListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(characterIcon, newLabel, rarityIcon);
}

void GachaResultCharacterListViewItem::SetParameter(const GachaResultCharacterPayload& payload,
                                                    const Ref<RectClip>& mask) {
  // Kept on the row because OnListItemClick reads it back to learn which member was pressed.
  MemberInformation = payload.MemberInformation;
  characterIcon->SetListMask(mask);
  characterIcon->SetImage(MemberInformation->CharacterId);
  rarityIcon->SetImage(MemberInformation->Rarity);
  // Set both ways, so the label doesn't depend on the state that the layout gives it.
  newLabel->SetActive(MemberInformation->IsNew);
}

void GachaResultCharacterListView::CreateChildren(const SharedList<GachaResultCharacterPayload>& members) {
  // The grid takes the height of its rows of four. A row's height for every member, as if the grid had one column,
  // would let a draw of ten scroll far past its last row.
  Clear();
  // Every entry must point to a payload, since it is dereferenced here. A character drawn twice
  // gets two rows.
  for (const auto& member : members) CreateChild(*member);
}

void GachaResultCharacterListView::CreateChild(const GachaResultCharacterPayload& payload) {
  const auto item = NewRow<GachaResultCharacterListViewItem>();
  // Tap and long press share one handler, so both open the detail scene.
  item->OnClickHandler.Add(this, &GachaResultCharacterListView::OnListItemClick);
  item->OnLongPressHandler.Add(this, &GachaResultCharacterListView::OnListItemClick);
  item->SetParameter(payload, mask2D);
  AddChild(item);
}

void GachaResultCharacterListView::OnListItemClick(const Item& item) {
  // The detail is chosen by UserCharacterId, not by the CharacterId that picks the icon. The
  // member and the screen arguments are both set before the change of scene, so they are in place
  // when the detail scene starts.
  SetDetailCharacterService().Set(
      item->GetComponent<GachaResultCharacterListViewItem>()->MemberInformation->UserCharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Nomal));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void GachaResultContent::Bind(Binder& bind) {
  GachaContentBase::Bind(bind);
  BIND_FIELDS(onceGachaButton, multipleGachaButton);
  BIND_PEERS(gachaResultCharacterListView);
  BIND_ACTIONS(OnOnceGachaButtonClick, OnMultipleGachaButtonClick);
}

// Only the centre and right slots are used: centre feeds the single draw and right the multiple
// one. The left slot has no button on the result.
void GachaResultContent::SetButton(const GachaButtonPayload& buttons) {
  onceGachaButton->Offer(buttons.CenterButtonGacha);
  multipleGachaButton->Offer(buttons.RightButtonGacha);
}

}  // namespace Vantle
