#include "data/save_tutorial_start_response_repository.h"

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<std::shared_ptr<SaveTutorialStartResponseDto>> saveTutorialStartResponseDto;

}  // namespace

std::shared_ptr<SaveTutorialStartResponseDto> SaveTutorialStartResponseRepository::Get() const {
  if (!*saveTutorialStartResponseDto) Set(std::make_shared<SaveTutorialStartResponseDto>());
  return *saveTutorialStartResponseDto;
}

void SaveTutorialStartResponseRepository::Set(std::shared_ptr<SaveTutorialStartResponseDto> value) const {
  *saveTutorialStartResponseDto = std::move(value);
}

}  // namespace Vantle
