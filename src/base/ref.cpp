/*
 * Creates the life state of a tracked object and frees it with its last holder.
 */
#include "base/ref.h"

namespace Vantle {

void LifeToken::Release() {
  if (--state->holders == 0) delete state;
  state = nullptr;
}

Tracked::Tracked() { life.state = new LifeToken::State; }

}  // namespace Vantle
