// The base of the renderers of a skill's records. The scene has one for each record class, and everything that plays
// a skill shares them: only one skill is shown at a time.
#pragma once

#include "battle/view/renderers/action_renderer.h"

namespace Vantle {

class SkillActionBase;

using SkillActionRendererBase = ActionRenderer<SkillActionBase>;

}  // namespace Vantle
