/*
 * Finds the battle session for a part of the screen by climbing from its own node to the nearest
 * BattleSessionOwner. Where there is no session, SharedSessionIfAny gives null and the other
 * lookups fail. CBallTimeNow works on a session already found.
 */
#include "battle/flow/battle_session.h"

#include "base/require.h"
#include "battle/rules/status/in_game_status.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Vantle {

namespace {

const BattleSessionOwner* OwnerOf(const Component& part) {
  for (Ref<Node> node = part.GetNode(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (const auto* owner = dynamic_cast<const BattleSessionOwner*>(component.get())) return owner;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<BattleSession> SharedInputSessionOf(const Component& part) {
  const BattleSessionOwner* owner = OwnerOf(part);
  if (!owner) Fail("no battle's page holds this part.");
  return NotNull(owner->SharedSession(), "the battle's session");
}

float CBallTimeNow(const BattleSession& session) {
  // A time of 0 still counts as set: with 0 here and 3.5 in the status, the answer is 0.
  if (session.CBallTimeToBring) return *session.CBallTimeToBring;
  return session.Battle.Status ? session.Battle.Status->CBallRemainingTime : 0.0f;
}

// The shared pointer is dropped on return, so the reference is good only while the page or another
// holder keeps the session.
BattleSession& InputSessionOf(const Component& part) { return *SharedInputSessionOf(part); }

const BattleSession& SessionOf(const Component& part) { return InputSessionOf(part); }

std::shared_ptr<const BattleSession> SharedSessionIfAny(const Component& part) {
  const BattleSessionOwner* owner = OwnerOf(part);
  return owner ? owner->SharedSession() : nullptr;
}

}  // namespace Vantle
