// The popups of particular features that the header, the footer and the error actions open. They need those features'
// services, so app/ installs the way to them.
#pragma once

#include <string>

#include "net/installable.h"

namespace Vantle {

class FeaturePopups : public Installable<FeaturePopups> {
 public:
  virtual void OpenActionPointRecovery() {}  // In its normal mode.
  virtual void OpenMemberLimitOver(int /*overCount*/) {}
  virtual void OpenLackChargePoint(const std::string& /*message*/) {}
  virtual void OpenUserProfile() {}
};

}  // namespace Vantle
