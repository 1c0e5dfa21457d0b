/*
 * Loads a numbered script of tips from the resources and hands out copies of its list.
 */
#include "ui/popups/tips_manager.h"

#include "base/codec/json.h"
#include "base/format.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"

namespace Vantle {

VANTLE_COMPONENT(TipsManager)

void TipsManager::LoadScriptData(int scriptId) {
  // Reset first, so a missing script does not leave the former tips; number 12 is read from
  // Tips/tips000012_data.
  mCurrentData.reset();
  if (const auto script = Resources::Load<TextAsset>(Format(FILE_PATH, scriptId))) {
    mCurrentData = FromJson<TipsScriptData>(script->Text);
  }
}

std::optional<std::vector<TipsScriptParam>> TipsManager::GetScriptParamList() const {
  if (!mCurrentData) return std::nullopt;
  return mCurrentData->List;
}

}  // namespace Vantle
