#include "battle/flow/battle_session.h"

#include "base/require.h"
#include "engine/scene/node.h"

namespace Vantle {

std::shared_ptr<BattleSession> SharedSessionOf(const Component& part) {
  for (Ref<Node> node = part.GetNode(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (const auto* owner = dynamic_cast<const BattleSessionOwner*>(component.get()))
        return NotNull(owner->SharedSession(), "the battle's session");
    }
  }
  Fail("no battle's page holds this part.");
}

BattleSession& SessionOf(const Component& part) { return *SharedSessionOf(part); }

}  // namespace Vantle
