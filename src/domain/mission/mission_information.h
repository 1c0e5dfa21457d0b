#pragma once

// A mission is a chapter of play, made up of areas.

#include <string>

#include "base/fields.h"
#include "domain/shared/record_repository.h"

namespace Vantle {

struct EventMissonDto;
struct MasterMissionDto;
struct UserMissionDto;

enum class MissionType : int { Nomal = 0, Event = 1, Elite = 2 };

enum class MissionStatus : int { New = 0, Active = 1, Clear = 2, Complete = 3 };

enum class EventMissionType : int {
  None = 0,
  Material = 1,
  Training = 2,
  Awake = 3,
  Gold = 4,
  Soul = 5,
  LimitedEvent = 6,
};

// Elite or Nomal, by the row's mission group.
MissionType MissionTypeOf(const MasterMissionDto& row);

// The suits to expect among the enemies of a mission or an area.
struct EnemyAttributes {
  bool EnemyAttributeSpade = false;
  bool EnemyAttributeHeart = false;
  bool EnemyAttributeClubs = false;
  bool EnemyAttributeDiamond = false;

  template <class Row>
  void ReadEnemyAttributes(const Row& row) {
    EnemyAttributeSpade = row.enemyAttributeSpade;
    EnemyAttributeHeart = row.enemyAttributeHeart;
    EnemyAttributeClubs = row.enemyAttributeClubs;
    EnemyAttributeDiamond = row.enemyAttributeDiamond;
  }
};

struct MissionInformation : EnemyAttributes {
  int MissionId = 0;
  std::string MissionName;
  MissionType Type = MissionType::Nomal;
  MissionStatus Status = MissionStatus::New;
  int OrderNumber = 0;
  // These five are set for event missions only.
  std::string EndTime;
  Vantle::EventMissionType EventMissionType = Vantle::EventMissionType::None;
  bool UseKeyFlag = false;
  int DailyChallengeLimit = 0;
  int DailyPlayCount = 0;
  int AssetbundleId = 0;
  VANTLE_FIELDS(MissionId, MissionName, Type, Status, OrderNumber, EnemyAttributeSpade, EnemyAttributeHeart,
                EnemyAttributeClubs, EnemyAttributeDiamond, EndTime, EventMissionType, UseKeyFlag, DailyChallengeLimit,
                DailyPlayCount, AssetbundleId)

  void SetStatus(MissionStatus status) { Status = status; }
};

class MissionInformationFactory {
 public:
  // Null when the mission has no master row; CreateList keeps such entries.
  std::shared_ptr<MissionInformation> Create(const UserMissionDto& dto) const;
  SharedList<MissionInformation> CreateList(const std::vector<UserMissionDto>& dtos) const;
  std::shared_ptr<MissionInformation> CreateFirstMission() const;
  std::shared_ptr<MissionInformation> CreateFirstEliteMission() const;

  std::shared_ptr<MissionInformation> Create(const EventMissonDto& dto) const;
  SharedList<MissionInformation> CreateList(const std::vector<EventMissonDto>& dtos) const;

  std::shared_ptr<MissionInformation> TutorialMissionCreate(const MasterMissionDto& row) const;
};

class MissionInformationRepository : public TableRepository<MissionInformation, &MissionInformation::MissionId> {
 public:
  void Set(const std::shared_ptr<MissionInformation>& mission) const;
  void ClearEventMission() const;
  void Clear() const;

  SharedList<MissionInformation> GetAllNomalMission() const;
  SharedList<MissionInformation> GetAllEventMission() const;
  SharedList<MissionInformation> GetAlleliteMission() const;
};

// The mission chosen for play.
class SelectMissionInformationRepository {
 public:
  static std::shared_ptr<MissionInformation> SelectedMission();
  void SetSelectMission(std::shared_ptr<MissionInformation> mission) const;
};

}  // namespace Vantle
