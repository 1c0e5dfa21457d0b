/*
 * Turns one expanded layout element into a tree of nodes, in passes over a shared list of built
 * nodes. Create makes nodes, components and animators from the top down. BindToFields then puts
 * nodes and templates into fields of the components around them, ApplyAttributes sets fields and
 * links events to actions, and FindPeers fills self-finding fields that are still empty. Finish
 * goes from the leaves up, tells components that they are built and checks required fields. The
 * order matters, since later passes read what earlier ones have set. Names are looked up from a
 * node outwards through its ancestors.
 */
#include "engine/layout/builder.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "base/sliced_job.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_set.h"
#include "engine/layout/clip_reader.h"
#include "engine/layout/placement.h"
#include "engine/layout/registry.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/lifecycle.h"

namespace Vantle {
namespace {

// The highest position a bind may use: items[9999] passes, items[10000] does not, nor does a bind
// without an index to a list that already has 10000 entries.
constexpr int MaxListIndex = 9999;

struct BuiltComponent {
  Component* component;
  Binder binder;
  // Depth of the element or attribute that brought the component in. OfferOutwards compares it
  // with the depth of the attribute that is looking for a name.
  int depth;
};

struct BuiltNode {
  const LayoutElement* element;
  // Not owned. The tree that Create returns holds the node, so this pointer is good only while
  // that tree lives.
  Node* node;
  BuiltNode* parent;
  std::deque<BuiltComponent> components;
  // The node's place in the order of building, parents before children, and the place after its last descendant.
  size_t order = 0;
  size_t end = 0;
  // Stays -1 until SortNodesByClasses runs; NodesThatFit uses it as an index, so it must be set
  // before that.
  int classes = -1;  // Which set of component classes the node has.

  // Takes note of the components that have been added to the node since the last call.
  void Notice(int depth) {
    // Relies on the node only appending components: the first components.size() of them are taken
    // to be the ones already noted.
    while (components.size() < node->Components().size()) {
      Component& component = *node->Components()[components.size()];
      components.push_back({&component, Binder(component), depth});
    }
  }
};

// "Type:name[index]" or "Type:name(argument)", of which only the name is needed.
struct MemberName {
  std::string type;
  std::string name;
  std::optional<std::string> suffix;

  explicit MemberName(std::string_view text) {
    // The bracket is cut off before the colon is looked for, so a colon inside an argument does no
    // harm: "Panel:show(a:b)" gives type "Panel", name "show" and suffix "a:b".
    if (const size_t open = text.find_first_of("[("); open != std::string_view::npos) {
      Require(text.back() == (text[open] == '[' ? ']' : ')'), "a bracket is not closed");
      suffix = text.substr(open + 1, text.size() - open - 2);
      text = text.substr(0, open);
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) type = text.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and the whole text is the name.
    name = text.substr(colon + 1);
  }

  bool Admits(const BuiltComponent& owner) const { return type.empty() || owner.component->TypeName() == type; }
};

std::string DescribeComponent(const Component& component) {
  return component.TypeName().empty() ? "the element" : component.TypeName();
}

// The name, else the field that the node is bound to, else that of its template, else the tag.
std::string NameOfElement(const LayoutElement& element) {
  if (!element.Get("name").empty()) return element.Get("name");
  const LayoutAttribute* bind = element.Find("bind");
  const LayoutAttribute* templateName = element.Find("defaultName");
  // A bind wins over defaultName only at a smaller depth; at equal depth defaultName wins. A bind
  // of "Shop:items[2]" gives the name "items".
  const auto fields = SplitWords(element.Get("bind"));
  if (!fields.empty() && (!templateName || bind->Depth < templateName->Depth)) return MemberName(fields.front()).name;
  return templateName ? templateName->Value : element.Tag;
}

// Offers the components from `start` outwards until one is accepted. Those that the writer of the attribute can see
// come first: the inner parts of a template that it uses must not catch its names.
bool OfferOutwards(BuiltNode& start, int depth, const std::function<bool(BuiltComponent&)>& accept) {
  // The first round goes all the way to the root before the second begins. For an attribute of
  // depth 0, a component of depth 0 on the root is therefore offered before one of depth 1 on the
  // start node itself.
  for (const bool visible : {true, false}) {
    for (BuiltNode* built = &start; built != nullptr; built = built->parent) {
      for (BuiltComponent& owner : built->components) {
        // The two rounds split the components between them, so each is offered at most once. That
        // matters because accept may already change the component, as TryBind and LinkAction do.
        if ((owner.depth <= depth) == visible && accept(owner)) return true;
      }
    }
  }
  return false;
}

Node& FindNodeNear(const BuiltNode& start, const std::string& path) {
  if (path == ".") return *start.node;
  // The search widens by one ancestor at a time, looking below it first and then at its own name,
  // so a match close by hides one of the same name further out.
  for (const BuiltNode* built = &start; built != nullptr; built = built->parent) {
    if (const auto found = built->node->Find(path)) return *found;
    if (built->node->Name == path) return *built->node;
  }
  Fail("there is no node '" + path + "'");
}

// Serves a single build: the list of nodes and the two caches describe one tree and are not reset.
class TreeBuilder {
 public:
  TreeBuilder(LayoutLibrary& library, OuterNames outerNames) : library(library), outerNames(outerNames) {}

