/*
 * Reads an expanded <clips> element into a ClipSet. A set that it extends is read first into the
 * same object, so that its own clips and options can replace the inherited ones. Each track
 * attribute is cut into keys as text, which then become one track for each property the attribute
 * moves, and tracks refer to their node and property through a channel table shared by the whole
 * set. State names are checked only at the end, once all clips are known.
 */
#include "engine/layout/clip_reader.h"

#include <algorithm>

#include "base/text.h"
#include "engine/layout/builder.h"
#include "engine/layout/expander.h"

namespace Vantle {
namespace {

// Bounds the recursion in Read, so that sets which extend each other in a circle end in an error.
constexpr int MaxClipSetBases = 16;

// What an attribute of a <track> moves: one channel for each number of a key.
const std::vector<ClipProperty>& PropertiesOfTrack(std::string_view name) {
  using enum ClipProperty;
  // The order inside each list is the order of the numbers in a key. MakeKey tells colours,
  // switches and sprites by the first property, so Red, Active and Sprite must stay in front.
  static const std::map<std::string_view, std::vector<ClipProperty>> properties{
      {"pos", {X, Y}},
      {"x", {X}},
      {"y", {Y}},
      {"move", {OffsetX, OffsetY}},
      {"dx", {OffsetX}},
      {"dy", {OffsetY}},
      {"scale", {ScaleX, ScaleY}},
      {"scaleX", {ScaleX}},
      {"scaleY", {ScaleY}},
      {"rotation", {Rotation}},
      {"turn", {OffsetRotation}},
      {"size", {Width, Height}},
      {"width", {Width}},
      {"height", {Height}},
      {"alpha", {Alpha}},
      {"color", {Red, Green, Blue, ColorAlpha}},
      {"fill", {Fill}},
      {"active", {Active}},
      {"sprite", {ClipProperty::Sprite}}};
  const auto found = properties.find(name);
  // ReadTracks has no list of allowed attributes; a misspelt one is caught here.
  if (found == properties.end()) Fail("a track cannot move this");
  return found->second;
}

// The value stays text because one key can feed several tracks, each taking its own part.
struct WrittenKey {
  float time = 0;
  std::string value;
  Ease ease = Ease::Linear;
};

// "0: 0; 0.2: 1.1 out-quad; 0.3: 1", or a value alone, which holds throughout.
std::vector<WrittenKey> ReadKeys(const std::string& text) {
  std::vector<WrittenKey> keys;
  for (const std::string& piece : Split(text, ';')) {
    // Lets a text end in ';' without making an empty key.
    if (Trim(piece).empty()) continue;
    WrittenKey key;
    const size_t colon = piece.find(':');
    if (colon != std::string::npos) ParseValue(piece.substr(0, colon), key.time);
    // Without a colon, npos + 1 is 0, so the whole piece is the value and the time stays 0.
    auto words = SplitWords(piece.substr(colon + 1));
    // The last word is an ease only if a value stands before it. "1.1 out-quad" is split, "10 20"
    // keeps both numbers, and a lone word stays a value even if an ease has that name.
    if (const auto ease = words.size() > 1 ? ParseEase(words.back()) : std::nullopt) {
      key.ease = *ease;
      words.pop_back();
    }
    key.value = Join(words, " ");
    // Equal times are allowed, a negative first time is not. A later piece without a time counts
    // as 0 and fails after any key above 0.
    Require(key.time >= (keys.empty() ? 0 : keys.back().time), "the keys are not in order of time");
    keys.push_back(std::move(key));
  }
  Require(!keys.empty(), "there is no key");
  return keys;
}

class ClipSetReader {
 public:
  ClipSetReader(ClipSet& set, LayoutLibrary& library) : set(set), library(library) {}

  void Read(const LayoutElement& clips, int bases) {
    clips.AllowOnly({"name", "extends", "default", "partial"});
    if (clips.Find("extends")) {
      const LayoutElement* base = library.Definition("clips", clips.Get("extends"));
      if (!base || bases > MaxClipSetBases) clips.Place.Fail("cannot extend '" + clips.Get("extends") + "'");
      // Must come before anything of this element is read, as what is read later wins.
      Read(ExpandElement(*base, library), bases + 1);
    }
    if (clips.Find("default")) set.DefaultState = clips.Get("default");
    ReadOptional(clips, "partial", set.Partial);
    for (const LayoutElement& element : clips.Children) {
      AnimationClip clip = ReadClip(element);
      // A clip replaces an earlier one of the same state as a whole; their tracks are not merged.
      // Channels of the removed clip stay in the table, so the indices held by other clips remain
      // right.
      std::erase_if(set.Clips, [&](const AnimationClip& other) { return other.State == clip.State; });
      set.Clips.push_back(std::move(clip));
    }
  }

 private:
  // Leaves the value untouched when the attribute is absent. That keeps the caller's default or,
  // for "partial", what the base has set.
  template <class T>
  static void ReadOptional(const LayoutElement& element, std::string_view name, T& value) {
    if (element.Find(name)) element.Place.Blame(name, [&] { ParseValue(element.Get(name), value); });
  }

