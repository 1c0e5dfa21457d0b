/*
 * Controls the opacity of one graphic, either at once or as a timed fade that reports its end
 * through a callback.
 */
#include "battle/view/field/field_wall.h"

#include "engine/layout/binder.h"
#include "engine/widgets/graphic.h"

namespace Vantle {

VANTLE_COMPONENT(FieldWall)

void FieldWall::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(material);
}

void FieldWall::SetAlpha(float value) { material->Color.a = value; }

void FieldWall::Fade(float value, float time, Handler<void()> callback) {
  Animate(material).Fade(value, time).OnComplete(std::move(callback));
}

}  // namespace Vantle
