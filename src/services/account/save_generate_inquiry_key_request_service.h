// Tells the server what device this is, and fetches the key that the support desk will ask for.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"

namespace Vantle {

class SaveGenerateInquiryKeyRequest;

class SaveGenerateInquiryKeyRequestService : public std::enable_shared_from_this<SaveGenerateInquiryKeyRequestService> {
 public:
  void Get();

  Handler<void(const std::string&)> OnCompleteHandler;

 private:
  void OnSuccess();

  std::weak_ptr<SaveGenerateInquiryKeyRequest> saveGenerateInquiryKeyRequest;
};

}  // namespace Vantle
