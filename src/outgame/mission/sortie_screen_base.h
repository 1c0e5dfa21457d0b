// What the pages on the way to a battle have in common.
#pragma once

#include "ui/framework/scene_names.h"
#include "ui/framework/screen_base.h"

namespace Vantle {

class SortieScreenBase : public ScreenBase {
 public:
  // The carrier pigeon, which some event areas cost.
  static constexpr int EventKeyItemId = 110001;

  void ShowFooter() override;
  // Only if the player has more members than room.
  static void ShowMemberLimitOverPopup();

 protected:
  explicit SortieScreenBase(SceneType scene) : ownScene(scene) {}

  // Whether the tutorial of the first battle leads the way.
  static bool IsGuided();
  static std::string HeldKeyCountText();
  static void OpenAreaDetail(int areaId);

  // Shows the content, the title and the footer.
  void ShowPage();
  // Closes the footer, and then goes back one page.
  void SceneReturn() const { ReturnToward(ownScene); }
  static void ReturnToward(SceneType scene);

 private:
  SceneType ownScene;
};

}  // namespace Vantle
