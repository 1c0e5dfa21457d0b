// The changes of page that error popups, the footer and the banners start.
#pragma once

namespace Vantle {

struct TransitionService {
  // Unloads every page and takes down every overlay. The next login runs in full.
  static void TransitionToTitle();
  static void TransitionToStore();

  static void TransitionToGacha();
  static void TransitionToPresentBox();
  static void TransitionToMandate();

  // For when the server has shown the client's copy of the player's data to be stale.
  static void TransitionToGachaAfterReLogin();
  static void TransitionToPresentBoxAfterReLogin();
  static void TransitionToMandateAfterReLogin();
  static void TransitionToFriendAfterReLogin();
  static void TransitionToEquipmentListAfterReLogin();
};

}  // namespace Vantle
