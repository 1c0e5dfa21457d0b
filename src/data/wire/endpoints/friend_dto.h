// Records of the requests about friends.
#pragma once

#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct GetFriendUsersResponseDto : CommonResponseDto {
  std::vector<UserInformationDto> userInformationDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userInformationDtoList)
  // A missing list is an empty one.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the player's friends.
struct GetFriendUsersRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/getFriendUsers";
  using Response = GetFriendUsersResponseDto;
};

struct GetFriendRequestsResponseDto : CommonResponseDto {
  std::vector<UserInformationDto> userInformationDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userInformationDtoList)
  // A missing list is an empty one.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the players waiting for an answer.
struct GetFriendRequestsRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/getFriendRequests";
  using Response = GetFriendRequestsResponseDto;
};

struct GetFriendsSearchResponseDto : CommonResponseDto {
  std::vector<UserInformationDto> userInformationDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userInformationDtoList)
  // Nobody found is a success too, and a missing list is an empty one, as for the other two lists.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Looks for players to befriend.
struct GetFriendsSearchRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/getFriendsSearch";
  using Response = GetFriendsSearchResponseDto;

  int searchTypeId = 0;  // 1 for the server's picks, 2 for the player whose search id is `value`.
  int value = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, searchTypeId, value)
};

struct SaveFriendProposeResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Sends a friend request.
struct SaveFriendProposeRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/saveFriendPropose";
  using Response = SaveFriendProposeResponseDto;

  int friendUserId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, friendUserId)
};

struct SaveFriendAcceptResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Accepts a friend request.
struct SaveFriendAcceptRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/saveFriendAccept";
  using Response = SaveFriendAcceptResponseDto;

  int friendUserId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, friendUserId)
};

struct SaveFriendResponseRejectResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Turns a friend request down.
struct SaveFriendResponseRejectRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/saveFriendResponseReject";
  using Response = SaveFriendResponseRejectResponseDto;

  int friendUserId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, friendUserId)
};

struct SaveDivorceResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Ends a friendship.
struct SaveDivorceRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/saveDivorce";
  using Response = SaveDivorceResponseDto;

  int friendUserId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, friendUserId)
};

struct SaveFriendRequestCancelResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Withdraws a friend request.
struct SaveFriendRequestCancelRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/friend/saveFriendRequestCancel";
  using Response = SaveFriendRequestCancelResponseDto;

  int friendUserId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, friendUserId)
};

}  // namespace Vantle
