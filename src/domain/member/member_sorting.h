#pragma once

// How the member lists are filtered and ordered, and the choice that the player has saved.

#include "domain/member/member_information.h"

namespace Vantle {

enum class CharacterSortingType : int {
  None = 0,
  Rarity = 1,
  Attribute = 2,
  Characteristic = 3,
  Level = 4,
  Hitpoint = 5,
  AttackPower = 6,
  RecoveryPower = 7,
  Defence = 8,
  EvasionRate = 9,
  CriticalRate = 10,
  Intuition = 11,  // Luck.
  GetDate = 12,
};

class SortingMemberInformationService {
 public:
  // Sorts in place; leaves the list alone for an order or a key that it does not know.
  SharedList<MemberInformation>& Sorting(SharedList<MemberInformation>& list, SortingOrderType order,
                                         CharacterSortingType key) const;
};

class FilterMemberInformationService {
 public:
  // An empty choice lets everything through.
  SharedList<MemberInformation> Filter(const SharedList<MemberInformation>& list,
                                       const std::vector<Attribute>& attributes,
                                       const std::vector<CharacteristicType>& characteristics,
                                       const std::vector<Rarity>& rarity) const;
};

// The choice made on the sort screen, as it is kept in the preferences.
struct MemberSortSetting {
  SortingOrderType sortingOrderType = SortingOrderType::Descending;
  CharacterSortingType sortingType = CharacterSortingType::Rarity;
  std::vector<Attribute> attributes;
  std::vector<CharacteristicType> characteristics;
  std::vector<Rarity> rarity;
  int index = 0;  // Of the key's button on the sort screen.
  VANTLE_FIELDS(sortingOrderType, sortingType, attributes, characteristics, rarity, index)
};

class SaveSortingCharacterListService {
 public:
  static constexpr const char* PreferenceKey = "SortList";

  void Save(SortingOrderType order, CharacterSortingType key, const std::vector<Attribute>& attributes,
            const std::vector<CharacteristicType>& characteristics, const std::vector<Rarity>& rarity, int index) const;
  // Until something is saved: rarest first, with every attribute, characteristic and rarity chosen.
  MemberSortSetting Load() const;
};

// Rebuilds the member store's sort list from all members.
class SortingCharacterListService {
 public:
  void Sort(SortingOrderType order, CharacterSortingType key, const std::vector<Attribute>& attributes,
            const std::vector<CharacteristicType>& characteristics, const std::vector<Rarity>& rarity) const;
  void SortAsSaved() const;
};

}  // namespace Vantle
