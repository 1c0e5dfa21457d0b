/*
 * Turns a route of board points into positions, puts a marker on each and a stretched line between
 * neighbours, and sends an arrow along them in an endless loop. The positions stay stored after
 * Hide.
 */
#include "battle/view/hud/root_navigation.h"

#include <algorithm>

#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(RootNavigation)

float RootNavigation::getRotation(FieldDirection direction) {
  if (direction <= FieldDirection::Up || direction > FieldDirection::UpLeft) return 0;
  // Relies on the directions being numbered clockwise from Up. Two steps after Up give 360 - 90 =
  // 270 degrees, which points right.
  const int eighthsClockwise = static_cast<int>(direction) - static_cast<int>(FieldDirection::Up);
  return static_cast<float>(360 - 45 * eighthsClockwise);
}

void RootNavigation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eContent, eArrow, eLines, eMarkers);
}

void RootNavigation::Show(const std::optional<std::vector<PuzzleBoardPoint>>& route) {
  // A route that is given but empty clears the stored one, so the content stays hidden.
  if (route) {
    Hide();
    mRoot = PuzzleUtility::PointToVector3(*route);
    DrawLines();
    RunArrow();
  }
  eContent->SetActive(!mRoot.empty());
}

void RootNavigation::Hide() {
  mTweener.Kill();
  for (const auto& line : eLines) line->SetActive(false);
  for (const auto& marker : eMarkers) marker->SetActive(false);
  eContent->SetActive(false);
}

void RootNavigation::DrawLines() {
  for (std::size_t i = 0; i < std::min(mRoot.size(), eMarkers.size()); ++i) {
    eMarkers[i]->SetLocalPosition(mRoot[i]);
    eMarkers[i]->SetActive(true);
  }
  // Adding 1 to the index, rather than taking 1 from the size, keeps an empty route from wrapping
  // round to a huge unsigned bound.
  for (std::size_t i = 0; i + 1 < mRoot.size() && i < eLines.size(); ++i) {
    Node& line = *eLines[i];
    line.SetLocalPosition(mRoot[i]);
    line.Scale.y = (mRoot[i + 1] - mRoot[i]).Length();
    line.EulerAngles.z = getRotation(FieldDirectionUtil::GetDirection(mRoot[i], mRoot[i + 1]));
    line.SetActive(true);
  }
}

void RootNavigation::RunArrow() {
  if (mRoot.empty()) return;
  eArrow->SetLocalPosition(mRoot.front());
  // A single point has no path to run, so the arrow just stands there. Four points take three
  // steps, or 0.9 seconds, before the next round.
  if (mRoot.size() == 1) return;
  mTweener = Animate(eArrow)
                 .PathLocal(mRoot, static_cast<float>(mRoot.size() - 1) * MOVE_TIME)
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { RunArrow(); });
}

}  // namespace Vantle
