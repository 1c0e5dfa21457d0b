#pragma once

// Rewards and gifts that wait in the present box, and the history of those already received.

#include <string>

#include "domain/item/item_information.h"
#include "domain/player/player.h"

namespace Vantle {

struct LogUserMailDto;
struct UserMailDto;

// What a present holds. Its dates are the server's texts.
struct PresentContent {
  int ItemId = 0;
  int CategoryId = 0;
  int CharacterId = 0;  // 0 unless the present is a member.
  std::string Name;
  std::string Message;
  int Count = 0;
  std::string ExpirationDate;

  bool IsCharacter() const { return IsCharacterCategory(CategoryId); }
};

struct PresentItemInformation : PresentContent {
  int Id = 0;
  std::string DistributionDate;
};

struct PresentReceiveHistoryInformation : PresentContent {
  std::string ReceivedDate;
};

// Both answer null for a member that is not in the master data.
class PresentItemInformationFactory {
 public:
  std::shared_ptr<PresentItemInformation> Create(const UserMailDto& dto) const;
};

class PresentReceiveHistoryInformationFactory {
 public:
  std::shared_ptr<PresentReceiveHistoryInformation> Create(const LogUserMailDto& dto) const;
};

class PresentItemInformationRepository : public ListRepository<PresentItemInformation> {
 public:
  // Ignores the null of a present that could not be built.
  void Set(std::shared_ptr<PresentItemInformation> present) const;

  std::shared_ptr<PresentItemInformation> Find(int id) const;
  // At most `count` presents from position `index` on.
  SharedList<PresentItemInformation> GetList(int index, int count) const;

  // How many wait on the server, which may be more than it has sent. Clear leaves it.
  static int UserMailTotalCount();
  void SetUserMailTotalCount(int value) const;
  void SubtractUserMailTotalCount(int value) const;
};

struct PresentItemListPayload {
  SharedList<PresentItemInformation> Items;
  bool IsEmpty;

  explicit PresentItemListPayload(SharedList<PresentItemInformation> items)
      : Items(std::move(items)), IsEmpty(Items.empty()) {}
};

struct PresentReceiveHistoryListPayload {
  SharedList<PresentReceiveHistoryInformation> Histories;
  bool IsEmpty;

  explicit PresentReceiveHistoryListPayload(SharedList<PresentReceiveHistoryInformation> histories)
      : Histories(std::move(histories)), IsEmpty(Histories.empty()) {}
};

struct ReceivePresentItemResultPayload {
  SharedList<PresentItemInformation> ReceiveItems;
  bool IsEmpty = false;  // No present is left in the store.
  std::shared_ptr<Vantle::Player> Player;
};

}  // namespace Vantle
