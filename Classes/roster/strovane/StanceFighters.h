#pragma once

// The fighters whose forms and stances change how they fight: Kestrovan, the four sage fighters and Ikro.
#include "roster/ikro/Ikro.h"
#include "roster/kestrovan/Kestrovan.h"
#include "roster/strovane/SageForms.h"
