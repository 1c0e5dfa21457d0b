// A component that writes down its hooks and actions, and has one field of each kind.
#pragma once

#include "base/static_store.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"

namespace Vantle {

// Tests can follow a probe in two ways: through the notes, one text log shared by all probes, and
// through the When handlers, which let a test run its own code inside a hook.
class Probe : public Component {
 public:
  using Lines = std::vector<std::string>;

  static Ref<Probe> Create(const std::string& name, const Ref<Node>& parent = nullptr) {
    return Node::Create(name, parent)->AddComponent<Probe>();
  }
  // Hands over the notes and leaves the log empty, so the next call returns what was noted since
  // this one.
  static Lines TakeNotes() { return std::exchange(*notes, {}); }

  void Bind(Binder& bind) override {
    BIND_FIELDS(number, words, color);
    BIND_OPTIONAL(target, other, group, items, slots, row);
    BIND_ACTIONS(Ping, Count, Say);
    bind.Event("fire", Fire);
  }

  void Ping() {
    Note("ping");
    WhenPinged();
  }
  void Count(int value) { Note("count " + std::to_string(value)); }
  void Say(const std::string& text) { Note("say " + text); }

  int number = 7;
  std::vector<std::string> words;
  Color color;
  Ref<Node> target;
  Ref<Probe> other;
  Ref<CanvasGroup> group;
  std::vector<Ref<Probe>> items;
  std::array<Ref<Node>, 3> slots;
  TemplatePtr row;
  Handler<void(int)> Fire;
  Handler<void()> WhenPinged, WhenUpdated, WhenLateUpdated, WhenDestroyed;

 private:
  void Note(const std::string& what) { notes->push_back(name + " " + what); }
  void OnCreate() override {
    // Must come before the first note, as Note puts this name in front. It is a copy, so a node
    // renamed later keeps its old name in the notes.
    name = GetNode()->Name;
    Note("create");
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  // Updates call their handler but leave no note, so running frames does not fill the log.
  void OnUpdate() override { WhenUpdated(); }
  void OnLateUpdate() override { WhenLateUpdated(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    WhenDestroyed();
  }

  inline static StaticStore<Lines> notes;
  std::string name;
};

}  // namespace Vantle
