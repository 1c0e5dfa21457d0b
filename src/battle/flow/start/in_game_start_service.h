// The way into a battle: the change to its scene, and what that scene runs first.
#pragma once

#include <memory>
#include <utility>

#include "base/handler.h"
#include "battle/flow/start/in_game_start_payload.h"

namespace Vantle {

struct BattleSession;
struct InGameSuspendData;

class ChangeInGameSceneService {
 public:
  // The battle's bundles must be on the device. Frees what the out-game had loaded, and forgets its pages.
  void Execute() const;
  // Makes the battle's page ahead of the change, in a frame with time to spare, such as one under a curtain that stands
  // still or has shut. `firstBuildToo`: also when the page has never been built, which takes many times its copy.
  static void PrepareScene(bool firstBuildToo);
};

// Sets the battle up, or resumes it when there is a checkpoint, and loads its pictures, models and sounds.
class InGameStartService : public std::enable_shared_from_this<InGameStartService> {
 public:
  // Resumes from `resumeFrom` when there is one (the way back from a failure), else from the checkpoint file if there
  // is one.
  InGameStartService(std::shared_ptr<BattleSession> session, std::shared_ptr<InGameSuspendData> resumeFrom)
      : mSession(std::move(session)), mResumeFrom(std::move(resumeFrom)) {}

  void Start();

  // Not called when the set-up fails and leads back to the home page or the title.
  Handler<void(std::shared_ptr<InGameStartPayload>)> OnCompleteHandler;

 private:
  void LoadResources(std::shared_ptr<InGameStartPayload> payload);
  void Complete();

  std::shared_ptr<BattleSession> mSession;
  std::shared_ptr<InGameSuspendData> mResumeFrom;
  std::shared_ptr<InGameStartPayload> mPayload;
};

}  // namespace Vantle
