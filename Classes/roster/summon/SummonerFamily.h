#pragma once

// Every class of the summoner family: the summoners with their summons, and the swap fighters.
#include "roster/special/SpecialAttackers.h"
#include "roster/summon/Summoners.h"
