// One loader class for each kind of content in the bundles. Make one for a load and drop it:
//
//   EnemyAssetBundle().Load3dModelAsync(enemyId, {this, &EnemyView::SetModel});
//
// A parameter named plain `id` is a bundle's id. An id that leads to no bundle gives bundle id 0, and a load of that
// calls back with null. The bundle must have been downloaded first, by a LoadResourceServiceBase.
#pragma once

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "assets/bundles/kinds/field_asset_bundles.h"
#include "assets/bundles/kinds/item_asset_bundles.h"
#include "assets/bundles/kinds/sound_asset_bundles.h"
#include "assets/bundles/kinds/story_asset_bundles.h"
