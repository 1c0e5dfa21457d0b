#pragma once

// A repository's second index: its records grouped under an id that several of them share.

#include <map>

#include "domain/shared/shared_list.h"

namespace Vantle {

template <class Record>
class RecordGroups {
 public:
  // The group itself, which follows later changes; null when nothing was ever added under the id.
  std::shared_ptr<SharedList<Record>> Find(int id) const {
    const auto found = groups.find(id);
    return found == groups.end() ? nullptr : found->second;
  }

  void Add(int id, std::shared_ptr<Record> record) {
    auto& group = groups[id];
    if (!group) group = std::make_shared<SharedList<Record>>();
    group->push_back(std::move(record));
  }
  void Remove(int id, const std::shared_ptr<Record>& record) {
    if (const auto group = Find(id)) RemoveRecord(*group, record);
  }

  // Emptied groups are still found; cleared ones are not.
  void Empty(int id) {
    if (const auto group = Find(id)) group->clear();
  }
  void EmptyAll() {
    for (auto& entry : groups) entry.second->clear();
  }
  void Clear() { groups.clear(); }

 private:
  std::map<int, std::shared_ptr<SharedList<Record>>> groups;
};

}  // namespace Vantle
