#pragma once

// The fighters who fight beside what they make: Corbask and his circle, Threlmo with his hearts and masks, and
// Tolvey and Plomvar with their companions.
#include "roster/circle/Corbask.h"
#include "roster/companion/Companions.h"
#include "roster/hearts/Threlmo.h"
