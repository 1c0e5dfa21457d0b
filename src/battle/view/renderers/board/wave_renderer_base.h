// Puts the pieces of a wave on the field, with their gauges and touch panels.
#pragma once

#include "ui/framework/payload_renderer.h"

namespace Vantle {

class BlockInputBoard;
class EnemyInputBoard;
class Field;
class HitpointGauges;
class InGameFooter;
class InGameHeader;
struct WavePayload;

class WaveRendererBase : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  // The blocks are left above the board, for the initial placement to drop.
  void LayOutWave(const WavePayload& wave);
  // The same with every block in its cell, the player's as the start point.
  void LayOutAsItStands(const WavePayload& wave);

  Ref<HitpointGauges> hitpointGauges;
  Ref<InGameHeader> inGameHeader;
  Ref<InGameFooter> footer;

 private:
  void LayOutObjects(const WavePayload& wave);
  void LayOutCharacters(const WavePayload& wave);

  Ref<Field> field;
  Ref<BlockInputBoard> blockInputBoard;
  Ref<EnemyInputBoard> enemyInputBoard;
};

}  // namespace Vantle
