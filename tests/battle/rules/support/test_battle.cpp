/*
 * Makes the store on the first call and returns its battle.
 */
#include "battle/rules/support/test_battle.h"

#include "base/static_store.h"

namespace Vantle {

Battle& TestBattle() {
  static StaticStore<Battle> battle;
  return *battle;
}

}  // namespace Vantle
