/*
 * Common behaviour of pages: a screen coming to the front becomes current in ScreenManager, which
 * picks the music, before its content is activated, and its return functions form a stack.
 */
#include "ui/framework/screen_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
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
  // With two functions, index is 1: if the call empties the stack, nothing is erased; if it adds a
  // third, the one that ran goes and the new one stays.
  const size_t index = returnFanctions.size() - 1;
  returnFanctions[index]();
  // The function may itself have cleared the stack, or added to it.
  if (index < returnFanctions.size())
    returnFanctions.erase(returnFanctions.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter; on failure it returns null and
  // the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 ? name.get() : type.name();
}

}  // namespace

void ScreenBase::ReportOtherArguments(const std::type_info& pending, const std::type_info& taken) {
  Log::Error("The pending arguments are a {0}, not the {1} that this page takes", ClassName(pending), ClassName(taken));
}

}  // namespace Vantle
