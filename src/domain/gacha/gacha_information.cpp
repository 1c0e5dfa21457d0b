/*
 * Turns gacha master rows and the player's draw records into shared domain records, and finds the
 * stored ones again by id, page, button or character. The factories only build: a record can be
 * found once it has been put into its repository. Single lookups return the first match, so their
 * keys are expected to be unique or their order to matter.
 */
#include "domain/gacha/gacha_information.h"

#include "data/wire/master_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

// The group number is cast without a check: 1 becomes Friend and 2 Premium, but a row with 3 would
// carry a value that is neither.
std::shared_ptr<GachaPageInformation> GachaPageInformationFactory::Create(const MasterGachaPageDto& row) const {
  return Share(GachaPageInformation{
      .Id = row.id,
      .PageGroupType = static_cast<GachaPageGroupType>(row.gachaGroupId),
      .PageNumber = row.pageNumber,
      .ListUrl = row.listUrl,
      .UseItemId = row.itemId,
      .ImageUrl = row.mainResourceUrl,
      .TitleUrl = row.gadgetUrl,
  });
}

std::shared_ptr<GachaInformation> GachaInformationFactory::Create(const MasterGachaDto& row) const {
  return Share(GachaInformation{
      .GachaId = row.id,
      .GachaGroupId = row.gachaGroupId,
      .CategoryId = row.gachaCategoryId,
      .PageId = row.gachaPageId,
      .PageButtonId = row.pageButtonId,
      .UseItemId = row.itemId,
      .Amount = row.amount,
      .DrawCount = row.drawCount,
      .MaxDrawCount = row.maxAmount,
  });
}

std::shared_ptr<GachaPagePickupInformation> GachaPagePickupInformationFactory::Create(
    const MasterGachaPagePickupCharacterDto& row) const {
  // Filled by position, so the values must stay in the order of the struct's fields. All four
  // fields are ints, and a swapped pair would compile unnoticed.
  return Share(GachaPagePickupInformation{row.id, row.gachaPageId, row.characterId, row.assetbundleId});
}

std::shared_ptr<GachaHistory> GachaHistoryFactory::Create(const UserGachaDto& dto) const {
  // A draw without a readable time counts as long ago; the server still has the last word on drawing again.
  return Share(GachaHistory{dto.gachaId, DateTime::Parse(dto.executeTime).value_or(DateTime())});
}

std::shared_ptr<GachaPageInformation> GachaPageInformationRepository::Find(int id) const {
  return FirstWith(&GachaPageInformation::Id, id);
}

// Page numbers start again in each group, so page 1 exists for Friend and for Premium; the number
// alone would be ambiguous.
std::shared_ptr<GachaPageInformation> GachaPageInformationRepository::Find(GachaPageGroupType pageGroupType,
                                                                           int pageNumber) const {
  return FirstRecordWhere(Stored(), [&](const GachaPageInformation& page) {
    return page.PageGroupType == pageGroupType && page.PageNumber == pageNumber;
  });
}

std::shared_ptr<GachaInformation> GachaInformationRepository::Find(int gachaId) const {
  return FirstWith(&GachaInformation::GachaId, gachaId);
}

// The same button ids serve every page, so the page must match too.
std::shared_ptr<GachaInformation> GachaInformationRepository::FindByPageIdAndButtonId(int pageId, int buttonId) const {
  return FirstRecordWhere(Stored(), [&](const GachaInformation& gacha) {
    return gacha.PageId == pageId && gacha.PageButtonId == buttonId;
  });
}

SharedList<GachaInformation> GachaInformationRepository::FindBydPageId(int pageId) const {
  return AllWith(&GachaInformation::PageId, pageId);
}

std::shared_ptr<GachaPagePickupInformation> GachaPagePickupInformationRepository::Find(int id) const {
  return FirstWith(&GachaPagePickupInformation::Id, id);
}

// A character featured on several pages yields only its first stored row.
std::shared_ptr<GachaPagePickupInformation> GachaPagePickupInformationRepository::FindCharacterId(
    int characterId) const {
  return FirstWith(&GachaPagePickupInformation::CharacterId, characterId);
}

SharedList<GachaPagePickupInformation> GachaPagePickupInformationRepository::FindGachaPageId(int gachaPageId) const {
  return AllWith(&GachaPagePickupInformation::GachaPageId, gachaPageId);
}

}  // namespace Vantle
