/*
 * Sends the device's system, type and model, and passes the inquiry key in the reply to
 * OnCompleteHandler.
 */
#include "services/account/save_generate_inquiry_key_request_service.h"

#include "base/require.h"
#include "engine/platform/device.h"
#include "net/requests/player_requests.h"

namespace Vantle {

void SaveGenerateInquiryKeyRequestService::Get() {
  const auto request = std::make_shared<SaveGenerateInquiryKeyRequest>();
  request->OnSuccess(NothingToTakeIn, {shared_from_this(), &SaveGenerateInquiryKeyRequestService::OnSuccess});
  // Set before Send, because OnSuccess reads the reply through this pointer, which does not keep
  // the request alive.
  saveGenerateInquiryKeyRequest = request;
  request->Send(Device::OperatingSystem(), Device::Type(), Device::Model());
}

void SaveGenerateInquiryKeyRequestService::OnSuccess() {
  OnCompleteHandler(NotNull(saveGenerateInquiryKeyRequest.lock())->ResponseDto->inquiryKey);
}

}  // namespace Vantle
