// The domain file, which tells each version of the client its API host: "1.3.0:api.example.com,1.4.0:...".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace Vantle {

struct ConnectionSetting {
  // The file's address.
  static std::string DomainText();
  // The name that this build looks up in it.
  static std::string Environment();
};

class DomainTextData {
 public:
  void Parse(std::string_view textData);
  std::optional<std::string> Get(const std::string& name) const;

  OrderedMap<std::string, std::string> settings;
};

}  // namespace Vantle
