/*
 * Decides whether a recipe can be made, and has it made. Get joins the player's recipe with its
 * master row and material rows, and settles the status from None through the shortages to
 * Possible. Create sends the request and, on its reply, stores the new piece, the spent items and
 * the money before the result goes to OnCompleteHandler.
 */
#include "outgame/equipment/creation_services.h"

#include "base/log.h"
#include "core/application/build_settings.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "net/requests/equipment_requests.h"
#include "services/request_then.h"

namespace Vantle {

std::shared_ptr<EquipmentCreateConditionPayload> GetEquipmentCreateConditionService::Get(int userReceipeId) const {
  const auto recipe = NotNull(EquipmentRecipeInformationRepository().Find(userReceipeId), "the recipe");
  // An error payload holds only the status and the recipe, so Status must be checked before the
  // materials or the player are used.
  const auto error = [&recipe](const char* reason) {
    Log::Warning(reason);
    return Share(EquipmentCreateConditionPayload{EquipmentCreateConditionStatus::Error, recipe});
  };
  // Two ids are in play: userReceipeId finds the player's recipe, and the RecipeId in it finds the
  // master row.
  const auto master = MasterRecipeRepository().Find(recipe->RecipeId);
  if (!master) return error("masterRecipeDto is null.");
  const auto rows = MasterRecipeMaterialRepository().Find(master->recipeMaterialGroupId);
  if (rows.empty()) return error("masterRecipeMaterialDtoList is null.");

  auto payload =
      Share(EquipmentCreateConditionPayload{EquipmentCreateConditionStatus::None, recipe, master->synthesisGameMoney,
                                            PlayerRepository::Player(), SharedList<EquipmentMaterialPayload>{}});
  for (const auto& row : rows) {
    const auto material = EquipmentMaterialPayloadFactory().Create(*row);
    // The loop goes on after a shortage, because the popup shows every material, not just the
    // first one lacking.
    if (material->IsLacking()) payload->Status = EquipmentCreateConditionStatus::LackMaterial;
    payload->Materials->push_back(material);
  }
  // Too little gold is the shortage that the player hears of, even when materials are short as well.
  if (payload->Cost > Deref(payload->Player, "the player").Money) {
    payload->Status = EquipmentCreateConditionStatus::LackMoney;
  }
  // None has survived both checks, so nothing is short. At a cost of 300, holding 300 with enough
  // materials becomes Possible, while 299 gives LackMoney whatever the materials say.
  if (payload->Status == EquipmentCreateConditionStatus::None)
    payload->Status = EquipmentCreateConditionStatus::Possible;
  return payload;
}

void CreateEquipmentService::Create(int userReceipeId) {
  const auto recipe = NotNull(EquipmentRecipeInformationRepository().Find(userReceipeId), "the recipe to make");
  if constexpr (BuildSettings::IsDevelopment) {
    Log::Info("CreateEquipmentService.Create userReceipeId={0} recipeId={1}", userReceipeId, recipe->RecipeId);
  }

  const auto request = RequestFor<SaveForgeEquipmentRequest>(
      this,
      [](const SaveForgeEquipmentResponseDto& reply) {
        const auto equipment = EquipmentInformationFactory().Create(Deref(reply.userEquipmentDto, "the new equipment"));
        SetItemInformationService().Set(reply.usedUserItemDtoList);
        Player& player = PlayerRepository::LoggedInPlayer();
        player.SetMoney(reply.totalGameMoney);
        EquipmentInformationRepository().Set(equipment);
        // The money is read after SetMoney, so the result carries the balance from the reply.
        return Share(EquipmentCreateResultPayload{EquipmentPayloadFactory(false).Create(equipment), player.Money});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); });
  // shared_from_this requires the service to be owned by a shared_ptr; it throws for one made on
  // the stack.
  request->OnErrorHandler.Add(shared_from_this(), [this] {
    OnErrorHandler();
    return true;
  });
  saveForgeEquipmentRequest = request;
  // The server is given the master recipe's id, not the userReceipeId that this method was called
  // with.
  request->Send(recipe->RecipeId);
}

}  // namespace Vantle
