// The master tables of assets, stories and spoken lines.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/resource_records.h"

namespace Vantle {

class MasterAssetbundleRepository : public DtoRepositoryBase<MasterAssetbundleRepository, MasterAssetbundleDto> {
 public:
  Row Find(int id) const;
  // The argument type picks the key: an int is taken as the row id, a string as the tag.
  Row Find(const std::string& tagName) const;
};

class MasterBannerRepository : public DtoRepositoryBase<MasterBannerRepository, MasterBannerDto> {
 public:
  Row Find(int id) const;
};

class MasterMessageRepository : public DtoRepositoryBase<MasterMessageRepository, MasterMessageDto> {
 public:
  Row Find(int id) const;
  // Suits callers that need just one line. Where a character has several in a category, which one
  // is returned is up to the base search, so use FindList to choose among them.
  Row FindByCharacterIdAndMessageCategoryId(int characterId, int messageCategoryId) const;
  Rows FindList(int characterId, int messageCategoryId) const;
};

class MasterNavigationInformationRepository
    : public DtoRepositoryBase<MasterNavigationInformationRepository, MasterNavigationInformationDto> {
 public:
  Row Find(int id) const;
  // Returns a list, since several information rows can carry the same characterId.
  Rows FindByCharactertId(int characterId) const;
};

class MasterNavigationRepository : public DtoRepositoryBase<MasterNavigationRepository, MasterNavigationDto> {
 public:
  Row Find(int id) const;
  // Takes a timingId and returns one navigation row, while Find takes that row's own id.
  Row FindByTimingId(int timingId) const;
};

class MasterSoundRepository : public DtoRepositoryBase<MasterSoundRepository, MasterSoundDto> {
 public:
  Row Find(int id) const;
  // The value is matched exactly, so sounds with a different loadTimingType have to be requested
  // separately.
  Rows FindByLoadTiming(int loadTimingType) const;
};

class MasterStoryCharacterRepository
    : public DtoRepositoryBase<MasterStoryCharacterRepository, MasterStoryCharacterDto> {
 public:
  Row Find(int id) const;
};

class MasterStoryRepository : public DtoRepositoryBase<MasterStoryRepository, MasterStoryDto> {
 public:
  Row Find(int id) const;
};

}  // namespace Vantle