  // A build in slices may pause before each node of each pass.
  std::unique_ptr<Node> Build(const LayoutElement& root) {
    auto tree = Create(root, nullptr);
    // The numbers stay right for the whole build, because no later pass adds to the list;
    // templates are built by a TreeBuilder of their own.
    NumberNodes();
    const auto eachNode = [this](void (TreeBuilder::*pass)(BuiltNode&)) {
      for (BuiltNode& built : nodes) {
        SlicedJob::PausePoint();
        (this->*pass)(built);
      }
    };
    // FindPeers fills only fields that are empty, so it must follow both passes that can fill them
    // by name. ApplyAttributes comes after binding because a list attribute clears what was bound
    // to that list.
    eachNode(&TreeBuilder::BindToFields);
    eachNode(&TreeBuilder::ApplyAttributes);
    eachNode(&TreeBuilder::FindPeers);
    // Backwards through a list with parents first, so the components of children are told that
    // they are built before those of their parents.
    for (auto built = nodes.rbegin(); built != nodes.rend(); ++built) {
      SlicedJob::PausePoint();
      Finish(*built);
    }
    return tree;
  }

 private:
  std::unique_ptr<Node> Create(const LayoutElement& element, BuiltNode* parent) {
    SlicedJob::PausePoint();
    const auto* factories = FindElementComponents(element.Tag);
    if (!factories) element.Place.Fail("<" + element.Tag + "> cannot stand here");
    auto node = Lifecycle::NewNode({});
    element.Place.Blame("bind", [&] { node->Name = NameOfElement(element); });
    // Children keep a pointer to this entry. A deque leaves references intact when it grows at the
    // end; a vector would move the entries and break every parent pointer.
    BuiltNode& built = nodes.emplace_back(BuiltNode{&element, node.get(), parent});
    ApplyNodeAttributes(element, *node);
    AddComponents(built, *factories);
    AddAnimator(built);
    for (const LayoutElement& child : element.Children) {
      // <clips> and <template> make no child nodes: AddAnimator reads the first and BindToFields
      // the second.
      if (child.Tag != "clips" && child.Tag != "template") Lifecycle::Adopt(*node, Create(child, &built));
    }
    return node;
  }

  // A named class takes the place of an earlier one that it derives from: <button component="ImageButton"> has one
  // button.
  static void AddComponents(BuiltNode& built, const std::vector<ComponentFactory>& ofTag) {
    std::vector<std::pair<ComponentFactory, int>> chosen;
    chosen.reserve(ofTag.size());
    for (const ComponentFactory create : ofTag) chosen.emplace_back(create, built.element->Depth);
    for (const LayoutAttribute& attribute : built.element->Attributes) {
      // Several attributes named "component" can stand side by side, since LayoutElement::Set does
      // not replace them. Hence the loop instead of Find.
      if (attribute.Name != "component") continue;
      for (const std::string& name : SplitWords(attribute.Value)) {
        const ComponentFactory create = FindComponentFactory(name);
        if (!create) attribute.Place.Fail("unknown component '" + name + "'");
        // If the tag brings A and B, and the named class C derives from A, the result is B, C.
        // Nothing has been created yet, so the class that is replaced leaves no trace on the node.
        std::erase_if(chosen, [create](const auto& earlier) { return MakesKindOf(create, earlier.first); });
        chosen.emplace_back(create, attribute.Depth);
      }
    }
    for (const auto& [create, depth] : chosen) {
      Lifecycle::Attach(*built.node, create);
      // Called after each attachment so that the new component gets the depth of whatever asked
      // for it.
      built.Notice(depth);
    }
  }

