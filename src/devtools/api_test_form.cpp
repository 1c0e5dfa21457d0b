/*
 * Builds a test form from a table, then runs one of its requests per tap. OnCreate turns the
 * table's controls into rows and files each input widget under its control's name, and the
 * buttons' handlers read and write the inputs through those maps. A click goes through Tap, which
 * runs the handler and catches input that cannot be parsed. Report leaves the latest outcome in
 * one shared text, which ApiTestReplyLabel shows. Bind has to supply `rows` and the templates
 * before OnCreate runs.
 */
#include "devtools/api_test_form.h"

#include "base/format.h"
#include "base/require.h"
#include "base/static_store.h"
#include "base/text.h"
#include "engine/layout/binder.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"

namespace Vantle {

namespace {

// One text shared by all forms and labels: Report is static and replaces it, so only the latest
// outcome is kept.
StaticStore<std::string> lastReport;

}  // namespace

VANTLE_COMPONENT(ApiTestReplyLabel)
VANTLE_COMPONENT(DevSceneLink)

void ApiTestForm::Report(std::string text) {
  // Logged before the next line moves the text away.
  Log::Info("API test: {0}", text);
  *lastReport = std::move(text);
}

void ApiTestReplyLabel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(label);
}

// Copies the shared text on each update, so a form needs no reference to the label and no change
// event.
void ApiTestReplyLabel::OnUpdate() { label->Text = *lastReport; }

void DevSceneLink::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(scene);
  BIND_ACTIONS(OnOpenSceneClick);
}

void DevSceneLink::OnOpenSceneClick() { Scenes::Load(scene, SceneLoadMode::Replace); }

// The throw is caught in Tap. A call made outside a tap, such as from a reply handler, has no such
// catch around it.
int ParseApiNumber(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) throw ApiTestInputError{Format("\"{0}\" is not a whole number", text)};
  return *number;
}

// "3,14" gives "3" from position 0, then "14" from position 2, where no further comma is found and
// the list is returned. A list that is returned therefore holds at least one number.
std::optional<std::vector<int>> ParseApiList(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<int> numbers;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    numbers.push_back(ParseApiNumber(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
    if (comma == std::string::npos) return numbers;
    from = comma + 1;
  }
}

void ApiTestForm::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(rows, textRowTemplate, toggleRowTemplate, choiceRowTemplate, buttonRowTemplate);
}

// Rows appear in table order, all controls before the buttons. Each template must contain an
// "Input" node, and those for controls a "Caption" node as well.
void ApiTestForm::OnCreate() {
  const auto captionOf = [](const Ref<Node>& row, const std::string& text) {
    row->Find("Caption")->GetComponent<Label>()->Text = text;
  };
  for (const ApiTestControl& control : Table().controls) {
    // Text and Secret share the text row; only the masking set below tells them apart.
    const TemplatePtr& rowTemplate = control.kind == ApiControlKind::Toggle   ? toggleRowTemplate
                                     : control.kind == ApiControlKind::Choice ? choiceRowTemplate
                                                                              : textRowTemplate;
    const Ref<Node> row = rowTemplate->Instantiate(rows);
    row->Name = control.name;
    captionOf(row, control.name);
    const Ref<Node> input = row->Find("Input");
    switch (control.kind) {
      case ApiControlKind::Text:
      case ApiControlKind::Secret:
        fields[control.name] = input->GetComponent<TextField>();
        fields[control.name]->Masked = control.kind == ApiControlKind::Secret;
        break;
      case ApiControlKind::Toggle: toggles[control.name] = input->GetComponent<Toggle>(); break;
      case ApiControlKind::Choice: {
        const Ref<Dropdown> dropdown = input->GetComponent<Dropdown>();
        dropdown->Options = control.options;
        dropdown->SetValue(0);
        // at(0) throws for a choice without options, so a choice in a table needs at least one.
        if (const Ref<Label> caption = dropdown->Caption()) caption->Text = control.options.at(0);
        choices[control.name] = dropdown;
        break;
      }
    }
  }
  for (const ApiTestButton& button : Table().buttons) {
    const Ref<Node> row = buttonRowTemplate->Instantiate(rows);
    // The row takes the suffix so that the plain name is left for the button's own node: "MixRow"
    // holds "Mix".
    row->Name = button.name + "Row";
    const Ref<Button> control = row->Find("Input")->GetComponent<Button>();
    control->GetNode()->Name = button.name;
    if (const Ref<Label> caption = control->Caption()) caption->Text = button.name;
    const std::string name = button.name;
    control->onClick.Add(this, [this, name] { Tap(name); });
  }
}

// Only ApiTestInputError is caught. Other exceptions, such as a failed lookup of a control, pass
// on to the caller.
void ApiTestForm::Tap(const std::string& buttonName) {
  for (const ApiTestButton& button : Table().buttons) {
    if (button.name != buttonName) continue;
    try {
      button.tap(*this);
    } catch (const ApiTestInputError& error) {
      Log::Warning("API test {0}: {1}", buttonName, error.message);
    }
    return;
  }
  throw InvariantError("no API test button " + buttonName);
}

// A derived form calls this from its Bind; ShowPanel relies on the panels bound here.
void ApiTestForm::BindModeButtons(Binder& bind) {
  BIND_FIELDS(normalPanel, missionPanel, characterPanel, gachaPanel, presentPanel, itemPanel);
  bind.Action("NormalModeChangeButton", [this] { ShowPanel(0); });
  bind.Action("MissionModeChangeButton", [this] { ShowPanel(1); });
  bind.Action("CharacterModeChangeButton", [this] { ShowPanel(2); });
  bind.Action("GachaModeChangeButton", [this] { ShowPanel(3); });
  bind.Action("PresentModeChangeButton", [this] { ShowPanel(4); });
  bind.Action("ItemModeChangeButton", [this] { ShowPanel(5); });
}

// In the order normal, mission, character, gacha, present, item.
void ApiTestForm::ShowPanel(int index) {
  const Ref<Node> panels[] = {normalPanel, missionPanel, characterPanel, gachaPanel, presentPanel, itemPanel};
  // ShowPanel(2) leaves only characterPanel active; an index outside 0 to 5 hides all six.
  for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == index);
}

// The widget type picks the map, and any type other than TextField or Toggle means a choice. A
// name of the wrong kind fails like an unknown one.
template <class T>
T& ApiTestForm::Control(const std::string& name) const {
  if constexpr (std::is_same_v<T, TextField>) {
    const auto found = fields.find(name);
    Require(found != fields.end() && found->second, "no API test field " + name);
    return *found->second;
  } else if constexpr (std::is_same_v<T, Toggle>) {
    const auto found = toggles.find(name);
    Require(found != toggles.end() && found->second, "no API test toggle " + name);
    return *found->second;
  } else {
    const auto found = choices.find(name);
    Require(found != choices.end() && found->second, "no API test choice " + name);
    return *found->second;
  }
}

const std::string& ApiTestForm::Text(const std::string& name) const { return Control<TextField>(name).Text(); }
void ApiTestForm::SetText(const std::string& name, std::string value) {
  Control<TextField>(name).SetText(std::move(value));
}
bool ApiTestForm::IsOn(const std::string& name) const { return Control<Toggle>(name).IsOn(); }
int ApiTestForm::Choice(const std::string& name) const { return Control<Dropdown>(name).Value(); }
void ApiTestForm::SetChoice(const std::string& name, int index) { Control<Dropdown>(name).SetValue(index); }

}  // namespace Vantle
