// An active skill of the player, of a member or of the equipment. They differ only in the gauge that they empty.
#pragma once

#include <memory>

#include "battle/view/renderers/phase_renderer_base.h"

namespace Vantle {

struct ActiveSkillResultPayload;
struct EquipmentActiveSkillResultPayload;
struct MemberActiveSkillResultPayload;
struct PlayerActiveSkillResultPayload;

class ActiveSkillResultRendererBase : public PhaseRendererBase {
 protected:
  static void RenderSkill(const std::shared_ptr<ActiveSkillResultPayload>& payload);

 private:
  static void Complete(const ActiveSkillResultPayload& payload);
};

class PlayerActiveSkillResultPayloadRenderer : public ActiveSkillResultRendererBase {
 public:
  void Render(const std::shared_ptr<PlayerActiveSkillResultPayload>& payload);
};

class MemberActiveSkillResultPayloadRenderer : public ActiveSkillResultRendererBase {
 public:
  void Render(const std::shared_ptr<MemberActiveSkillResultPayload>& payload);
};

class EquipmentActiveSkillResultPayloadRenderer : public ActiveSkillResultRendererBase {
 public:
  void Render(const std::shared_ptr<EquipmentActiveSkillResultPayload>& payload);
};

}  // namespace Vantle
