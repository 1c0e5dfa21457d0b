#pragma once

// The features that have opened as the player progressed. A feature without a record here is still locked.

#include <string>

#include "domain/shared/record_repository.h"

namespace Vantle {

struct UserFunctionUnlockDto;

struct FunctionLockInformation {
  int Id = 0;           // Of the master row.
  int FunctionId = 0;   // FunctionIdConstant.
  int LevelNumber = 0;  // The player level at which it opens.
  int DialogType = 0;
  bool UnlockEffectFlag = false;
  std::string DialogMessage;
  std::vector<std::string> DialogImageUrl;
  // GameConstant::FUNCTION_LOCK_STATUS_ACTIVE until the unlock has been presented, then FUNCTION_LOCK_STATUS_UNLOCKED.
  int Status = 0;
  std::string NoticeText;  // The line on the home screen.
  std::string NoticeDialogTitle;
  std::string NoticeDialogBody;
};

class FunctionLockInformationFactory {
 public:
  // Null, and an error in the log, when the master row is missing.
  std::shared_ptr<FunctionLockInformation> Create(const UserFunctionUnlockDto& dto) const;
  // Leaves out what cannot be built.
  SharedList<FunctionLockInformation> CreateList(const std::vector<UserFunctionUnlockDto>& dtos) const;
};

class FunctionLockInformationRepository : public ListRepository<FunctionLockInformation> {
 public:
  std::shared_ptr<FunctionLockInformation> Find(int functionId) const;
  std::shared_ptr<FunctionLockInformation> FindById(int id) const;
};

}  // namespace Vantle
