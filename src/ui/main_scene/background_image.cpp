/*
 * Swaps the background sprite when the state changes, loading it by a path built from the state's
 * number.
 */
#include "ui/main_scene/background_image.h"

#include <array>

#include "base/format.h"
#include "core/scene/mono_singleton_base.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"

namespace Vantle {
namespace {

constexpr const char* ResourcesPath = "OutGame/Background/{0}";
// Indexed by State, so the order must match the enum: Home is 1 and gives
// OutGame/Background/ImageHome.
constexpr std::array FileNames{"",           "ImageHome",   "ImageDecree", "ImageEquip", "ImageMission", "ImageResult",
                               "ImageScout", "ImageGeneral"};

}  // namespace

VANTLE_COMPONENT(BackgroundImage)

Ref<BackgroundImage> BackgroundImage::Instance() { return MonoSingletonBase<BackgroundImage>::GetInstance(); }

void BackgroundImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
}

void BackgroundImage::SetBackgroundImage(State state) {
  // Stores the new state and compares the old one, so repeating a state loads nothing.
  if (std::exchange(current, state) == state) return;
  const std::string path = Format(ResourcesPath, FileNames.at(static_cast<size_t>(state)));
  image->Sprite = state == State::None ? nullptr : Resources::Load<Sprite>(path);
}

}  // namespace Vantle