  AnimationClip ReadClip(const LayoutElement& element) {
    if (element.Tag != "clip") element.Place.Fail("expected <clip>");
    element.AllowOnly({"name", "length", "loop", "next"});
    AnimationClip clip{.State = element.Need("name"), .Next = element.Get("next")};
    ReadOptional(element, "loop", clip.Loop);
    for (const LayoutElement& child : element.Children) {
      if (child.Tag == "track") {
        ReadTracks(child, clip);
      } else if (child.Tag == "event") {
        clip.Events.push_back(ReadEvent(child));
        // An event without a time still holds -1 here and so does not lengthen the clip.
        clip.Length = std::max(clip.Length, clip.Events.back().Time);
      } else {
        child.Place.Fail("expected <track> or <event>");
      }
    }
    // Replaces the length gathered from tracks and events, and may be shorter. It has to be
    // settled before the loop below, which puts events without a time at the end: with keys up to
    // 0.3 and an event at 0.5, such an event lands at 0.5.
    ReadOptional(element, "length", clip.Length);
    if (clip.Length < 0) element.Place.Fail("the length is negative");
    for (ClipEvent& event : clip.Events) {
      if (event.Time < 0) event.Time = clip.Length;
      if (event.Time > clip.Length) element.Place.Fail("the event '" + event.Action + "' lies after the end");
    }
    // Stable, so events at the same time stay in the order in which they were written.
    std::stable_sort(clip.Events.begin(), clip.Events.end(),
                     [](const auto& a, const auto& b) { return a.Time < b.Time; });
    return clip;
  }

  // Without a time it is at the end, which is not known yet.
  static ClipEvent ReadEvent(const LayoutElement& element) {
    element.AllowOnly({"at", "call", "number", "text"});
    ClipEvent event{-1, element.Need("call")};
    float number = 0;
    ReadOptional(element, "at", event.Time);
    ReadOptional(element, "number", number);
    event.Argument = {number, element.Get("text")};
    return event;
  }

  void ReadTracks(const LayoutElement& element, AnimationClip& clip) {
    float delay = 0;
    float step = 0;
    float rate = 0;
    ReadOptional(element, "delay", delay);
    ReadOptional(element, "step", step);
    ReadOptional(element, "rate", rate);
    if (step < 0 || rate < 0) element.Place.Fail("a step or rate is negative");
    for (const LayoutAttribute& attribute : element.Attributes) {
      if (attribute.Name == "node" || attribute.Name == "delay" || attribute.Name == "step" ||
          attribute.Name == "rate") {
        continue;
      }
      attribute.Place.Blame(attribute.Name, [&] {
        const auto& properties = PropertiesOfTrack(attribute.Name);
        const auto keys = ReadKeys(attribute.Value);
        // pos="0: 0 0; 1: 10 20" makes an X track with the values 0 and 10 and a Y track with 0
        // and 20.
        for (size_t part = 0; part < properties.size(); ++part) {
          if (properties[part] == ClipProperty::ColorAlpha && !HasColorAlpha(keys)) continue;
          ClipTrack& track = clip.Tracks.emplace_back(ClipTrack{ChannelIndex({element.Get("node"), properties[part]})});
          track.Step = step;
          track.Rate = rate;
          for (const WrittenKey& key : keys) track.Keys.push_back(MakeKey(key, delay, properties, part));
        }
        // ReadKeys returns at least one key and keeps them in order of time, so the last one marks
        // the end.
        clip.Length = std::max(clip.Length, keys.back().time + delay);
      });
    }
  }

  // Opaque colours leave the alpha to its own track.
  static bool HasColorAlpha(const std::vector<WrittenKey>& keys) {
    // The result of Parse is used untested: ColorAlpha is the last of the four properties, so
    // MakeKey has already parsed the same texts for red, green and blue.
    return std::any_of(keys.begin(), keys.end(), [](const WrittenKey& key) { return Color::Parse(key.value)->a < 1; });
  }

  ClipKey MakeKey(const WrittenKey& written, float delay, const std::vector<ClipProperty>& properties, size_t part) {
    ClipKey key{written.time + delay, 0, written.ease};
    if (properties.front() == ClipProperty::Sprite) {
      key.Sprite = FindLayoutAsset(written.value, library);
    } else if (properties.front() == ClipProperty::Active) {
      bool active = false;
      ParseValue(written.value, active);
      key.Value = active ? 1 : 0;
    } else if (properties.front() == ClipProperty::Red) {
      Color color;
      ParseValue(written.value, color);
      key.Value = std::array{color.r, color.g, color.b, color.a}[part];
    } else {
      const auto numbers = ParseNumbers(written.value, 1, properties.size());
      // When there are fewer numbers than properties the last one is repeated: scale="1.2" gives
      // 1.2 to both ScaleX and ScaleY.
      key.Value = numbers[std::min(part, numbers.size() - 1)];
    }
    return key;
  }

  // Clips that move the same property of the same node share one index. For a new channel the
  // distance to the end equals the old size, which is where push_back then puts it.
  size_t ChannelIndex(const ClipChannel& channel) {
    const auto found = std::find(set.Channels.begin(), set.Channels.end(), channel);
    const auto index = static_cast<size_t>(found - set.Channels.begin());
    if (found == set.Channels.end()) set.Channels.push_back(channel);
    return index;
  }

  ClipSet& set;
  LayoutLibrary& library;
};

}  // namespace

std::shared_ptr<const ClipSet> ReadClipSet(const LayoutElement& clips, LayoutLibrary& library) {
  auto set = std::make_shared<ClipSet>(clips.Find("name") ? clips.Get("name") : "clips");
  ClipSetReader(*set, library).Read(clips, 0);
  // Waits until everything is read, since "next" may name a clip further down or one from a base.
  // An empty name means none and passes.
  const auto requireState = [&](const std::string& state) {
    if (!state.empty() && !set->Find(state)) clips.Place.Fail("unknown state '" + state + "'");
  };
  requireState(set->DefaultState);
  for (const AnimationClip& clip : set->Clips) requireState(clip.Next);
  return set;
}

}  // namespace Vantle
