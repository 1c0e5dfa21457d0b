/*
 * Decodes a body twice, the common fields first, so a client of another build is told to update
 * even when its full request no longer decodes.
 */
#include "server/api/routes.h"

namespace Vantle::Server {

void ReadRequest(const std::string& body, const Slot& request) {
  try {
    const auto common = FromJson<std::optional<CommonRequestDto>>(body);
    RefuseUnless(common.has_value());
    RefuseUnless(common->buildVersion == CommonRequestDto::BuildVersion, ResultCode::VERSION_DIFFERENCE_FORCE_UPDATE);
    ReadJson(body, request);
  } catch (const DecodeError&) {
    throw Refusal{};
  }
}

}  // namespace Vantle::Server
