/*
 * Turns the server's mail records into presents and history entries, and reads the stored presents
 * by id or by page. Both factories share one builder for the common content and then add their own
 * id and dates. The total count is kept apart from the list, so storing a present does not change
 * it.
 */
#include "domain/presentbox/present_information.h"

#include "data/master_repositories.h"
#include "data/wire/user_records.h"

namespace Vantle {

namespace {

StaticStore<int> userMailTotalCount;

// Works for both mail types because they name these fields alike.
template <class Present, class Mail>
std::shared_ptr<Present> BuildPresent(const Mail& mail) {
  auto present = std::make_shared<Present>();
  present->ItemId = mail.itemId;
  present->CategoryId = mail.itemCategoryId;
  present->Name = mail.subject;
  present->Message = mail.body;
  present->Count = mail.amount;
  present->ExpirationDate = mail.limitDate;
  // IsCharacter reads CategoryId, which therefore has to be set before this.
  if (present->IsCharacter()) {
    const auto character = MasterCharacterRepository().FindByItemId(mail.itemId);
    if (!character) return nullptr;
    present->CharacterId = character->id;
  }
  return present;
}

}  // namespace

std::shared_ptr<PresentItemInformation> PresentItemInformationFactory::Create(const UserMailDto& dto) const {
  auto present = BuildPresent<PresentItemInformation>(dto);
  if (!present) return nullptr;
  present->Id = dto.id;
  present->DistributionDate = dto.receivedDate;
  return present;
}

std::shared_ptr<PresentReceiveHistoryInformation> PresentReceiveHistoryInformationFactory::Create(
    const LogUserMailDto& dto) const {
  auto history = BuildPresent<PresentReceiveHistoryInformation>(dto);
  if (history) history->ReceivedDate = dto.receivedDate;
  return history;
}

// Hides the base class's Set, which is why the call inside names the base.
void PresentItemInformationRepository::Set(std::shared_ptr<PresentItemInformation> present) const {
  if (present) ListRepository::Set(std::move(present));
}

std::shared_ptr<PresentItemInformation> PresentItemInformationRepository::Find(int id) const {
  return FirstWith(&PresentItemInformation::Id, id);
}

// Out-of-range arguments shorten the page instead of failing. With 8 stored, index 5 and count 10
// give the last three; index 20 or a negative count gives an empty list.
SharedList<PresentItemInformation> PresentItemInformationRepository::GetList(int index, int count) const {
  const int start = std::clamp(index, 0, Count());
  const auto first = Stored().begin() + start;
  return {first, first + std::clamp(count, 0, Count() - start)};
}

int PresentItemInformationRepository::UserMailTotalCount() { return *userMailTotalCount; }

void PresentItemInformationRepository::SetUserMailTotalCount(int value) const { *userMailTotalCount = value; }

void PresentItemInformationRepository::SubtractUserMailTotalCount(int value) const { *userMailTotalCount -= value; }

}  // namespace Vantle
