// Replaces the player's holdings by those that the server lends for a step of the tutorial.
#pragma once

namespace Vantle {

class TutorialDummyDataCreateService {
 public:
  // Reads the stored reply to the tutorial-start request.
  void Create(int tutorialid) const;
};

}  // namespace Vantle
