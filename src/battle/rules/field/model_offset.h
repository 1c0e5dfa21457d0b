// How the view shifts or turns a field object's model on its cell.
#pragma once

#include "base/fields.h"

namespace Vantle {

struct ModelOffset {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  VANTLE_FIELDS(x, y, z)
};

}  // namespace Vantle
