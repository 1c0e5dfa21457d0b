#pragma once

// The rows of the member lists, and what the detail and sale screens show.

#include "domain/member/member_information.h"

namespace Vantle {

struct MemberPayload {
  std::shared_ptr<Vantle::MemberInformation> MemberInformation;
  bool Organized = false;  // Holds a team slot.
  bool Supported = false;  // Is the one that the player lends.
};

class MemberPayloadFactory {
 public:
  // Organized refers to the team of that number, or to any team for 0.
  std::shared_ptr<MemberPayload> Create(const std::shared_ptr<MemberInformation>& member, int setNumber) const;
};

struct MemberListPayload {
  SharedList<MemberPayload> Members;
  int MaxMemberCount = 0;
};

struct CharacterDetailPayload {
  bool IsOwn = false;
  std::shared_ptr<Vantle::MemberInformation> MemberInformation;
  std::string Description;
  std::shared_ptr<Vantle::CharacterBookInformation> CharacterBookInformation;  // Null outside the character book.
};

struct CharacterSalePricePayload {
  int SalePrice = 0;
};

}  // namespace Vantle
