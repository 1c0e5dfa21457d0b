// The content of the home page: the team's members, and the buttons round them.
#pragma once

#include <vector>

#include "ui/framework/screen_base.h"

namespace Vantle {

class HomeCharacterContainer;
class ImageButton;
class PlayerName;

class HomeScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override {}
  void Show() override;
  void ShowFooter() override;

  void InitializeHomeCharacter(int partySetNumber);
  // The footer's counts, from the stores at once and, for the mandates, again once a fresh listing has come.
  void ShowNoticeCounts();
  void UpdateHomeCharacter() {}

  void OnProfileButtonClick();
  void OnNewsButtonClick();
  void OnCharacterSwitchingButtonClick();

 private:
  void LoadAssetBundle();
  void ShowFooterNoticeIcon();
  void SetupHomeCharacter();
  void Display();
  void GuideTutorial();

  Ref<HomeCharacterContainer> homeCharacterContainer;
  std::vector<Ref<ImageButton>> buttons;
  Ref<PlayerName> playerName;
  bool isFirstTransition = true;
};

}  // namespace Vantle
