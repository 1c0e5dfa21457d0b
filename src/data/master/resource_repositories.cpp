/*
 * Finds asset, message, navigation, sound and story rows by equality on one or two columns, using
 * the inherited helpers. Messages can be fetched as one row or as a list from the same pair of
 * keys, so the caller's choice of method decides how several lines for one situation are handled.
 */
#include "data/master/resource_repositories.h"

namespace Vantle {

auto MasterAssetbundleRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Tags are compared with the stored tagName as whole strings; no part of a name is searched for.
auto MasterAssetbundleRepository::Find(const std::string& tagName) const -> Row {
  return FindBy<&Dto::tagName>(tagName);
}

auto MasterBannerRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterMessageRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterMessageRepository::FindByCharacterIdAndMessageCategoryId(int characterId, int messageCategoryId) const
    -> Row {
  return FindBy<&Dto::characterId, &Dto::messageCategoryId>(characterId, messageCategoryId);
}

// Uses the same two columns as the method above, but returns the matching lines as a list.
auto MasterMessageRepository::FindList(int characterId, int messageCategoryId) const -> Rows {
  return FindListBy<&Dto::characterId, &Dto::messageCategoryId>(characterId, messageCategoryId);
}

auto MasterNavigationInformationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterNavigationInformationRepository::FindByCharactertId(int characterId) const -> Rows {
  return FindListBy<&Dto::characterId>(characterId);
}

auto MasterNavigationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterNavigationRepository::FindByTimingId(int timingId) const -> Row { return FindBy<&Dto::timingId>(timingId); }

auto MasterSoundRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Lets a caller collect the sounds that share one loadTimingType in a single search.
auto MasterSoundRepository::FindByLoadTiming(int loadTimingType) const -> Rows {
  return FindListBy<&Dto::loadTimingType>(loadTimingType);
}

auto MasterStoryCharacterRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterStoryRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

}  // namespace Vantle
