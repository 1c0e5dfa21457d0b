// Every master table.
#pragma once

#include "data/master/character_repositories.h"
#include "data/master/field_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/player_repositories.h"
#include "data/master/resource_repositories.h"
#include "data/master/reward_repositories.h"
#include "data/master/skill_repositories.h"
