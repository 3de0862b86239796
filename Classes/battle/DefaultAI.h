#pragma once

#include "battle/Hero.h"

// The fighter of a name that the factory does not know: it loads its unit file like any fighter, stands and
// never acts. Sources: DefaultAI.cpp.
class DefaultAI : public Hero
{
public:
    // Does nothing.
    void perform() override;
};
