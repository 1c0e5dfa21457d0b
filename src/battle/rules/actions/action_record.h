// What all action, gimmick and skill records share: a stated class name and their result lists.
//
// A record applies its effect once, in Execute, right after it is made. From then on it only
// carries what the view needs to replay it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/rules/battle_types.h"

namespace Vantle {

class ActionRecord {
 public:
  virtual ~ActionRecord() = default;

  // Renderers are chosen by this name. A record class also offers it as `RecordName`.
  virtual std::string_view ClassName() const = 0;
};

#define VANTLE_ACTION_RECORD(Class)                      \
  static constexpr std::string_view RecordName = #Class; \
  std::string_view ClassName() const override { return RecordName; }

// A string literal as a template argument.
template <std::size_t Length>
struct RecordLiteral {
  constexpr RecordLiteral(const char (&text)[Length]) { std::copy_n(text, Length, Text); }
  char Text[Length]{};
};

// One of several record classes that differ from each other in little but their name.
template <RecordLiteral Name, class SharedBody>
class NamedRecord : public SharedBody {
 public:
  using Body = SharedBody;
  using SharedBody::SharedBody;

  static constexpr std::string_view RecordName = Name.Text;
  std::string_view ClassName() const override { return RecordName; }
};

template <class Record, class... Arguments>
std::shared_ptr<Record> ExecuteRecord(Arguments&&... arguments) {
  auto record = std::make_shared<Record>(std::forward<Arguments>(arguments)...);
  record->Execute();
  return record;
}

// The same for a record that draws: from `random`, the generator of the battle that it runs on.
template <class Record, class... Arguments>
std::shared_ptr<Record> ExecuteRecord(RandomGenerator& random, Arguments&&... arguments) {
  auto record = std::make_shared<Record>(std::forward<Arguments>(arguments)...);
  record->Execute(random);
  return record;
}

// Lists of the affected hold each entry once, in the order first seen.
template <class T>
void AppendOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
  if (entry && std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

template <class T>
void AppendOnce(std::vector<std::shared_ptr<T>>& list, const std::vector<std::shared_ptr<T>>& entries) {
  for (const auto& entry : entries) AppendOnce(list, entry);
}

// What a record did to each of its targets, looked up by the target's identity.
template <class Target, class Result>
class ResultsByTarget {
 public:
  void Set(const std::shared_ptr<Target>& target, std::shared_ptr<Result> result) {
    results[target] = std::move(result);
  }

  // Null for a target without a result.
  std::shared_ptr<Result> Find(const std::shared_ptr<Target>& target) const {
    const auto found = results.find(target);
    return found == results.end() ? nullptr : found->second;
  }

 private:
  std::map<std::shared_ptr<Target>, std::shared_ptr<Result>> results;
};

using CharacterDamages = ResultsByTarget<InGameCharacterData, DamageInformation>;
using GimmickDamages = ResultsByTarget<GimmickData, DamageInformation>;

}  // namespace Vantle
