#pragma once

// The form family as the factory makes it: the form fighters, the mark fighter and the trap fighters.
#include "roster/form/FormFighters.h"
#include "roster/mark/Delgrath.h"
#include "roster/trap/TrapFighters.h"
