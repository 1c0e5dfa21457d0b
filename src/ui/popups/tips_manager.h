// Holds the gameplay tips that are shown while something loads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "core/scene/mono_singleton_base.h"

namespace Vantle {

struct TipsScriptParam {
  int Id = 0;
  std::string Title;
  std::string Description;
  VANTLE_FIELDS(Id, Title, Description)
};

struct TipsScriptData {
  int TipsId = 0;
  std::vector<TipsScriptParam> List;
  VANTLE_FIELDS(TipsId, List)
};

class TipsManager : public MonoSingletonBase<TipsManager> {
 public:
  static constexpr const char* FILE_PATH = "Tips/tips{0:D6}_data";

  // Leaves none loaded when there is no such script.
  void LoadScriptData(int scriptId);
  void ClearScriptData() { mCurrentData.reset(); }
  std::optional<std::vector<TipsScriptParam>> GetScriptParamList() const;

 private:
  std::optional<TipsScriptData> mCurrentData;
};

}  // namespace Vantle
