// The components that draw what a service returns. Each has a Render for its own payload.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Vantle {

class PayloadRendererBase : public Component {
 public:
  virtual void Initialize() {}
};

// Lets a screen with many renderers find them by class.
class PayloadRendererContainer : public Component {
 public:
  void Bind(Binder& bind) override;

  // Empty when there is none of exactly that class.
  Ref<PayloadRendererBase> Get(std::string_view className) const;
  template <class T>
  Ref<T> Get() const {
    for (const auto& renderer : renderers) {
      PayloadRendererBase* candidate = renderer.Get();
      if (candidate && typeid(*candidate) == typeid(T)) return static_cast<T*>(candidate);
    }
    return nullptr;
  }

 private:
  std::vector<Ref<PayloadRendererBase>> renderers;
};

}  // namespace Vantle
