#include "ui/framework/screen_base.h"

#include "assets/sound/sound_play_manager.h"
#include "engine/layout/binder.h"
#include "ui/header/common_header.h"

namespace Vantle {

void ScreenBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content);
}

void ScreenBase::Show() {
  ScreenManager::Instance()->SetCurrentc(this);
  SoundPlayManager::PlaySceneChangeVoice();
  content->SetActive(true);
}

void ScreenBase::OnFront() {
  ScreenManager::Instance()->SetCurrentc(this);
  content->SetActive(true);
}

void ScreenBase::ShowSubHeaer() {
  if (HeaderTitle.empty()) return;
  if (const auto header = CommonHeader::GetInstance()) header->ShowSubHeader(HeaderTitle);
}

void ScreenBase::CallReturnFanction() {
  if (returnFanctions.empty()) return;
  const size_t index = returnFanctions.size() - 1;
  returnFanctions[index]();
  // The function may itself have cleared the stack, or added to it.
  if (index < returnFanctions.size())
    returnFanctions.erase(returnFanctions.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Vantle
