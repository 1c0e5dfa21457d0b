#pragma once

// An area is one stage of a mission, fought as one battle of several waves.

#include "domain/mission/mission_evaluation.h"
#include "domain/mission/mission_information.h"

namespace Vantle {

struct EventAreaDto;
struct MasterAreaDto;
struct MasterBannerDto;
struct UserAreaDto;

// An Undeveloped area is built only to be shown greyed out, and is never stored.
enum class AreaStatus : int { New = 0, Active = 1, Clear = 2, Undeveloped = 99 };

struct MissionAreaInformation : EnemyAttributes {
  int AreaId = 0;
  int MissionId = 0;
  int NextAreaId = 0;  // 0 for none, as for the story and item ids below.
  MissionType Type = MissionType::Nomal;
  std::string AreaName;
  int OrderNumber = 0;
  AreaStatus Status = AreaStatus::New;
  int RequiredActionPoint = 0;
  int WaveCount = 0;
  int PreferredLevel = 0;
  int AssetBundleId = 0;  // Of the battle's resources.
  int BgmAssetBundleId = 0;
  MissionEvaluationStatus EvaluationStatus = MissionEvaluationStatus::None;
  SharedList<MissionEvaluationInformation> EvaluationInformations;
  SharedList<EvaluationRewardInformation> EvaluationRewards;
  int StartStoryId = 0;
  int BossStoryId = 0;
  int AccomplishedStoryId = 0;
  int UseItemid = 0;  // The key that entering costs.
  int UseItemCategoryId = 0;
  int UseAmount = 0;
  int AssetbundleId = 0;  // Of the area's images, which are in the same bundle.
  VANTLE_FIELDS(AreaId, MissionId, NextAreaId, Type, AreaName, OrderNumber, Status, RequiredActionPoint, WaveCount,
                PreferredLevel, AssetBundleId, BgmAssetBundleId, EvaluationStatus, EvaluationInformations,
                EvaluationRewards, StartStoryId, BossStoryId, AccomplishedStoryId, EnemyAttributeSpade,
                EnemyAttributeHeart, EnemyAttributeClubs, EnemyAttributeDiamond, UseItemid, UseItemCategoryId,
                UseAmount, AssetbundleId)

  void SetStatus(AreaStatus status) { Status = status; }
  void AchieveEvaluation() { EvaluationStatus = MissionEvaluationStatus::Achieved; }
};

// Throws when an area or a mission that it looks up has no master row.
class MissionAreaInformationFactory {
 public:
  std::shared_ptr<MissionAreaInformation> Create(const UserAreaDto& dto) const;
  std::shared_ptr<MissionAreaInformation> Create(const UserAreaDto& dto, const MasterAreaDto& row,
                                                 MissionType type) const;
  SharedList<MissionAreaInformation> CreateList(const std::vector<UserAreaDto>& dtos) const;

  // Areas that the server has no record of yet; all but the undeveloped one are Active.
  std::shared_ptr<MissionAreaInformation> Create(int areaId) const;
  std::shared_ptr<MissionAreaInformation> CreateFirstArea() const;
  std::shared_ptr<MissionAreaInformation> CreateFirstEliteArea() const;
  std::shared_ptr<MissionAreaInformation> UndevelopedCreate(int areaId) const;
  // The first area of the mission.
  std::shared_ptr<MissionAreaInformation> NextCreate(int missionId) const;

  std::shared_ptr<MissionAreaInformation> Create(const EventAreaDto& dto) const;
  SharedList<MissionAreaInformation> CreateList(const std::vector<EventAreaDto>& dtos) const;

  std::shared_ptr<MissionAreaInformation> TutorialMissionAreaCreate(const MasterAreaDto& row) const;
};

class MissionAreaInformationRepository
    : public TableRepository<MissionAreaInformation, &MissionAreaInformation::AreaId> {
 public:
  void Set(const std::shared_ptr<MissionAreaInformation>& area) const;
  // Also empties the area list of every mission that had an event area.
  void ClearEventArea() const;
  // Leaves the selected area.
  void Clear() const;

  // The stored list of the mission's areas itself; null when it never had any.
  std::shared_ptr<SharedList<MissionAreaInformation>> FindList(int missionId) const;
  std::shared_ptr<MissionAreaInformation> FindEventArea(int areaId) const;
  SharedList<MissionAreaInformation> GetAllEventArea() const;

  // The area chosen for play.
  static std::shared_ptr<MissionAreaInformation> SelectedArea();
  void SetSelectArea(std::shared_ptr<MissionAreaInformation> area) const;
};

class EnableNextAreaService {
 public:
  // Stores the area's successor unless it is there already. Only the status Active holds it back, New does not.
  void EnableNextArea(const MissionAreaInformation& area) const;
};

// Replaces the event missions, the event areas and the banners with those of a reply.
class SaveEventAreaService {
 public:
  void Save(const std::vector<EventMissonDto>& missions, const std::vector<EventAreaDto>& areas,
            const std::vector<MasterBannerDto>& banners) const;
};

}  // namespace Vantle
