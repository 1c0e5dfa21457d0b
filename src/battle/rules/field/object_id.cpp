#include "battle/rules/field/object_id.h"

#include <atomic>

namespace Vantle {

int NextObjectId() {
  // The stand-in server sets up battles on threads of its own.
  static std::atomic<int> last{0};
  return ++last;
}

}  // namespace Vantle