  void AddAnimator(BuiltNode& built) {
    const auto& children = built.element->Children;
    // Searched from the back: of several <clips> children the last counts. Without one, a "clips"
    // attribute that is not empty still brings an Animator, and ApplyAttributes fills its field
    // later.
    const auto clips = std::find_if(children.rbegin(), children.rend(), [](const auto& e) { return e.Tag == "clips"; });
    if (clips == children.rend() && built.element->Get("clips").empty()) return;
    if (!built.node->GetComponent<Animator>()) built.node->AddComponent<Animator>();
    built.Notice(built.element->Depth);
    if (clips != children.rend()) {
      // The result is dereferenced at once, so Animator has to keep a field called "clips".
      const BoundField field = *Binder(*built.node->GetComponent<Animator>()).FindField("clips");
      field.Type->set(field.Address, 0, {.Asset = ReadClipSet(*clips, library)});
    }
  }

  void BindToFields(BuiltNode& built) {
    for (const LayoutAttribute& attribute : built.element->Attributes) {
      if (attribute.Name == "bind") Bind(built, attribute, {.Target = built.node});
    }
    // Picks up components that the node may have gained while it was being bound, so that the next
    // passes see them.
    built.Notice(built.element->Depth);
    for (const LayoutElement& child : built.element->Children) {
      if (child.Tag != "template") continue;
      // Only the first child becomes the template. It is built as a separate tree whose root has
      // no parent, so names inside it cannot reach the components around the template.
      auto root = BuildTree(child.Children.front(), library, outerNames);
      const std::string name = root->Name;
      Bind(built, *child.Find("bind"), {.Asset = std::make_shared<Template>(name, std::move(root))});
    }
  }

  void Bind(BuiltNode& built, const LayoutAttribute& attribute, const FieldInput& input) {
    // Each word is a bind of its own, so one node can go into several fields. TryBind replaces the
    // general refusal when a field exists but does not take the class, which makes the message
    // more exact.
    for (const std::string& word : SplitWords(attribute.Value)) {
      attribute.Place.Blame("bind", [&] {
        const MemberName member(word);
        std::string refusal = "no component around has a field '" + word + "'";
        const auto accept = [&](BuiltComponent& owner) { return TryBind(owner, member, input, refusal); };
        if (!OfferOutwards(built, attribute.Depth, accept) && outerNames == OuterNames::Refuse) Fail(refusal);
      });
    }
  }

  static bool TryBind(BuiltComponent& owner, const MemberName& member, FieldInput input, std::string& refusal) {
    const BoundField* field = member.Admits(owner) ? owner.binder.FindField(member.name) : nullptr;
    // A node goes only into a reference field and a template only into an asset field. A field of
    // the same name but another kind is passed over and the search goes on outwards.
    const auto kind = input.Target ? FieldType::Kind::Reference : FieldType::Kind::Asset;
    if (!field || field->Type->kind != kind) return false;

    const std::string subject = "'" + member.name + "' of " + DescribeComponent(*owner.component);
    // Without a suffix the entry goes to the end: a list of 2 entries gets index 2. A single field
    // that is already bound stops with an error here, so the node does not slip into a field
    // further out.
    int index = static_cast<int>(field->Type->count(field->Address));
    Require(field->Type->isList || index == 0,
            subject + " is already bound; write Type:" + member.name + " for another");
    if (member.suffix) ParseValue(*member.suffix, index);
    Require(index >= 0 && index <= MaxListIndex, "the index is out of range");
    input.FieldOwner = owner.component;
    if (field->Type->set(field->Address, static_cast<size_t>(index), input)) return true;
    refusal = subject + " needs a class that this element does not have";
    return false;
  }

  void ApplyAttributes(BuiltNode& built) {
    for (const LayoutAttribute& attribute : built.element->Attributes) {
      const std::string& name = attribute.Name;
      // These have been used up already, by Create, AddComponents and BindToFields.
      if (IsNodeAttribute(name) || name == "name" || name == "defaultName" || name == "bind" || name == "component") {
        continue;
      }
      // An empty "clips" may have brought no Animator, and ApplyAttribute would then fail for want
      // of a field with that name.
      if (name == "alpha" || (name == "clips" && attribute.Value.empty())) continue;
      attribute.Place.Blame(name, [&] { ApplyAttribute(built, attribute); });
    }
    // Last, as a colour would overwrite it.
    if (const LayoutAttribute* alpha = built.element->Find("alpha"); alpha && !alpha->Value.empty()) {
      alpha->Place.Blame("alpha", [&] { ParseValue(alpha->Value, AlphaOf(*built.node)); });
    }
  }

