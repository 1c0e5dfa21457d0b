/*
 * Picks cards in up to three passes over one pool: materials of the base's attribute, other
 * materials, then everyone else. Execute fills the pool and sets the base and the count, which the
 * passes and AddResult rely on. Each pass filters and sorts its own copy of the pool, and
 * AddResult takes cards from its front until none are wanted.
 */
#include "ui/widgets/recommended_materials.h"

#include <algorithm>

#include "base/log.h"
#include "core/constants/game_constant.h"

namespace Vantle {

namespace {

using MaterialCard = MemberTrainingRecomendedMaterialsFilterService::Card;

bool EqualsTrainingMaterials(const MaterialCard& card) {
  return card->Member().CharacterCategoryId == GameConstant::CHARACTER_CATEGORY_ID_MIX_MATERIAL;
}

bool AscRarity(const MaterialCard& a, const MaterialCard& b) { return a->Member().Rarity < b->Member().Rarity; }

bool DescRarity(const MaterialCard& a, const MaterialCard& b) { return AscRarity(b, a); }

}  // namespace

auto MemberTrainingRecomendedMaterialsFilterService::Execute(const Card& base, const OrderedMap<int, Card>& cards,
                                                             int materialsCount) -> Cards {
  candidates = cards.Values();
  std::erase_if(candidates, [&](const Card& card) { return !card->Selectable() || card == base; });
  if (!base) {
    // A stable sort, so cards of equal rarity keep the order they had in the map.
    std::stable_sort(candidates.begin(), candidates.end(), AscRarity);
    return candidates;
  }
  BaseSelectedCharacterListViewItem = base;
  // A negative count becomes 0 here; converted as it is, it would turn into a huge unsigned
  // number.
  MaterialsCount = static_cast<size_t>(std::max(materialsCount, 0));
  Result.clear();
  // The && stops at the first pass that completes the selection. With 5 wanted and passes that
  // offer 3, 1 and 9 cards, the result takes 3, 1 and 1.
  if (!AddResult(GetFilteringList01()) && !AddResult(GetFilteringList02())) AddResult(GetFilteringList03());
  return Result;
}

auto MemberTrainingRecomendedMaterialsFilterService::GetFilteringList01() const -> Cards {
  return TrainingMaterials(true);
}

auto MemberTrainingRecomendedMaterialsFilterService::GetFilteringList02() const -> Cards {
  return TrainingMaterials(false);
}

auto MemberTrainingRecomendedMaterialsFilterService::GetFilteringList03() const -> Cards {
  Cards cards = candidates;
  std::erase_if(cards, EqualsTrainingMaterials);
  std::stable_sort(cards.begin(), cards.end(), AscRarity);
  return cards;
}

auto MemberTrainingRecomendedMaterialsFilterService::TrainingMaterials(bool ofBaseAttribute) const -> Cards {
  const Attribute attribute = BaseSelectedCharacterListViewItem->Member().Attribute;
  Cards cards = candidates;
  std::erase_if(cards, [&](const Card& card) {
    // The second test drops a card when its match with the base's attribute is not the one asked
    // for: true keeps the same attribute, false keeps the rest.
    return !EqualsTrainingMaterials(card) || (card->Member().Attribute == attribute) != ofBaseAttribute;
  });
  std::stable_sort(cards.begin(), cards.end(), DescRarity);
  return cards;
}

bool MemberTrainingRecomendedMaterialsFilterService::AddResult(Cards cards) {
  // Cuts the list from the back, so the order of the pass decides who stays. The minimum also
  // keeps the subtraction below from going under zero.
  cards.resize(std::min(cards.size(), MaterialsCount));
  Log::Info("フィルタリングで取得したアイテム数 : {0}", cards.size());
  Log::Info("フィルタリングで取得したアイテム合計数 : {0}", cards.size() + Result.size());
  Result.insert(Result.end(), cards.begin(), cards.end());
  MaterialsCount -= cards.size();
  Log::Info(MaterialsCount == 0 ? "フィルタリング終了" : "フィルタリング続行");
  return MaterialsCount == 0;
}

}  // namespace Vantle
