// Bundles and managers for tests that load pictures or sounds.
#pragma once

#include <map>
#include <string>

#include "data/master_repositories.h"

namespace Vantle {

// From an entry's path, such as "sprite/icon.svg", to its bytes.
using BundleEntries = std::map<std::string, std::string>;

// The bytes of a bundle file that holds these entries.
std::string BundleBytes(const BundleEntries& entries);

// Puts the main scene's asset managers on the stage, with no loading to show: see ShowNoLoading.
void PlaceAssetManagers();
// For tests without the main scene: what loading asks of the page (masks, the indicator, the bar, the retry popup)
// does nothing.
void ShowNoLoading();

// Adds the master row of bundle `id`, at version 1. Its file is "file<id>", its tag "tag<id>" and its address
// "<id>.zip".
MasterAssetbundleDto& AddBundleRow(int id);
// The same, with the bundle already downloaded.
MasterAssetbundleDto& AddCachedBundle(int id, const BundleEntries& entries = {{"data/empty.txt", ""}});

// A square picture; tests tell pictures apart by their width.
std::string SquareSvg(int width);
// One second of it.
std::string SilentWav();

}  // namespace Vantle
