/*
 * Drives the debug overlays and the editor for the enemy placement. Opening a screen shows its
 * overlay and calls ShowOpenGUI, which the set-up screen overrides to draw the switch, the wave
 * label and ten enemy rows. The rows hold no enemy data: they read and write the shared placement
 * through the screen's current wave, so the same ten rows serve all six waves. The placement lives
 * outside the screens, and a newly created screen finds the earlier edits.
 */
#include "devtools/in_game_debug.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/static_store.h"
#include "engine/layout/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "ui/framework/ui_mask_manager.h"

namespace Vantle {
namespace {

struct Placement {
  // Empty until a set-up screen is first initialized, which is how the getters tell "not set up"
  // from "set up with defaults".
  std::optional<std::vector<std::vector<InGameDebugAreaWaveEnemy>>> waves;
  bool isEnableDebugEnemy = false;
};
StaticStore<Placement> debugPlacement;

}  // namespace

// One flag for all three levels, on from the start.
bool InGameDebug::mEnableLog = true;
void InGameDebug::Log(std::string_view message) {
  // The full qualification is needed: inside this struct, plain Log names the member function.
  if (mEnableLog) Vantle::Log::Info(message);
}
void InGameDebug::LogWarning(std::string_view message) {
  if (mEnableLog) Vantle::Log::Warning(message);
}
void InGameDebug::LogError(std::string_view message) {
  if (mEnableLog) Vantle::Log::Error(message);
}

VANTLE_COMPONENT(InGameDebugScreen)
VANTLE_COMPONENT(InGameStartDebugScreen)
VANTLE_COMPONENT(InGameDebugEnemyRow)

void InGameDebugScreenBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(openScreen);
  BIND_ACTIONS(OnDebugButtonClick);
}

void InGameDebugScreenBase::OnCreate() {
  Initialize();
  // Starting values at scale 1, with the base area's edges at 0 and 720.
  Measure(720, 1280);
  openScreen->SetActive(false);
}

// Only the height sets the scale; the width just centres the base area. A 1000 by 1280 screen
// gives scale 1, a left edge of (1000 - 720) / 2 = 140 and a right edge of 860. On a screen
// narrower than the scaled area the left edge is negative.
void InGameDebugScreenBase::Measure(float screenWidth, float screenHeight) {
  mScale = screenHeight / 1280;
  mScreenWidth = 720 * mScale;
  mScreenHeight = 1280 * mScale;
  mLefPositionX = (screenWidth - mScreenWidth) / 2;
  mRightPositionX = mLefPositionX + mScreenWidth;
  mButtonWidth = ButtonSizeBaseW * mScale;
  mButtonHeight = ButtonSizeBaseH * mScale;
  mTextWidth = TextSizeBaseW * mScale;
  mTextHeight = TextSizeBaseH * mScale;
  mSpaceHeight = SpaceSizeBaseH * mScale;
}

// Its right edge on the left edge of the base area: off the screen unless the screen is wider than the area.
std::array<float, 4> InGameDebugScreenBase::DebugButtonRect() const {
  return {mLefPositionX - mButtonWidth, 75 * mScale, mButtonWidth, mButtonHeight};
}

void InGameDebugScreenBase::OnDebugButtonClick() { mIsOpen ? Close() : Open(); }

// While open, the game's own UI under the overlay takes no touches.
void InGameDebugScreenBase::Open() {
  mIsOpen = true;
  if (const Ref<UIMaskManager> masks = UIMaskManager::GetInstance(); masks && masks->UIFrontMask)
    masks->UIFrontMask->ShowClear();
  openScreen->SetActive(true);
  ShowOpenGUI();
}

void InGameDebugScreenBase::Close() {
  mIsOpen = false;
  if (const Ref<UIMaskManager> masks = UIMaskManager::GetInstance()) masks->HideAll();
  openScreen->SetActive(false);
}

void InGameStartDebugScreen::Bind(Binder& bind) {
  InGameDebugScreenBase::Bind(bind);
  BIND_FIELDS(switchButton, placement, waveLabel, enemyRows, enemyRowTemplate);
  BIND_ACTIONS(OnSwitchClick, OnWaveButtonClick);
}

std::array<float, 4> InGameStartDebugScreen::DebugButtonRect() const {
  // The area's width plus both margins is the full screen width, so the button sits 40 scaled
  // units right of the centre. At 720 by 1280 its left is (720 - 200) / 2 + 40 = 300.
  return {(mScreenWidth + 2 * mLefPositionX - mButtonWidth) / 2 + 40 * mScale, 60 * mScale, mButtonWidth,
          mButtonHeight};
}

void InGameStartDebugScreen::Initialize() {
  InGameDebugScreenBase::Initialize();
  currentWaveNumber = 1;
  if (debugPlacement->waves) return;  // Kept with all its edits.
  auto& waves = debugPlacement->waves.emplace();
  for (int wave = 0; wave < WAVE_MAX; ++wave) {
    // The reference is used only within this pass, since the next emplace_back may move the wave
    // lists.
    auto& enemies = waves.emplace_back();
    for (int n = 1; n <= ENEMY_MAX; ++n) enemies.push_back({.waveNumber = n});
  }
}

std::vector<InGameDebugAreaWaveEnemy>* InGameStartDebugScreen::GetEnemyList(int waveNumber) {
  if (!debugPlacement->waves) return nullptr;
  // Wave 1 is index 0. A number outside 1 to 6 makes at() throw std::out_of_range.
  return &debugPlacement->waves->at(waveNumber - 1);
}

