// The battle as it stands when the scene opens.
#pragma once

#include <memory>

#include "battle/flow/turn/wave_payload.h"
#include "domain/mission/mission_area_information.h"

namespace Vantle {

struct InGameStartPayload : WavePayload {
  using WavePayload::WavePayload;

  bool Resume = false;
  std::shared_ptr<MissionAreaInformation> MissionArea;
  int CurrentTurnNum = 1;  // The battle's turn counter.
  MemberList Members;      // The support member last.
};

}  // namespace Vantle
