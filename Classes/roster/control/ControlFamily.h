#pragma once

// The control family as the factory makes it: Drulo with its path bodies, the two mind controllers and Vesk.
#include "roster/control/Drulo.h"
#include "roster/control/MindControl.h"
#include "roster/path/PathBodies.h"
#include "roster/vesk/Vesk.h"
