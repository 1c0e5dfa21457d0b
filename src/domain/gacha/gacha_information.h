#pragma once

// The gacha's pages, the draw buttons and featured members on them, and when the player last drew.

#include <string>

#include "base/clock.h"
#include "domain/shared/record_repository.h"

namespace Vantle {

struct MasterGachaDto;
struct MasterGachaPageDto;
struct MasterGachaPagePickupCharacterDto;
struct UserGachaDto;

// Friend pages are paid with gacha points, Premium pages with diamonds.
enum class GachaPageGroupType : int { Friend = 1, Premium = 2 };

struct GachaPageInformation {
  int Id = 0;
  GachaPageGroupType PageGroupType = GachaPageGroupType::Friend;
  int PageNumber = 0;   // From 1 within the group.
  std::string ListUrl;  // The rates and contents.
  int UseItemId = 0;
  std::string ImageUrl;
  std::string TitleUrl;
};

// One draw button.
struct GachaInformation {
  int GachaId = 0;
  int GachaGroupId = 0;
  int CategoryId = 0;  // GameConstant::GACHA_CATEGORY_ID_*.
  int PageId = 0;
  int PageButtonId = 0;  // GameConstant::GACHA_PAGE_BUTTON_ID_*.
  int UseItemId = 0;
  int Amount = 0;     // The price of one draw.
  int DrawCount = 0;  // Members in one draw.
  int MaxDrawCount = 0;
};

struct GachaPagePickupInformation {
  int Id = 0;
  int GachaPageId = 0;
  int CharacterId = 0;
  int AssetbundleId = 0;
};

struct GachaHistory {
  int GahcaId = 0;
  DateTime Time;  // Of the last draw, as the server wrote it.
};

class GachaPageInformationFactory {
 public:
  std::shared_ptr<GachaPageInformation> Create(const MasterGachaPageDto& row) const;
};

class GachaInformationFactory {
 public:
  std::shared_ptr<GachaInformation> Create(const MasterGachaDto& row) const;
};

class GachaPagePickupInformationFactory {
 public:
  std::shared_ptr<GachaPagePickupInformation> Create(const MasterGachaPagePickupCharacterDto& row) const;
};

class GachaHistoryFactory {
 public:
  std::shared_ptr<GachaHistory> Create(const UserGachaDto& dto) const;
};

class GachaPageInformationRepository : public ListRepository<GachaPageInformation> {
 public:
  std::shared_ptr<GachaPageInformation> Find(int id) const;
  std::shared_ptr<GachaPageInformation> Find(GachaPageGroupType pageGroupType, int pageNumber) const;
};

class GachaInformationRepository : public ListRepository<GachaInformation> {
 public:
  std::shared_ptr<GachaInformation> Find(int gachaId) const;
  std::shared_ptr<GachaInformation> FindByPageIdAndButtonId(int pageId, int buttonId) const;
  SharedList<GachaInformation> FindBydPageId(int pageId) const;
};

class GachaPagePickupInformationRepository : public ListRepository<GachaPagePickupInformation> {
 public:
  std::shared_ptr<GachaPagePickupInformation> Find(int id) const;
  std::shared_ptr<GachaPagePickupInformation> FindCharacterId(int characterId) const;
  SharedList<GachaPagePickupInformation> FindGachaPageId(int gachaPageId) const;
  // The stored list itself, to read: no copy is made.
  const SharedList<GachaPagePickupInformation>& GetAll() const { return Stored(); }
};

using GachaHistoryRepository = TableRepository<GachaHistory, &GachaHistory::GahcaId>;

}  // namespace Vantle
