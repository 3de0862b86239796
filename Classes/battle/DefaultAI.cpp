/*
 * Gives the fighter an empty perform, so calling it changes nothing.
 */
#include "battle/DefaultAI.h"

void DefaultAI::perform() {}
