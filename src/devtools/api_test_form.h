// A developer's form that fires single requests of the game API by hand. A table names its controls and buttons;
// the form puts one row of a template under `rows` for each, named like the control, so that a button reads the
// typed values by name. A reply goes straight to the button's handler: no repository, no common error action.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/layout/template.h"
#include "engine/scene/component.h"
#include "net/endpoints/base_client.h"

namespace Vantle {

class Button;
class Dropdown;
class Label;
class TextField;
class Toggle;
class ApiTestForm;

enum class ApiControlKind { Text, Secret, Toggle, Choice };

struct ApiTestControl {
  std::string name;
  ApiControlKind kind = ApiControlKind::Text;
  std::vector<std::string> options;  // Of a choice, whose value is the index.
};

struct ApiTestButton {
  std::string name;
  std::function<void(ApiTestForm& form)> tap;
};

struct ApiTestTable {
  std::vector<ApiTestControl> controls;
  std::vector<ApiTestButton> buttons;
};

// What a tap reads that cannot be sent: the tap ends and the reason is logged.
struct ApiTestInputError {
  std::string message;
};

// A whole number as typed: blanks around it and a sign allowed, nothing else.
int ParseApiNumber(const std::string& text);
// The text split at every ","; an empty text is no list. Each piece is a whole number.
std::optional<std::vector<int>> ParseApiList(const std::string& text);

class ApiTestForm : public Component {
 public:
  void Bind(Binder& bind) override;

  // Runs a button of the table, as its tap does.
  void Tap(const std::string& buttonName);

  const std::string& Text(const std::string& name) const;
  void SetText(const std::string& name, std::string value);
  int Number(const std::string& name) const { return ParseApiNumber(Text(name)); }
  std::optional<std::vector<int>> List(const std::string& name) const { return ParseApiList(Text(name)); }
  bool IsOn(const std::string& name) const;
  int Choice(const std::string& name) const;
  void SetChoice(const std::string& name, int index);

  // Posts the record through its own endpoint client. Every reply reaches the named handler, which reports it and
  // hands a decoded one to `onReply`.
  template <class Record, class Api = EndpointApi<Record>>
  static void Send(const char* replyHandler, const Record& requestDto,
                   std::function<void(const typename Api::Response&)> onReply = {}) {
    Log::Info("API test: {0}", Record::Path);
    Api api;
    api.Request(requestDto, [replyHandler, onReply](std::shared_ptr<typename Api::Response> reply) {
      Report(Format("{0}: {1} → {2}", replyHandler, Record::Path, reply ? reply->resultCode : -1));
      if (reply && onReply) onReply(*reply);
    });
  }

  // The last thing that happened, for the line at the foot of the test screens.
  static void Report(std::string text);

 protected:
  virtual const ApiTestTable& Table() const = 0;
  // The mode buttons over the six panels, for the forms that have them.
  void BindModeButtons(Binder& bind);
  void ShowPanel(int index);
  Ref<Node> normalPanel, missionPanel, characterPanel, gachaPanel, presentPanel, itemPanel;
  void OnCreate() override;

 private:
  template <class T>
  T& Control(const std::string& name) const;

  Ref<Node> rows;
  TemplatePtr textRowTemplate;
  TemplatePtr toggleRowTemplate;
  TemplatePtr choiceRowTemplate;
  TemplatePtr buttonRowTemplate;
  std::map<std::string, Ref<TextField>> fields;
  std::map<std::string, Ref<Toggle>> toggles;
  std::map<std::string, Ref<Dropdown>> choices;
};

// Shows the form's last report, so that a developer sees each reply's result code.
class ApiTestReplyLabel : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  Ref<Label> label;
};

// A button that opens another development scene in place of this one.
class DevSceneLink : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnOpenSceneClick();

 private:
  std::string scene;
};

}  // namespace Vantle
