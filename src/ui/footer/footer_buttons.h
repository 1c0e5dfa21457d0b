// The footer's buttons. The subclasses add nothing: their class is how HomeFooter::GetMenuButton tells them apart.
#pragma once

#include <vector>

#include "ui/widgets/image_button.h"

namespace Vantle {

class FooterMenuButtonBase : public ImageButton {
 public:
  void Bind(Binder& bind) override;

  void SetNewIcon(bool enable);
  void UpdateIcon();

 private:
  Ref<Node> newLabel;
  bool newIconEnable = false;
};

class FooterGachaButton : public FooterMenuButtonBase {};
class FooterHeroButton : public FooterMenuButtonBase {};
class FooterItemButton : public FooterMenuButtonBase {};
class FooterMandateButton : public FooterMenuButtonBase {};
class FooterMemberButton : public FooterMenuButtonBase {};
class FooterMenuButton : public FooterMenuButtonBase {};
class FooterMissionButton : public FooterMenuButtonBase {};
class FooterPresentBoxButton : public FooterMenuButtonBase {};
class FooterReturnButton : public FooterMenuButtonBase {};
class FooterTeamButton : public FooterMenuButtonBase {};
class FotterHomeButton : public FooterMenuButtonBase {};

// One arrangement of the bar's buttons.
class FooterButtonGroup : public Component {
 public:
  void Bind(Binder& bind) override;
  // Moves each button onto the placeholder of the same index.
  void ArrangementButton();

 private:
  std::vector<Ref<Node>> positions;
  std::vector<Ref<FooterMenuButtonBase>> buttons;
};

}  // namespace Vantle
