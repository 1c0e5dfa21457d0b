/*
 * Rebuilds the list that the member screens show: the whole store is filtered, the result is
 * sorted, and that replaces the store's sort list. The player's choice is kept apart from this in
 * the preferences, and SortAsSaved feeds it back into the same path. Saving a choice does not
 * re-sort by itself.
 */
#include "domain/member/member_sorting.h"

#include "core/catalogues/all_attribute.h"
#include "core/storage/player_prefs_utils.h"
#include "domain/shared/catalogues.h"
#include "domain/shared/list_order.h"

namespace Vantle {

namespace {

// Reduces the chosen key to one number; Sorting then applies the direction. GetDate goes by the
// user character id, as a member keeps no date.
double MemberSortValue(const MemberInformation& member, CharacterSortingType key) {
  switch (key) {
    case CharacterSortingType::Rarity: return LowerFirst(member.Rarity);
    case CharacterSortingType::Attribute: return LowerFirst(member.Attribute);
    case CharacterSortingType::Characteristic: return LowerFirst(member.CharacteristicType);
    case CharacterSortingType::Level: return member.Level;
    case CharacterSortingType::Intuition: return member.Luck;
    case CharacterSortingType::GetDate: return member.UserCharacterId;
    default: return StatNamedBy(key, member);
  }
}

}  // namespace

SharedList<MemberInformation>& SortingMemberInformationService::Sorting(SharedList<MemberInformation>& list,
                                                                        SortingOrderType order,
                                                                        CharacterSortingType key) const {
  // Turning away None and unknown values here means that only the stat keys, 5 to 10, reach
  // StatNamedBy.
  if (!IsKnownOrder(order) || key < CharacterSortingType::Rarity || key > CharacterSortingType::GetDate) return list;

  // Under a stat, rarity breaks ties in the chosen direction; under the other keys the commonest come first.
  const SortingOrderType rarityOrder = key >= CharacterSortingType::Hitpoint ? order : SortingOrderType::Ascending;
  // With two members level at the top key, rarity decides: sorted by Level, rarity 3 comes before
  // rarity 5 in either direction; sorted by Hitpoint descending, rarity 5 comes first.
  SortByRank(list, [&](const MemberInformation& member) {
    // An entry matters only where all those before it tie. The user character id stands last
    // because it is the store's key, so stored members never tie on the whole array.
    return std::array{
        InOrder(order, MemberSortValue(member, key)),
        InOrder(rarityOrder, member.Rarity),
        HigherFirst(member.Attribute),
        HigherFirst(member.CharacteristicType),
        LowerFirst(member.Level),
        LowerFirst(member.ActiveSkillLevel()),
        LowerFirst(member.Luck),
        LowerFirst(member.UserCharacterId),
    };
  });
  return list;
}

SharedList<MemberInformation> FilterMemberInformationService::Filter(
    const SharedList<MemberInformation>& list, const std::vector<Attribute>& attributes,
    const std::vector<CharacteristicType>& characteristics, const std::vector<Rarity>& rarity) const {
  // A member must pass all three choices. The sub-attribute is not looked at.
  return RecordsWhere(list, [&](const MemberInformation& member) {
    return PassesFilter(attributes, member.Attribute) && PassesFilter(characteristics, member.CharacteristicType) &&
           PassesFilter(rarity, member.Rarity);
  });
}

void SaveSortingCharacterListService::Save(SortingOrderType order, CharacterSortingType key,
                                           const std::vector<Attribute>& attributes,
                                           const std::vector<CharacteristicType>& characteristics,
                                           const std::vector<Rarity>& rarity, int index) const {
  PlayerPrefsUtils::SetObject(PreferenceKey, MemberSortSetting{order, key, attributes, characteristics, rarity, index});
}

MemberSortSetting SaveSortingCharacterListService::Load() const {
  if (auto saved = PlayerPrefsUtils::GetObject<MemberSortSetting>(PreferenceKey)) return std::move(*saved);
  // The fields not named here take the defaults in MemberSortSetting, so changing those changes
  // what a new player sees.
  return {
      .attributes = AllAttribute::Get(), .characteristics = AllCharacteristicType::Get(), .rarity = AllRarity::Get()};
}

void SortingCharacterListService::Sort(SortingOrderType order, CharacterSortingType key,
                                       const std::vector<Attribute>& attributes,
                                       const std::vector<CharacteristicType>& characteristics,
                                       const std::vector<Rarity>& rarity) const {
  const MemberInformationRepository members;
  // Starts from all members, not from the present sort list, so that members hidden by an earlier
  // filter can come back.
  auto shown = FilterMemberInformationService().Filter(members.GetAll(), attributes, characteristics, rarity);
  members.SetAllSortList(SortingMemberInformationService().Sorting(shown, order, key));
}

void SortingCharacterListService::SortAsSaved() const {
  const MemberSortSetting setting = SaveSortingCharacterListService().Load();
  Sort(setting.sortingOrderType, setting.sortingType, setting.attributes, setting.characteristics, setting.rarity);
}

}  // namespace Vantle
