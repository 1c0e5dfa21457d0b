/*
 * Keeps a list of file names as one text in the preferences and hands back one of them.
 */
#include "domain/organization/title_call_file_names.h"

#include "base/text.h"
#include "core/random/math_util.h"
#include "engine/platform/preferences.h"

namespace Vantle {

void TitleCallFileNames::SaveFileName(const std::vector<std::string>& fileNames) const {
  // Loading splits at the same comma, so a name must not contain one.
  Preferences::SetString(SAVE_KEY, Join(fileNames, ","));
}

std::optional<std::string> TitleCallFileNames::LoadFileName() const {
  const std::string saved = Preferences::GetString(SAVE_KEY);
  if (saved.empty()) return std::nullopt;
  const std::vector<std::string> fileNames = Split(saved, ',');
  return fileNames[MathUtil::Random(0, static_cast<int>(fileNames.size()))];
}

}  // namespace Vantle
