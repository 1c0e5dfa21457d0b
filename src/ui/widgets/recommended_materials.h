// Chooses the cards that a member grid's batch selection picks.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "ui/widgets/character_list_view_item.h"

namespace Vantle {

class MemberTrainingRecomendedMaterialsFilterService {
 public:
  using Card = Ref<CharacterListViewItem>;
  using Cards = std::vector<Card>;

  // With a base: up to `materialsCount` cards, the members that are worth keeping last. Without: every selectable
  // card, the commonest first.
  Cards Execute(const Card& base, const OrderedMap<int, Card>& cards, int materialsCount);

 private:
  Cards GetFilteringList01() const;  // Training materials of the base's attribute, the rarest first.
  Cards GetFilteringList02() const;  // Those of other attributes.
  Cards GetFilteringList03() const;  // Everyone else, the commonest first.
  Cards TrainingMaterials(bool ofBaseAttribute) const;
  // Takes as many as are still wanted, and tells whether that completes the selection.
  bool AddResult(Cards cards);

  size_t MaterialsCount = 0;  // Still wanted.
  Card BaseSelectedCharacterListViewItem;
  Cards candidates;  // Selectable, and not the base.
  Cards Result;
};

}  // namespace Vantle
