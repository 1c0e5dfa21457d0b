/*
 * Decodes the text through the struct's declared fields and keeps just the list; exceptions other
 * than DecodeError reach the caller.
 */
#include "domain/story/json_param.h"

#include "base/codec/json.h"

namespace Vantle {

std::vector<int> JsonParam::Read(const std::string& json) {
  if (json.empty()) return {};
  try {
    return FromJson<JsonParam>(json).array;
  } catch (const DecodeError&) {
    return {};
  }
}

}  // namespace Vantle
