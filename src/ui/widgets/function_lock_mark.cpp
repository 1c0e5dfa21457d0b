/*
 * Looks a function up in two places: an entry in the lock information means that it is open, while
 * the master table supplies the level to print.
 */
#include "ui/widgets/function_lock_mark.h"

#include "base/format.h"
#include "core/texts/equipment.h"
#include "data/master_repositories.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/widgets/label.h"

namespace Vantle {

void FunctionLockMark::Apply(int functionId, ImageButton& button) const {
  const bool isLocked = !FunctionLockInformationRepository().Find(functionId);
  button.SetDisabled(isLocked);
  lockKey->SetActive(isLocked);
  releaseLevel->SetActive(isLocked);
  // Without a master entry the label keeps its former text.
  if (const auto lock = MasterFunctionLockRepository().FindByFunctionId(functionId)) {
    releaseLevel->Text = Format(GameString::UnLockLevelLabel, lock->levelNumber);
  }
}

}  // namespace Vantle
