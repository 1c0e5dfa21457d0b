/*
 * Lets the player choose the sort order, the sort key and three sets of filter checkboxes. Opening
 * the page first resets the controls, then Show lays the stored setting over them. The execution
 * button reads the controls, passes them to the sorting service, saves the same values for the
 * next visit, reloads the page underneath if it shows members, and returns. Until that button is
 * pressed, changes live in the widgets alone.
 */
#include "outgame/member/member_sort_screen.h"

#include "assets/sound/sound_play_manager.h"
#include "core/storage/player_prefs_utils.h"
#include "engine/layout/binder.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

bool HasMemberGrid(SceneType scene) {
  return scene == SceneNameOf<MemberScene> || scene == SceneNameOf<OrganizationMemberSelectScene> ||
         scene == SceneNameOf<SupportMemberSelectScene>;
}

}  // namespace

VANTLE_COMPONENT(MemberSortScene)
VANTLE_COMPONENT(MemberSortScreen)

void MemberSortScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(sortingOrder, sortingCondition, attributeFilterButtons, characteristicFilterButtons, rarityFilterButtons);
  BIND_ACTIONS(OnExecutionButtonClick, OnResetButtonClick);
}

// Both radio groups are set up first, because Reset at once selects an entry in each.
void MemberSortScreen::Initialize() {
  sortingOrder->Initialize();
  sortingCondition->Initialize();
  Reset();
}

void MemberSortScreen::Show() {
  ScreenBase::Show();
  Display();
}

void MemberSortScreen::ShowFooter() { HomeFooter::Instance()->Open<MemberSortScene>(); }

void MemberSortScreen::Reset() {
  sortingOrder->Select(0);
  sortingCondition->Select(0);
  for (const auto* group : {&attributeFilterButtons, &characteristicFilterButtons, &rarityFilterButtons}) {
    for (const auto& button : *group) button->Check(true);
  }
}

// With nothing stored, just the order is set, to descending; the key and the filters keep what the
// controls already show, which after Initialize is the first key and every box checked.
void MemberSortScreen::Display() {
  const auto stored = PlayerPrefsUtils::GetObject<MemberSortSetting>(SaveSortingCharacterListService::PreferenceKey);
  sortingOrder->Select(!stored || stored->sortingOrderType == SortingOrderType::Descending ? 0 : 1);
  if (!stored) return;
  // The raw radio position is stored beside the sorting type, so it goes back into the group
  // without a conversion.
  sortingCondition->Select(stored->index);
  CheckValues(characteristicFilterButtons, stored->characteristics);
  CheckValues(attributeFilterButtons, stored->attributes);
  CheckValues(rarityFilterButtons, stored->rarity);
}

SortingOrderType MemberSortScreen::GetSortingOrderType() const {
  return sortingOrder->GetIndex() == 0 ? SortingOrderType::Descending : SortingOrderType::Ascending;
}

// The inverse of the layout rule: position 0 gives the value 1, and the last accepted position,
// GetDate - 1, gives GetDate itself. No selection (-1) or a position past the end gives None
// instead of an invalid enum value.
CharacterSortingType MemberSortScreen::GetSortingType() const {
  const int index = sortingCondition->GetIndex();
  const bool isKey = index >= 0 && index < static_cast<int>(CharacterSortingType::GetDate);
  return isKey ? static_cast<CharacterSortingType>(index + 1) : CharacterSortingType::None;
}

std::vector<Attribute> MemberSortScreen::GetAttributeFilterCondition() const {
  return CheckedValues<Attribute>(attributeFilterButtons);
}

std::vector<CharacteristicType> MemberSortScreen::GetCharacteristicFilterCondition() const {
  return CheckedValues<CharacteristicType>(characteristicFilterButtons);
}

std::vector<Rarity> MemberSortScreen::GetRarityFilterCondition() const {
  return CheckedValues<Rarity>(rarityFilterButtons);
}

void MemberSortScreen::OnExecutionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto attributes = GetAttributeFilterCondition();
  const auto characteristics = GetCharacteristicFilterCondition();
  const auto rarities = GetRarityFilterCondition();
  SortingCharacterListService().Sort(GetSortingOrderType(), GetSortingType(), attributes, characteristics, rarities);
  SaveSortingCharacterListService().Save(GetSortingOrderType(), GetSortingType(), attributes, characteristics, rarities,
                                         sortingCondition->GetIndex());
  // Looked up before Return, while this page is still on the stack and the one underneath is at
  // offset 1.
  const auto below = SubSceneManager::Instance()->GetLastAt(1);
  if (below && HasMemberGrid(below->SceneNam())) below->Reload();
  SubSceneManager::Instance()->Return();
}

// Restores the defaults on screen but neither sorts nor saves, so leaving without the execution
// button keeps the stored setting.
void MemberSortScreen::OnResetButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Reset();
}

}  // namespace Vantle
