#include "battle/rules/battle.h"

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<Battle> runningBattle;

}  // namespace

Battle& RunningBattle() { return *runningBattle; }

}  // namespace Vantle
