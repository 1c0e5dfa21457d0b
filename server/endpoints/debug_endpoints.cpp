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
#define VANTLE_COPY(member, Record, step, required, tools) VANTLE_IN_TOOLS(tools, reply.member = master.member;)
  VANTLE_MASTER_TABLES(VANTLE_COPY, VANTLE_NO_TABLE)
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
