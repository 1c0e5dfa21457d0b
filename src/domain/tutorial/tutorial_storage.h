// Where the tutorial's scripts and this device's marks are kept. Both lie above the domain, in the resources and the
// preferences, so the layer that sees them makes the implementation; a test may install its own.
#pragma once

#include <optional>
#include <string>

#include "base/installable.h"

namespace Vantle {

class TutorialStorage : public Installable<TutorialStorage, "TutorialStorage"> {
 public:
  // The text of the script at `path`, or nothing when there is none.
  virtual std::optional<std::string> ScriptText(const std::string& /*path*/) { return std::nullopt; }

  // A number kept on this device under `key`: 0 until one is set.
  virtual int Mark(const std::string& /*key*/) { return 0; }
  virtual void SetMark(const std::string& /*key*/, int /*value*/) {}
};

}  // namespace Vantle
