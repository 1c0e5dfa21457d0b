/*
 * Builds the suit list once, on first call, and returns the same vector.
 */
#include "core/catalogues/all_attribute.h"

namespace Vantle {

const std::vector<Attribute>& AllAttribute::Get() {
  static const std::vector attributes{Attribute::Diamond, Attribute::Heart, Attribute::Clubs, Attribute::Spade};
  return attributes;
}

}  // namespace Vantle
