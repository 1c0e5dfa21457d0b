/*
 * Combines the player's function unlock records with the master rows that describe each lock, and
 * finds the results by function or by lock. Unlike the equipment factories, a missing master row
 * does not throw: the single-record Create logs an error and returns null, and CreateList drops
 * those nulls.
 */
#include "domain/functionlock/function_lock_information.h"

#include "base/log.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"

namespace Vantle {

std::shared_ptr<FunctionLockInformation> FunctionLockInformationFactory::Create(
    const UserFunctionUnlockDto& dto) const {
  const auto row = MasterFunctionLockRepository().Find(dto.functionLockId);
  if (!row) {
    Log::Error("Not Found FunctionLock:{0}", dto.functionLockId);
    return nullptr;
  }
  std::vector<std::string> imageUrls = {row->dialogImageUrl1, row->dialogImageUrl2, row->dialogImageUrl3,
                                        row->dialogImageUrl4, row->dialogImageUrl5};
  // Erasing closes gaps and keeps the order, so a position in the list need not match the column:
  // if the second is erased, the third moves to index 1.
  std::erase(imageUrls, "");
  return Share(FunctionLockInformation{
      .Id = dto.functionLockId,
      .FunctionId = row->functionId,
      .LevelNumber = row->levelNumber,
      .DialogType = row->dialogType,
      .UnlockEffectFlag = row->unlockEffectFlag,
      .DialogMessage = row->dialogMessage,
      .DialogImageUrl = std::move(imageUrls),
      .Status = dto.status,
      .NoticeText = row->unlockTitle,
      .NoticeDialogTitle = row->noticeDialogTitle,
      .NoticeDialogBody = row->noticeDialogBody,
  });
}

SharedList<FunctionLockInformation> FunctionLockInformationFactory::CreateList(
    const std::vector<UserFunctionUnlockDto>& dtos) const {
  // The result can be shorter than dtos, so do not pair the two by index.
  return WithoutAbsent(CreateEach(*this, dtos));
}

std::shared_ptr<FunctionLockInformation> FunctionLockInformationRepository::Find(int functionId) const {
  // FunctionId comes from the master row, whereas Id is the lock's own id from the user's record;
  // the two are not interchangeable.
  return FirstWith(&FunctionLockInformation::FunctionId, functionId);
}

std::shared_ptr<FunctionLockInformation> FunctionLockInformationRepository::FindById(int id) const {
  return FirstWith(&FunctionLockInformation::Id, id);
}

}  // namespace Vantle
