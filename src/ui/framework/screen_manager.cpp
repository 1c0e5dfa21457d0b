#include "ui/framework/screen_manager.h"

#include "assets/sound/sound_play_manager.h"
#include "core/singletons/singleton_base.h"
#include "ui/framework/screen_base.h"

namespace Vantle {

ScreenManager* ScreenManager::Instance() { return SingletonBase<ScreenManager>::GetInstance(); }

void ScreenManager::SetCurrentc(const Ref<ScreenBase>& screen) {
  // The menu lies over a page whose music never stopped.
  const bool closesMenu = Current && Current->TypeName() == "MenuScreen" && screen->TypeName() != "TitleScreen";
  Current = screen;
  if (!closesMenu) SoundPlayManager::PlayBGM();
}

}  // namespace Vantle
