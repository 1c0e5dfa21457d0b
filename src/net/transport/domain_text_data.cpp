/*
 * Reads the domain file's text into a map from version to host, which is then looked up by the
 * build's version.
 */
#include "net/transport/domain_text_data.h"

#include "base/text.h"
#include "core/application/build_settings.h"
#include "data/wire/common_dto.h"

namespace Vantle {

std::string ConnectionSetting::DomainText() { return BuildSettings::DomainTextAddress(); }

std::string ConnectionSetting::Environment() { return CommonRequestDto::BuildVersion; }

void DomainTextData::Parse(std::string_view textData) {
  std::string text(textData);
  // Line breaks are dropped, not treated as separators: "1.3.0:a,\n1.4.0:b" gives the keys "1.3.0"
  // and "1.4.0", with no break left in either.
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  for (const std::string& entry : Split(text, ',')) {
    const std::vector<std::string> parts = Split(entry, ':');
    // An entry without a colon is skipped. A repeated name takes the later host, and a second
    // Parse adds to what is already there.
    if (parts.size() >= 2) settings[parts[0]] = parts[1];
  }
}

std::optional<std::string> DomainTextData::Get(const std::string& name) const {
  const std::string* value = settings.Find(name);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace Vantle
