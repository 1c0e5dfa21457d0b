#pragma once

// Mandates are tasks set by the server, which also counts their progress. The wire calls them orders.

#include <cstdint>
#include <string>

#include "domain/item/item_information.h"

namespace Vantle {

struct MasterOrderItemDto;
struct OrderInformationDto;
struct UserLocalData;

enum class MandateCategory : int { Regular = 1, DailyWork = 2 };

// New is InProgress that the player has not seen yet.
enum class MandateStatus : int { None = 0, New = 1, InProgress = 2, Completed = 3, Received = 4 };

struct MandateProgress {
  int Max = 0;
  int Value = 0;

  // A fraction; a goal of 0 counts as reached.
  float Percentage() const { return Max == 0 ? 1.0f : static_cast<float>(Value) / static_cast<float>(Max); }
};

struct MandateRewardInformation {
  int ItemId = 0;
  int CharacterId = 0;  // 0 unless the reward is a member.
  int CategoryId = 0;
  int Count = 0;
  std::string Name;

  bool IsCharacter() const { return IsCharacterCategory(CategoryId); }
};

// The dates are the server's texts.
struct MandateInformation {
  int Id = 0;
  std::string Name;
  MandateCategory Category = MandateCategory::Regular;
  MandateStatus Status = MandateStatus::None;
  MandateProgress Progress;
  std::string LimitDate;
  SharedList<MandateRewardInformation> RewaordItems;
  std::string CompletedDate;
  std::string ReceivedDate;
  bool HasLimit = false;

  void SetRecevedStatus(std::string receivedDate);
};

class MandateRewardInformationFactory {
 public:
  // Null, and an error in the log, when the item has no master row.
  std::shared_ptr<MandateRewardInformation> Create(const MasterOrderItemDto& row) const;
};

class MandateInformationFactory {
 public:
  // Reads the clock and the saved reading times once; they decide which mandates are New.
  MandateInformationFactory();
  std::shared_ptr<MandateInformation> Create(const OrderInformationDto& order, MandateCategory category) const;

 private:
  MandateStatus StatusOf(const OrderInformationDto& order, MandateCategory category) const;
  bool IsUnread(const OrderInformationDto& order, MandateCategory category) const;

  std::shared_ptr<UserLocalData> userLocalData;
  std::int64_t nowUnixTime;
};

class MandateInformationRepository : public ListRepository<MandateInformation> {
 public:
  // Ids are unique only within a category.
  std::shared_ptr<MandateInformation> Find(MandateCategory category, int id) const;
  SharedList<MandateInformation> FindByCategory(MandateCategory category) const;
  SharedList<MandateInformation> FindByStatus(MandateStatus status) const;
  // A mandate is challenging until its reward has been received, and achieved from then on.
  SharedList<MandateInformation> FindChallengingByCategory(MandateCategory category) const;
  SharedList<MandateInformation> FindAchievedByCategory(MandateCategory category) const;
};

}  // namespace Vantle