  void ApplyAttribute(BuiltNode& built, const LayoutAttribute& attribute) {
    const MemberName member(attribute.Name);
    // Only the node's own components are asked, in order, and the first match ends the search. For
    // each one a field comes before an event, and an event before "enabled"; "Type:enabled"
    // reaches a component other than the first.
    for (BuiltComponent& owner : built.components) {
      if (!member.Admits(owner)) continue;
      if (const BoundField* field = owner.binder.FindField(member.name)) {
        return SetField(built, owner, *field, attribute.Value);
      }
      if (owner.binder.FindEvent(member.name)) return LinkAction(built, *owner.component, member.name, attribute);
      if (member.name == "enabled") {
        bool enabled = true;
        ParseValue(attribute.Value, enabled);
        return owner.component->SetEnabled(enabled);
      }
    }
    Fail("<" + built.element->Tag + "> and its components have no such attribute");
  }

  void SetField(const BuiltNode& built, const BuiltComponent& owner, const BoundField& field, const std::string& text) {
    const FieldType& type = *field.Type;
    // Entries are replaced, not added to. As this precedes the return for an empty text, such a
    // text leaves a list empty.
    if (type.isList) type.clear(field.Address);
    // An empty text, such as that of a parameter that was left out, keeps the default of anything but a text.
    if (text.empty() && *type.type != typeid(std::string)) return;
    size_t index = 0;
    // A single field takes the text whole, spaces included, while a list gets one entry for each
    // word.
    for (std::string word : type.isList ? SplitWords(text) : std::vector{text}) {
      if (!field.Choices.empty()) word = ChoiceNumber(field, word);
      FieldInput input{.Text = word, .FieldOwner = owner.component};
      // The word "-" names no asset or node but still uses up a position: "a - b" writes to 0, 1
      // and 2.
      if (type.kind == FieldType::Kind::Asset && word != "-") input.Asset = FindLayoutAsset(word, library);
      if (type.kind == FieldType::Kind::Reference && word != "-") input.Target = &FindNodeNear(built, word);
      if (!type.set(field.Address, index++, input)) Fail("'" + word + "' is of the wrong class");
    }
  }

  static std::string ChoiceNumber(const BoundField& field, const std::string& word) {
    const auto found = std::find(field.Choices.begin(), field.Choices.end(), word);
    if (found == field.Choices.end()) {
      Fail("'" + word + "' is not one of " +
           Join(std::vector<std::string>(field.Choices.begin(), field.Choices.end()), ", "));
    }
    // Counts from zero: with the choices Left, Center and Right, "Right" becomes "2". The order of
    // Choices must therefore match the numbers that the field takes.
    return std::to_string(found - field.Choices.begin());
  }

  void LinkAction(BuiltNode& built, Component& source, const std::string& event, const LayoutAttribute& attribute) {
    for (const std::string& word : SplitWords(attribute.Value)) {
      const MemberName action(word);
      std::optional<ActionArgument> argument;
      if (action.suffix) {
        // The number is set first because from_chars leaves it alone when the text does not start
        // with one. So "3" gives 3, "true" gives 1 and "shop" gives 0, each with its text beside
        // it.
        argument = {*action.suffix == "true" ? 1.0 : 0.0, *action.suffix};
        std::from_chars(action.suffix->data(), action.suffix->data() + action.suffix->size(), argument->Number);
      }
      const bool linked = OfferOutwards(built, attribute.Depth, [&](BuiltComponent& owner) {
        // The search starts at the source's own node, so without this an action of the same name
        // on the source could catch its own event. Writing the type allows that on purpose.
        if (owner.component == &source && action.type.empty()) return false;
        if (!action.Admits(owner) || !owner.binder.FindAction(action.name)) return false;
        Lifecycle::Link(source, {event, owner.component, action.name, argument});
        return true;
      });
      Require(linked || outerNames == OuterNames::Ignore, "no component around has an action '" + word + "'");
    }
  }

  void FindPeers(BuiltNode& built) {
    for (const BuiltComponent& owner : built.components) {
      for (const BoundField& field : owner.binder.Fields) {
        if (field.FindsItself && field.Type->count(field.Address) == 0) BindToNearest(built, field);
      }
    }
  }

