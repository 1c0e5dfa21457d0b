#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantle {

// The voice bundles of the current team, kept in the preferences so that one of its members can call the title before
// the next login. The title's TitleCallService builds on it.
class TitleCallFileNames {
 public:
  static constexpr const char* SAVE_KEY = "TitleVoiceSaveKey";

  void SaveFileName(const std::vector<std::string>& fileNames) const;
  // One of the saved names at random, if there are any.
  std::optional<std::string> LoadFileName() const;
};

}  // namespace Vantle
