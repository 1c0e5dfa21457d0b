#pragma once

#include "engine/widgets/model.h"

namespace Vantle {

// An outline round the model on the same node. It shows from the start.
class Ouline_AvgNormal : public Component {
 public:
  void Bind(Binder& bind) override;

  void SetOutlineColor(Color color);
  // In screen units.
  void SetOutlineWidth(float width);
  void ShowOutline() { SetShown(true); }
  void HideOutline() { SetShown(false); }

 private:
  void OnStart() override { Apply(); }
  void OnDestroy() override;

  void SetShown(bool value);
  void Apply();

  Color outlineColor = Color::Black;
  float outlineWidth = 0;
  bool isShown = true;
  Ref<Model> outlineObj;
};

}  // namespace Vantle
