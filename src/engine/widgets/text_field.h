// A text that the player can edit, also through an input method. It is never read as markup.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace Vantle {

enum class TextContent { Any, Alphanumeric, Integer };

class TextField : public Component, public PointerHandler, public TextReceiver {
 public:
  int CharacterLimit = 0;  // In UTF-16 units; 0 for none. Like Content, it binds only what is typed or pasted.
  TextContent Content = TextContent::Any;
  bool Masked = false;
  bool ReadOnly = false;
  bool Interactable = true;
  Handler<void(const std::string&)> OnValueChanged;
  Handler<void(const std::string&)> OnEndEdit;

  void Bind(Binder& bind) override;

  const std::string& Text() const { return text; }
  // Raises the change event unless the text is equal.
  void SetText(std::string value);
  Ref<Label> TextLabel() const { return shownText; }

  bool IsFocused() const;
  void Select();

  void OnPointerClick(const PointerEvent& event) override;
  void OnText(std::string_view typed) override;
  void OnComposition(std::string_view typed) override;
  void OnKey(KeyCode key) override;
  void OnFocusLost() override;

 protected:
  void OnBuilt() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  bool Accepts(char32_t character) const;
  void Edit(size_t from, size_t count, std::u32string_view inserted);
  void ShowText();
  Vec2 CaretPoint(size_t index) const;

  std::string text;
  std::string composition;
  size_t caret = 0;  // In characters.
  double blinkStart = 0;

  std::string placeholder;
  float font = 30;
  bool multiline = false;  // Wraps; the text still has no line ends.
  Color textColor = Color::FromHex(0x503c14);
  Ref<Label> shownText;
  Ref<Node> caretNode;
  Ref<Node> underlineNode;
};

}  // namespace Vantle
