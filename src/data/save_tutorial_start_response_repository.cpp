#include "data/save_tutorial_start_response_repository.h"

#include "base/static_store.h"
#include "base/store_changes.h"

namespace Vantle {
namespace {

StaticStore<std::shared_ptr<SaveTutorialStartResponseDto>> saveTutorialStartResponseDto;

}  // namespace

std::shared_ptr<SaveTutorialStartResponseDto> SaveTutorialStartResponseRepository::Get() const {
  // The empty stand-in is no change: a reader may make it where the stores are closed.
  if (!*saveTutorialStartResponseDto) *saveTutorialStartResponseDto = std::make_shared<SaveTutorialStartResponseDto>();
  return *saveTutorialStartResponseDto;
}

void SaveTutorialStartResponseRepository::Set(std::shared_ptr<SaveTutorialStartResponseDto> value) const {
  StoreChanges::Note();
  *saveTutorialStartResponseDto = std::move(value);
}

}  // namespace Vantle
