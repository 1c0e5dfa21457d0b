/*
 * Lets the player choose sort order, sort key and filters for either the equipment list or the
 * recipe list, as the screen arguments' SortTarget says. The controls start from defaults, and
 * Display then lays the stored setting for that target over them. Executing sorts the list, stores
 * the setting, reloads the page below if it shows an equipment grid, and returns to it. Button
 * positions carry meaning: order 0 is descending, and the key's position indexes KeyButtons.
 */
#include "outgame/equipment/equipment_sort_screen.h"

#include <array>

#include "assets/sound/sound_play_manager.h"
#include "core/storage/player_prefs_utils.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

// The key of each button of `sortingCondition`, in order.
constexpr std::array KeyButtons{
    EquipmentSortingType::Rarity,      EquipmentSortingType::Attribute,     EquipmentSortingType::Level,
    EquipmentSortingType::AttackPower, EquipmentSortingType::RecoveryPower, EquipmentSortingType::Defence,
    EquipmentSortingType::EvasionRate, EquipmentSortingType::CriticalRate,  EquipmentSortingType::GetDate};

// Names the pages that execution reloads; a page outside this pair is left as it stands.
bool HasEquipmentGrid(SceneType scene) {
  return scene == SceneNameOf<EquipmentListScene> || scene == SceneNameOf<EquipmentSelectScene>;
}

}  // namespace

VANTLE_COMPONENT(EquipmentSortScene)
VANTLE_COMPONENT(EquipmentSortScreen)

void EquipmentSortScene::Show() {
  Screen<EquipmentSortScreen>()->Reset();
  StandardSubScene::Show();
}

void EquipmentSortScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(sortingOrder, sortingCondition, attributeFilterButtons, rarityFilterButtons);
  BIND_ACTIONS(OnExecutionButtonClick, OnResetButtonClick);
}

void EquipmentSortScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleEquipmentSort;
  // Both groups are initialized before Reset selects a button in them.
  sortingOrder->Initialize();
  sortingCondition->Initialize();
  Reset();
}

void EquipmentSortScreen::Show() {
  ScreenBase::Show();
  Prepare();
  ShowSubHeaer();
  ShowFooter();
}

void EquipmentSortScreen::ShowFooter() { HomeFooter::Instance()->Open<EquipmentSortScene>(); }

// Returns the controls to descending, the first key (rarity) and every filter checked. The stored
// setting and the list stay untouched until the choice is executed.
void EquipmentSortScreen::Reset() {
  sortingOrder->Select(0);
  sortingCondition->Select(0);
  // The rows are taken by address, which avoids copying the two vectors into the loop's list.
  for (const auto* row : {&attributeFilterButtons, &rarityFilterButtons}) {
    for (const auto& button : *row) button->Check(true);
  }
}

// The arguments stay for the page that follows; without them the equipment is sorted.
void EquipmentSortScreen::Prepare() {
  argments = ScreenManager::Instance()->PeekArgments<EquipmentScreenArguments>();
  Display();
}

void EquipmentSortScreen::Display() {
  std::optional<EquipmentSortSetting> stored;
  if (argments.SortTarget == SortTarget::Equipment) {
    stored = PlayerPrefsUtils::GetObject<EquipmentSortSetting>("SortEquipmentList");
  } else if (argments.SortTarget == SortTarget::Recipe) {
    stored = PlayerPrefsUtils::GetObject<EquipmentSortSetting>("SortEquipmentRecipeList");
  }
  // Without a stored setting this selects 0, descending; a stored ascending order selects 1.
  sortingOrder->Select(!stored || stored->sortingOrderType == SortingOrderType::Descending ? 0 : 1);
  // With nothing stored, key and filters are left alone and show what Reset gave them, which is
  // why the scene resets before showing.
  if (stored) {
    // The stored index is a button position, not a key. Reordering the buttons or KeyButtons would
    // make settings already saved select a different key.
    sortingCondition->Select(stored->index);
    CheckValues(attributeFilterButtons, stored->attributes);
    CheckValues(rarityFilterButtons, stored->rarity);
  }
  content->SetActive(true);
}

SortingOrderType EquipmentSortScreen::GetSortingOrderType() const {
  return sortingOrder->GetIndex() == 0 ? SortingOrderType::Descending : SortingOrderType::Ascending;
}

EquipmentSortingType EquipmentSortScreen::GetSortingType() const {
  const int index = sortingCondition->GetIndex();
  // Positions 0 to 8 map to Rarity through GetDate; -1 or 9 falls outside the array and yields
  // None.
  return index >= 0 && index < std::ssize(KeyButtons) ? KeyButtons[index] : EquipmentSortingType::None;
}

std::vector<Attribute> EquipmentSortScreen::GetAttributeFilterCondition() const {
  return CheckedValues<Attribute>(attributeFilterButtons);
}

std::vector<Rarity> EquipmentSortScreen::GetRarityFilterCondition() const {
  return CheckedValues<Rarity>(rarityFilterButtons);
}

void EquipmentSortScreen::OnExecutionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const SortingOrderType order = GetSortingOrderType();
  const EquipmentSortingType key = GetSortingType();
  const auto attributes = GetAttributeFilterCondition();
  const auto rarities = GetRarityFilterCondition();
  const int index = sortingCondition->GetIndex();
  // Each target has its own pair of services, so sorting recipes leaves the equipment setting
  // alone. The index is saved beside the key because Display restores the button from it.
  if (argments.SortTarget == SortTarget::Recipe) {
    SortingEquipmentRecipeListService().Sort(order, key, attributes, rarities);
    SaveSortingEquipmentRecipeListService().Save(order, key, attributes, rarities, index);
  } else if (argments.SortTarget == SortTarget::Equipment) {
    SortingEquipmentListService().Sort(order, key, attributes, rarities);
    SaveSortingEquipmentListService().Save(order, key, attributes, rarities, index);
  }
  const auto below = SubSceneManager::Instance()->GetLastAt(1);
  // Comes after the sort above, so that the rebuilt grid picks up the new order. There may be no
  // page below, hence the null test.
  if (below && HasEquipmentGrid(below->SceneNam())) below->Reload();
  SubSceneManager::Instance()->Return();
}

void EquipmentSortScreen::OnResetButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Reset();
}

}  // namespace Vantle
