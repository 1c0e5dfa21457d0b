/*
 * Shows the chosen option as a button's caption, and on a click builds a list from two templates.
 * The list's root is a button around the rows, so a click outside them closes it, while a click on
 * a row closes it and sets the value. openList holds the open list, and is empty when there is
 * none.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/widgets/scroll_view.h"

namespace Vantle {
namespace {

constexpr int MostVisibleOptions = 7;

}  // namespace

VANTLE_COMPONENT(Dropdown)
VANTLE_ELEMENT("dropdown", Image, Dropdown)

void Dropdown::Bind(Binder& bind) {
  Button::Bind(bind);
  bind.Optional("options", Options);
  BIND_OPTIONAL(value);
  BIND_FIELDS(listTemplate, rowTemplate);
  bind.Event("change", OnValueChanged);
}

void Dropdown::SetValue(int index) {
  // The lower bound is applied last, so that an empty list gives 0 and not -1. With three options,
  // 5 becomes 2.
  index = std::max(std::min(index, static_cast<int>(Options.size()) - 1), 0);
  if (std::exchange(value, index) != index) OnValueChanged(value);
}

// Set in every frame, so changes to Options show by themselves. The cast makes a negative value
// fail the same test as one past the end.
void Dropdown::OnLateUpdate() { SetCaption(static_cast<size_t>(value) < Options.size() ? Options[value] : ""); }

void Dropdown::OnClick() {
  Button::OnClick();
  // Tested after the click event, whose handler may still fill the options.
  if (!Options.empty()) Open();
}

void Dropdown::Open() {
  Close();
  // On the stage itself, where no clip of the page can cut it.
  const Ref<Button> outside = listTemplate->Instantiate<Button>(nullptr);
  outside->onClick = {this, &Dropdown::Close};
  openList = outside->GetNode();

  const Ref<ScrollView> scroll = openList->Find("List")->GetComponent<ScrollView>();
  const int count = static_cast<int>(Options.size());
  for (int index = 0; index < count; ++index) AddRow(scroll->Content(), index);

  const Rect own = GetNode()->WorldRect();
  const float height = rowTemplate->Root().SizeDelta.y * static_cast<float>(std::min(count, MostVisibleOptions));
  // Opens downwards if it fits, otherwise above the button but no higher than the screen. A list
  // 120 high for a button from y 50 to 90, with the screen starting at 0, gets its top at 210.
  const float top = own.y - height >= ScreenRect.y ? own.y : std::min(own.Max().y + height, ScreenRect.Max().y);
  scroll->GetNode()->SetSize({own.width, height});
  scroll->GetNode()->SetWorldPosition({own.Center().x, top - height / 2});
}

void Dropdown::AddRow(const Ref<Node>& list, int index) {
  const Ref<Button> row = rowTemplate->Instantiate<Button>(list);
  row->SetCaption(Options[index]);
  row->onClick = {this, [this, index] {
                    // Closed first, so that a change handler runs with the list already gone.
                    Close();
                    SetValue(index);
                  }};
}

void Dropdown::Close() {
  if (openList) std::exchange(openList, nullptr)->Destroy();
}

}  // namespace Vantle
