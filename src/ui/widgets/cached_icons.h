// The small icons that come from the icon cache.
#pragma once

#include "engine/widgets/label.h"
#include "ui/framework/ui_icon_base.h"

namespace Vantle {

class CharacterIcon : public UIIconBase {
 public:
  void OnPointerUp(const PointerEvent& event) override;
};

class ItemIcon : public UIIconBase {
 public:
  void Bind(Binder& bind) override;
  IconCacheManager::Type IconType() const override { return IconCacheManager::Type::Item; }
  void SetItemCount(int count);

 private:
  Ref<Label> text;
};

}  // namespace Vantle
