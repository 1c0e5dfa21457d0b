// Every master row. Field order is wire order: the master download carries rows as bare arrays.
#pragma once

#include "data/wire/master/character_records.h"
#include "data/wire/master/field_records.h"
#include "data/wire/master/item_records.h"
#include "data/wire/master/mission_records.h"
#include "data/wire/master/player_records.h"
#include "data/wire/master/resource_records.h"
#include "data/wire/master/reward_records.h"
#include "data/wire/master/skill_records.h"
