// The endpoints of the development tools. A server serves them only when started with --debug-endpoints.
#include "data/wire/endpoints/debug_dto.h"
#include "data/wire/endpoints/master_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

constexpr int MostSentAtOnce = 9999;

// Clears every area of the same kind that comes before the chosen one, and opens the chosen one with its mission.
void MoveToArea(Call& call, const SetDebugAreaMoveRequestDto& request, SetDebugAreaMoveResponseDto& reply) {
  const Area& target = Named(FindById(call.game.areas, request.areaId));
  for (const Area& area : call.game.areas) {
    if (area.id == target.id) break;
    if (area.kind == target.kind) MarkCleared(call, area);
  }
  OpenMission(call, target.missionId);
  OpenArea(call, target.id).status = Status::Active;
  reply.userMissionDtoList = MissionRows(call);
  reply.userAreaDtoList = AreaRows(call);
}

void SendDebugPresent(Call& call, const SendDebugPresentBoxRequestDto& request, SendDebugPresentBoxResponseDto& reply) {
  Named(FindById(call.game.master.masterItemDtoList, request.itemId));
  RefuseUnless(request.amount >= 1 && request.amount <= MostSentAtOnce);
  reply.userMailDto = SendPresent(call, {request.itemId, request.amount}, "デバッグ配布", "開発用に配布されました。");
}

void ProbePresentBox(Call&, const TestPresentBoxRequestDto&, TestPresentBoxResponseDto&) {}

void GetToolMaster(Call& call, const GetToolMasterRequestDto&, GetToolMasterResponseDto& reply) {
  const GetMasterResponseDto master = call.game.MasterAt(call.now);
#define VANTLE_COPY(name) reply.name = master.name;
  VANTLE_COPY(masterCharacterDtoList)
  VANTLE_COPY(masterCharacterLevelDtoList)
  VANTLE_COPY(masterAreaDtoList)
  VANTLE_COPY(masterMissionDtoList)
  VANTLE_COPY(masterItemDtoList)
  VANTLE_COPY(masterEnemyDtoList)
  VANTLE_COPY(masterEnemyLevelDtoList)
  VANTLE_COPY(masterLevelDtoList)
  VANTLE_COPY(masterGimmickDtoList)
  VANTLE_COPY(masterCharacterSkillDtoList)
  VANTLE_COPY(masterCharacterSkillLevelDtoList)
  VANTLE_COPY(masterOrderItemDtoList)
  VANTLE_COPY(masterOccupationDtoList)
  VANTLE_COPY(masterOccupationRankDtoList)
  VANTLE_COPY(masterOccupationMaterialDtoList)
  VANTLE_COPY(masterOccupationMaximumDtoList)
  VANTLE_COPY(masterOccupationChargeSkillGroupDtoList)
  VANTLE_COPY(masterPlayerChargeSkillDtoList)
  VANTLE_COPY(masterCharacterChargeSkillDtoList)
  VANTLE_COPY(masterEquipmentDtoList)
  VANTLE_COPY(masterEquipmentLevelDtoList)
  VANTLE_COPY(masterEquipmentLevelupMaterialDtoList)
  VANTLE_COPY(masterPlayerSkillDtoList)
  VANTLE_COPY(masterPlayerSkillLevelDtoList)
  VANTLE_COPY(masterCharacterEvolveGroupDtoList)
  VANTLE_COPY(masterCharacterMaterialDtoList)
  VANTLE_COPY(masterShopDtoList)
  VANTLE_COPY(masterAreaEvaluationPointDtoList)
  VANTLE_COPY(masterAreaEvaluationPointItemDtoList)
  VANTLE_COPY(masterCharacterBookDtoList)
  VANTLE_COPY(masterPaymentDtoList)
  VANTLE_COPY(masterLoginBonusInformationDtoList)
  VANTLE_COPY(masterLoginBonusDetailDtoList)
  VANTLE_COPY(masterLoginBonusItemDtoList)
  VANTLE_COPY(masterLoginDailyBonusInformationDtoList)
  VANTLE_COPY(masterLoginDailyBonusDayDtoList)
  VANTLE_COPY(masterStoryDtoList)
  VANTLE_COPY(masterRecipeDtoList)
  VANTLE_COPY(masterRecipeMaterialDtoList)
  VANTLE_COPY(masterItemDropAreaDtoList)
  VANTLE_COPY(masterTutorialDtoList)
  VANTLE_COPY(areaItemDtoList)
  VANTLE_COPY(areaEnemyDtoList)
  VANTLE_COPY(masterFunctionLockDtoList)
  VANTLE_COPY(masterBannerDtoList)
  VANTLE_COPY(masterBarricadeDtoList)
  VANTLE_COPY(masterAssetbundleDtoList)
  VANTLE_COPY(masterFieldItemDtoList)
#undef VANTLE_COPY
  // The event schedules and the drop rows of the waves are not master tables of this server: they stay empty.
}

}  // namespace

void AddDebugEndpoints(Routes& routes) {
  routes.Add(MoveToArea);
  routes.Add(SendDebugPresent);
  routes.Add(ProbePresentBox);
  routes.Add(GetToolMaster);
}

}  // namespace Vantle::Server
