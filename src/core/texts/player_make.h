#pragma once

// Texts of making the protagonist, and of the tutorial. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Making the protagonist, and the tutorial.
extern const char* const PlayerMakeUserPolicyLabel;
extern const char* const PlayerMakeUserPolicyText;
extern const char* const PlayerMakeDisAgreePolicyMessage;
extern const char* const PlayerMakeSelectSexLabel;
extern const char* const PlayerMakeSelectSexText;
extern const char* const PlayerMakeInputNameLabel;
extern const char* const PlayerMakeInputNameText;
extern const char* const TutorialCharacterSelectTap;
extern const char* const TutorialCharacterSelectTapBack;
}  // namespace GameString

}  // namespace Vantle
