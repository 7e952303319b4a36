// Keeps a scenario that passes arbitrary names and addresses from reaching anything outside its data folder.
#pragma once

#include "launcher/options.h"

// For the rest of the process, relative paths lead into the data folder and opening a socket fails, so that no name
// is looked up either. The paths in the options become absolute. Throws when the system cannot do that.
void Seal(LaunchOptions& options);
