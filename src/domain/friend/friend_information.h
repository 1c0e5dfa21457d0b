#pragma once

// Other players as the server lists them: friends, requests, search hits and supports for the next battle.

#include <string>

#include "base/fields.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/record_repository.h"

namespace Vantle {

struct UserInformationDto;

struct OtherPlayerInformation {
  int UserId = 0;
  std::string Name;
  int Level = 0;
  int CharacterId = 0;  // The member that this player lends.
  int CharacterLevel = 0;
  int ActiveSkillLevel = 0;
  int FriendStatus = 0;      // GameConstant::USER_FRIEND_STATUS_*.
  std::string LastPlayTime;  // Ready to show.
  std::string Message;
  int SearchUserId = 0;
  int LimitBreak = 0;
  Vantle::Rarity Rarity = Vantle::Rarity::Rarity1;
  VANTLE_FIELDS(UserId, Name, Level, CharacterId, CharacterLevel, ActiveSkillLevel, FriendStatus, LastPlayTime, Message,
                SearchUserId, LimitBreak, Rarity)

  void Read(const UserInformationDto& dto);
};

struct FriendInformation : OtherPlayerInformation {};

struct FriendRequestInformation : OtherPlayerInformation {};

struct FriendSearchResultInformation : OtherPlayerInformation {};

struct SupportPlayerInformation : OtherPlayerInformation {
  int Id = 0;  // Given by the client: the same user may be offered in several lists.
  VANTLE_DERIVED_FIELDS(OtherPlayerInformation, Id)
};

template <class Record>
class FriendRecordFactory {
 public:
  std::shared_ptr<Record> Create(const UserInformationDto& dto) const {
    auto record = std::make_shared<Record>();
    record->Read(dto);
    return record;
  }
  SharedList<Record> CreateList(const std::vector<UserInformationDto>& dtos) const { return CreateEach(*this, dtos); }
};

using FriendInformationFactory = FriendRecordFactory<FriendInformation>;
using FriendRequestInformationFactory = FriendRecordFactory<FriendRequestInformation>;
using FriendSearchResultInformationFactory = FriendRecordFactory<FriendSearchResultInformation>;

class SupportPlayerInformationFactory {
 public:
  std::shared_ptr<SupportPlayerInformation> Create(int id, const UserInformationDto& dto) const;
};

template <class Record>
class FriendRecordRepository : public TableRepository<Record, &Record::UserId> {
 public:
  SharedList<Record> FindAll() const { return this->GetAll(); }
  void Remove(int userId) const { this->Table().Remove(userId); }
};

using FriendInformationRepository = FriendRecordRepository<FriendInformation>;
using FriendRequestInformationRepository = FriendRecordRepository<FriendRequestInformation>;
using FriendSearchResultInformationRepository = FriendRecordRepository<FriendSearchResultInformation>;

class SupportPlayerInformationRepository
    : public TableRepository<SupportPlayerInformation, &SupportPlayerInformation::Id> {
 public:
  // The support for the next battle, or null. Clear leaves it.
  static std::shared_ptr<SupportPlayerInformation> SelectedSupportPlayer();
  void SetSelectSupportPlayer(std::shared_ptr<SupportPlayerInformation> value) const;
};

}  // namespace Vantle