  // Gives each subtree the range from order up to, but not including, end. For a root with
  // children A and C, where A has a child B, the ranges are root 0-4, A 1-3, B 2-3 and C 3-4. The
  // second loop runs backwards so that a child's end is final before its parent takes it over.
  void NumberNodes() {
    for (size_t index = 0; index < nodes.size(); ++index) {
      nodes[index].order = index;
      nodes[index].end = index + 1;
    }
    for (auto built = nodes.rbegin(); built != nodes.rend(); ++built) {
      if (built->parent) built->parent->end = std::max(built->parent->end, built->end);
    }
  }

  // The first one in the smallest subtree that holds both it and `start`.
  void BindToNearest(const BuiltNode& start, const BoundField& field) {
    const std::vector<const BuiltNode*>& candidates = NodesThatFit(field);
    for (const BuiltNode* around = &start; around != nullptr; around = around->parent) {
      // Finds the first candidate at or after the start of this subtree; it lies inside if it
      // comes before the end. With A at 1-3 and the only candidate at 3, A's range fails and the
      // root's range 0-4 finds it.
      const auto first = std::ranges::lower_bound(candidates, around->order, {}, &BuiltNode::order);
      if (first == candidates.end() || (*first)->order >= around->end) continue;
      field.Type->set(field.Address, 0, {.Target = (*first)->node});
      return;
    }
  }

  // In the order of building. Whether a node fits depends only on the classes of its components, so one node of each
  // set of classes is tried.
  const std::vector<const BuiltNode*>& NodesThatFit(const BoundField& field) {
    const auto [entry, isNew] = nodesByFieldType.try_emplace(field.Type);
    if (!isNew) return entry->second;
    SortNodesByClasses();
    // -1 means not tried yet, 0 refused and 1 accepted.
    std::vector<signed char> fits(classSets.size(), -1);
    for (const BuiltNode& built : nodes) {
      signed char& fit = fits[static_cast<size_t>(built.classes)];
      // The trial really sets the field, so the field must be empty on entry, as FindPeers makes
      // sure.
      if (fit < 0) fit = field.Type->set(field.Address, 0, {.Target = built.node}) ? 1 : 0;
      if (fit == 1) entry->second.push_back(&built);
    }
    // Removes the node left behind by the last trial, before BindToNearest sets the chosen one.
    field.Type->clear(field.Address);
    return entry->second;
  }

  void SortNodesByClasses() {
    // Done once for each build. The map cannot stay empty afterwards, since even a node without
    // components adds the empty set.
    if (!classSets.empty()) return;
    std::vector<std::type_index> classes;
    for (BuiltNode& built : nodes) {
      classes.clear();
      for (const auto& component : built.node->Components()) classes.emplace_back(typeid(*component));
      // A new set gets the next free number and a known one keeps its own: nodes with {A}, {A, B}
      // and {A} get 0, 1 and 0.
      built.classes = classSets.try_emplace(classes, static_cast<int>(classSets.size())).first->second;
    }
  }

  void Finish(BuiltNode& built) {
    built.Notice(built.element->Depth);
    for (const BuiltComponent& owner : built.components) {
      built.element->Place.Blame(DescribeComponent(*owner.component), [&] {
        // Comes before the check of required fields, so a component can still fill them while it
        // is being told.
        Lifecycle::NotifyBuilt(*owner.component);
        for (const BoundField& field : owner.binder.Fields) {
          if (field.Required && field.Type->count(field.Address) == 0 && outerNames == OuterNames::Refuse) {
            Fail("the field '" + std::string(field.Name) + "' is not bound");
          }
        }
      });
    }
  }

  LayoutLibrary& library;
  OuterNames outerNames;
  std::deque<BuiltNode> nodes;  // Parents before their children.
  std::unordered_map<const FieldType*, std::vector<const BuiltNode*>> nodesByFieldType;
  std::map<std::vector<std::type_index>, int> classSets;
};

}  // namespace

std::unique_ptr<Node> BuildTree(const LayoutElement& root, LayoutLibrary& library, OuterNames outerNames) {
  return TreeBuilder(library, outerNames).Build(root);
}

AssetPtr FindLayoutAsset(std::string_view name, LayoutLibrary& library) {
  AssetPtr asset = library.Find(name);
  // The plain name is tried first: an asset called "coin" hides "art/coin".
  if (!asset) asset = library.Find("art/" + std::string(name));
  if (!asset) Fail("there is no picture, template or other asset '" + std::string(name) + "'");
  return asset;
}

}  // namespace Vantle
