// A burst on one cell, or rings of them that spread from a cell over the board.
#pragma once

#include <string>
#include <vector>

#include "core/board/puzzle_board_point.h"
#include "domain/skill/skill_effect_type.h"
#include "engine/scene/component.h"

namespace Vantle {

class CharacterBoardView;

class ChargeSkillEffect : public Component {
 public:
  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  // The look is always the scene's own template, whatever the name.
  void Play(PuzzleBoardPoint center, const std::string& templateName, ResourceType type,
            const std::vector<PuzzleBoardPoint>& effectPoints);
  void Complete() { OnCompleteHandler(); }

 private:
  using Rings = std::vector<std::vector<Ref<Node>>>;  // By distance from the centre.

  Ref<Node> CreateInstance(Vec3 position);
  void PlaySingle(Vec3 position);
  Rings CreateRings(PuzzleBoardPoint center, const std::vector<PuzzleBoardPoint>& effectPoints);
  Routine Spread(Rings rings);

  Ref<CharacterBoardView> characterBoard;
  TemplatePtr effectTemplate;
};

}  // namespace Vantle
