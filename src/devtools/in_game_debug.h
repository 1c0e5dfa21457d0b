// The in-game debug screens: overlays behind a "Debug" button, measured on the 720 by 1280 base area scaled to the
// screen's height. The battle set-up screen edits an enemy placement of 6 waves of 10 enemies that is kept for the
// whole run; no battle start reads it yet.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/layout/template.h"
#include "engine/scene/component.h"

namespace Vantle {

class Button;
class Label;
class TextField;

// A battle log that a developer can silence.
struct InGameDebug {
  static bool mEnableLog;
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
};

// One enemy of the placement. The square is a board point (PuzzleBoardPoint).
struct InGameDebugAreaWaveEnemy {
  int enemyId = 0;  // A master enemy id.
  int level = 1;
  int x = 1;
  int y = 1;
  int targetTypeId = 0;
  int waveNumber = 1;
  bool boss = false;
};

class InGameDebugScreenBase : public Component {
 public:
  static constexpr float ButtonSizeBaseW = 200, ButtonSizeBaseH = 40, TextSizeBaseW = 720, TextSizeBaseH = 400,
                         SpaceSizeBaseH = 15;

  void Bind(Binder& bind) override;
  // The sizes of one pass, from the screen's size in pixels.
  void Measure(float screenWidth, float screenHeight);
  void Open();
  void Close();
  void OnDebugButtonClick();
  bool IsOpen() const { return mIsOpen; }

  float mScale = 1;
  float mButtonWidth = 0, mButtonHeight = 0, mTextWidth = 0, mTextHeight = 0, mSpaceHeight = 0;
  float mLefPositionX = 0, mRightPositionX = 0, mScreenWidth = 0, mScreenHeight = 0;

  // Left, top, width and height in screen pixels, y downwards: where the "Debug" button goes.
  virtual std::array<float, 4> DebugButtonRect() const;

 protected:
  virtual void Initialize() { mIsOpen = false; }
  virtual void ShowOpenGUI() {}
  void OnCreate() override;

  bool mIsOpen = false;
  Ref<Node> openScreen;  // Shown while open.
};

class InGameDebugScreen : public InGameDebugScreenBase {};

class InGameStartDebugScreen : public InGameDebugScreenBase {
 public:
  static constexpr int WAVE_MAX = 6, ENEMY_MAX = 10;

  void Bind(Binder& bind) override;
  std::array<float, 4> DebugButtonRect() const override;

  // Null before the first set-up screen was created. Waves count from 1.
  static std::vector<InGameDebugAreaWaveEnemy>* GetEnemyList(int waveNumber);
  static std::optional<std::vector<InGameDebugAreaWaveEnemy>> GetAllEnemies();
  static bool IsEnableDebugEnemy();
  // A field's number: 0 for an empty text or one that is no whole number.
  static int GUIIntField(std::string_view text);
  static float GUIFloatField(std::string_view text);
  static void ResetEntry(InGameDebugAreaWaveEnemy& entry);

  void OnSwitchClick();
  void OnWaveButtonClick(int waveNumber);
  int CurrentWaveNumber() const { return currentWaveNumber; }
  InGameDebugAreaWaveEnemy& Entry(int index) { return GetEnemyList(currentWaveNumber)->at(index); }

 protected:
  void Initialize() override;
  void ShowOpenGUI() override;

 private:
  int currentWaveNumber = 1;
  Ref<Button> switchButton;
  Ref<Node> placement;
  Ref<Label> waveLabel;
  Ref<Node> enemyRows;
  TemplatePtr enemyRowTemplate;
};

// One enemy of the current wave on the set-up screen. Each field writes its number back at once.
class InGameDebugEnemyRow : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(InGameStartDebugScreen& owner, int index);
  void OnResetClick();
  void OnBossClick();

 private:
  void Write(const Ref<TextField>& field, int InGameDebugAreaWaveEnemy::*member);
  InGameDebugAreaWaveEnemy& Entry() const { return screen->Entry(index); }

  Ref<InGameStartDebugScreen> screen;
  int index = 0;
  Ref<Label> number;
  Ref<TextField> enemyId, level, x, y, targetTypeId;
  Ref<Button> bossButton;
  bool rendering = false;
};

}  // namespace Vantle
