/*
 * Turns broken invariants into exceptions.
 */
#include "base/require.h"

#include "base/format.h"

namespace Vantle {

void Fail(std::string_view text) { throw InvariantError(std::string(text)); }

void FailMissing(std::string_view what, SourcePlace where) {
  // With no slash, npos + 1 wraps to 0 and the whole path stays.
  const std::string_view path = where.File;
  Fail(Format("{0} is missing ({1}:{2})", what, path.substr(path.rfind('/') + 1), where.Line));
}

}  // namespace Vantle
