// An effect holder on every cell, for the skills that sweep over the board in a pattern.
#pragma once

#include <array>

#include "battle/view/effects/named_effects.h"

namespace Vantle {

class FieldSkillEffectSquare : public SpotEffect {
 public:
  void SetPosition(int x, int y);
};

class FieldSkillEffectBoardView : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();

  void AddEffect(const std::string& name, const TemplatePtr& effectTemplate);
  void RemoveEffect(const std::string& name);

  // Empty, and false, for a cell that is not on the board.
  Ref<FieldSkillEffectSquare> GetEffect(int x, int y) const;
  bool PlayEffect(int x, int y, const std::string& name, float delay);

 private:
  static constexpr int Columns = 7;
  static constexpr int Rows = 9;

  std::array<Ref<FieldSkillEffectSquare>, std::size_t{Columns} * Rows> fieldSkillEffects;  // Row by row.
};

}  // namespace Vantle
