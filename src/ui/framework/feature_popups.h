// The popups of particular features that the header, the footer, the error actions and the battle menu open. They need
// those features' services, so app/ installs the way to them.
#pragma once

#include <string>

#include "base/handler.h"
#include "base/installable.h"

namespace Vantle {

class FeaturePopups : public Installable<FeaturePopups, "FeaturePopups"> {
 public:
  virtual void OpenActionPointRecovery() {}  // In its normal mode.
  virtual void OpenMemberLimitOver(int /*overCount*/) {}
  virtual void OpenLackChargePoint(const std::string& /*message*/) {}
  virtual void OpenUserProfile() {}
  virtual void OpenOption(const Handler<void()>& /*onClose*/) {}
};

}  // namespace Vantle
