/*
 * Puts a user's id, or a search type with its value, into the matching record and posts it.
 * Proposing and accepting ask the shared action service about a failure first, while the others
 * leave it to the base class.
 */
#include "net/requests/friend_requests.h"

#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

void GetFriendsSearchRequest::Send(int searchType, int id) {
  GetFriendsSearchRequestDto dto;
  dto.searchTypeId = searchType;
  dto.value = id;
  Post(dto);
}

void SaveFriendProposeRequest::Send(int userId) {
  SaveFriendProposeRequestDto dto;
  dto.friendUserId = userId;
  Post(dto);
}

// The reply passed in is not needed: the service reads the code of the last reply from the request
// itself, which is why it is given `*this`.
bool SaveFriendProposeRequest::OnErrorResponse(const CommonResponseDto&) {
  return ResultCodeErrorActionExecuteService().OnSaveFriendProposeRequest(*this);
}

void SaveFriendAcceptRequest::Send(int userId) {
  SaveFriendAcceptRequestDto dto;
  dto.friendUserId = userId;
  Post(dto);
}

bool SaveFriendAcceptRequest::OnErrorResponse(const CommonResponseDto&) {
  return ResultCodeErrorActionExecuteService().OnSaveFriendAcceptRequest(*this);
}

void SaveFriendResponseRejectRequest::Send(int userId) {
  SaveFriendResponseRejectRequestDto dto;
  dto.friendUserId = userId;
  Post(dto);
}

void SaveDivorceRequest::Send(int userId) {
  SaveDivorceRequestDto dto;
  dto.friendUserId = userId;
  Post(dto);
}

}  // namespace Vantle
