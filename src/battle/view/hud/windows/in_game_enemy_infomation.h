// Tells about a tapped enemy or NPC: who it is, what it will do next, and how far it reaches and walks.
#pragma once

#include "battle/view/hud/windows/information_window.h"

namespace Vantle {

class CharacterStatusIcons;

class InGameEnemyInfomation : public InformationWindow {
 public:
  // The footprint grown by one step less than the walk count, and four straight arms of the full length.
  static std::vector<PuzzleBoardRect> MoveAreas(PuzzleBoardRect footprint, int walkCount);

  void Bind(Binder& bind) override;
  void Initilaize();
  // These two are ignored during a fade.
  void Open(const CharacterPtr& character);
  void Close() override;

 private:
  void Fill(const CharacterPtr& character);
  void ShowRanges(const InGameCharacterData& character);

  // The first of each is for enemies, the second for NPCs.
  std::vector<SpritePtr> frameSprites;
  std::vector<SpritePtr> skillFrameSprites;
  std::vector<SpritePtr> skillLabelSprites;
  std::vector<SpritePtr> JobSprites;
  std::vector<SpritePtr> AttributeSprites;
  Ref<Label> enemyName;
  Ref<Label> level;
  Ref<Label> skillName;
  Ref<Label> skillDescription;
  Ref<Image> frameImage;
  Ref<Image> skillFrameImage;
  Ref<Image> skillLabelImage;
  Ref<Image> attributeIcon;
  Ref<Image> jobIcon;
  Ref<CharacterStatusIcons> statusIcons;
};

}  // namespace Vantle
