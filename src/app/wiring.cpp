/*
 * Connects the feature popups that lower layers ask for to the concrete popup classes. WireLayers
 * installs the lower-layer UI and one GamePopups, whose overrides forward each request to a popup.
 */
#include "app/wiring.h"

#include "base/installable.h"
#include "outgame/home/user_profile_popup.h"
#include "ui/framework/feature_popups.h"
#include "ui/popups/diamond_popups.h"
#include "ui/popups/limit_popups.h"
#include "ui/popups/option_popup.h"
#include "ui/transitions/lower_layer_ui.h"

namespace Vantle {
namespace {

class GamePopups : public FeaturePopups {
 public:
  void OpenActionPointRecovery() override { ActionPointRecoveryPopup::Open(ActionPointRecoveryPopup::Mode::Nomal); }
  void OpenMemberLimitOver(int overCount) override { MemberLimitOverPopup::Open(overCount); }
  void OpenLackChargePoint(const std::string& message) override { LackChargePointPopup::Open(message); }
  void OpenUserProfile() override { UserProfilePopup::Open(); }
  void OpenOption(const Handler<void()>& onClose) override { OptionPopup::GetInstance()->Show(onClose); }
};

}  // namespace

void WireLayers() {
  InstallLowerLayerUi();
  FeaturePopups::Install(std::make_shared<GamePopups>());
  // Checked last: whatever is installed after this call would still count as absent and make it
  // throw.
  Installations::RequireAll();
}

}  // namespace Vantle