// Returns copies in wave order, 60 entries in all, whether the switch is on or off. Changing them
// leaves the placement as it was; edits go through GetEnemyList.
std::optional<std::vector<InGameDebugAreaWaveEnemy>> InGameStartDebugScreen::GetAllEnemies() {
  if (!debugPlacement->waves) return std::nullopt;
  std::vector<InGameDebugAreaWaveEnemy> all;
  for (const auto& wave : *debugPlacement->waves) all.insert(all.end(), wave.begin(), wave.end());
  return all;
}

bool InGameStartDebugScreen::IsEnableDebugEnemy() { return debugPlacement->isEnableDebugEnemy; }

int InGameStartDebugScreen::GUIIntField(std::string_view text) { return ParseInt(text).value_or(0); }
float InGameStartDebugScreen::GUIFloatField(std::string_view text) { return ParseFloat(text).value_or(0); }

// Everything but waveNumber returns to its default: level and square to 1, the ids to 0, boss to
// false.
void InGameStartDebugScreen::ResetEntry(InGameDebugAreaWaveEnemy& entry) { entry = {.waveNumber = entry.waveNumber}; }

void InGameStartDebugScreen::OnSwitchClick() {
  debugPlacement->isEnableDebugEnemy = !debugPlacement->isEnableDebugEnemy;
  ShowOpenGUI();
}

void InGameStartDebugScreen::OnWaveButtonClick(int waveNumber) {
  // Clamping keeps Entry within the six waves: 0 becomes 1 and 9 becomes 6.
  currentWaveNumber = std::clamp(waveNumber, 1, WAVE_MAX);
  ShowOpenGUI();
}

void InGameStartDebugScreen::ShowOpenGUI() {
  switchButton->Caption()->Text = std::string("デバッグ敵配置:") + (debugPlacement->isEnableDebugEnemy ? "ON" : "OFF");
  placement->SetActive(debugPlacement->isEnableDebugEnemy);
  // While the switch is off the rows are neither made nor refreshed; turning it on comes back here
  // and draws them.
  if (!debugPlacement->isEnableDebugEnemy) return;
  waveLabel->Text = Format("Wave:{0}", currentWaveNumber);
  // The rows are made once and then reused, so a wave change only renders them again with other
  // entries.
  if (enemyRows->ChildCount() == 0) {
    for (int i = 0; i < ENEMY_MAX; ++i) enemyRowTemplate->Instantiate(enemyRows);
  }
  for (int i = 0; i < ENEMY_MAX; ++i) enemyRows->Child(i)->GetComponent<InGameDebugEnemyRow>()->Render(*this, i);
}

void InGameDebugEnemyRow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(number, enemyId, level, x, y, targetTypeId, bossButton);
  BIND_ACTIONS(OnResetClick, OnBossClick);
}

void InGameDebugEnemyRow::Render(InGameStartDebugScreen& owner, int entryIndex) {
  // An unset screen marks the first render, the only one that attaches the field listeners.
  // Attaching them on each render would pile up duplicates.
  const bool first = !screen;
  // Set before Entry() is called, because Entry() goes through both the screen and the index.
  screen = Ref(&owner);
  index = entryIndex;
  // Makes the listeners ignore the SetText calls below, so that filling the fields is not taken
  // for typing.
  rendering = true;
  const InGameDebugAreaWaveEnemy& entry = Entry();
  number->Text = Format("敵No.{0}", index + 1);
  enemyId->SetText(ToText(entry.enemyId));
  level->SetText(ToText(entry.level));
  x->SetText(ToText(entry.x));
  y->SetText(ToText(entry.y));
  targetTypeId->SetText(ToText(entry.targetTypeId));
  bossButton->Caption()->Text = entry.boss ? "ON" : "OFF";
  rendering = false;
  if (!first) return;
  Write(enemyId, &InGameDebugAreaWaveEnemy::enemyId);
  Write(level, &InGameDebugAreaWaveEnemy::level);
  Write(x, &InGameDebugAreaWaveEnemy::x);
  Write(y, &InGameDebugAreaWaveEnemy::y);
  Write(targetTypeId, &InGameDebugAreaWaveEnemy::targetTypeId);
}

// The entry takes the number at every keystroke, so a field emptied by the developer holds 0 at once; the field
// shows that number once the developer is done with it.
void InGameDebugEnemyRow::Write(const Ref<TextField>& field, int InGameDebugAreaWaveEnemy::*member) {
  // Entry() is looked up at each keystroke instead of being captured, so the number lands in the
  // wave now shown. Typing 12 stores 1 and then 12.
  field->OnValueChanged.Add(this, [this, member](const std::string& text) {
    if (!rendering) Entry().*member = InGameStartDebugScreen::GUIIntField(text);
  });
  field->OnEndEdit.Add(this, [this, field, member](const std::string&) {
    if (!rendering) field->SetText(ToText(Entry().*member));
  });
}

void InGameDebugEnemyRow::OnResetClick() {
  InGameStartDebugScreen::ResetEntry(Entry());
  // Rendering again brings all the fields and the boss caption in line with the reset entry.
  Render(*screen, index);
}

void InGameDebugEnemyRow::OnBossClick() {
  Entry().boss = !Entry().boss;
  Render(*screen, index);
}

}  // namespace Vantle
