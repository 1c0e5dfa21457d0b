/*
 * Pairs a characteristic with the name of the type it beats, using that type's number as the
 * occupation id.
 */
#include "domain/characteristic/characteristic_payloads.h"

#include "data/master_repositories.h"

namespace Vantle {

std::shared_ptr<CharacteristicPayload> CharacteristicPayloadFactory::Create(
    const std::shared_ptr<PlayerCharacteristic>& characteristic) const {
  const CharacteristicType type = Deref(characteristic, "the characteristic to show").Type;
  const auto beaten = CharacteristicStrengthSpecification().GetEffectiveTypes(type);
  // A type that beats none, or a missing master row, leaves the name empty.
  const auto occupation =
      beaten.empty() ? nullptr : MasterOccupationRepository().Find(static_cast<int>(beaten.front()));
  return Share(CharacteristicPayload{characteristic, occupation ? occupation->name : ""});
}

}  // namespace Vantle
