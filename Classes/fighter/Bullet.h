#pragma once

#include "fighter/CharacterBase.h"

#include <string>

// A projectile: a short-lived character (role Role::Bullet) that a fighter, creep or summoned object releases from
// an attack frame, a blade, shuriken, kunai or tower shot. It carries a name, a side, a facing, a master (to whom
// its hits and kills belong) and a looping normal attack whose frames post hits while it flies. Nothing targets or
// hits it: it is in no list of the battle layer, observes nothing and has no HP bar. Its flight ends in `dealloc`,
// which removes it. The trap flames of "Velkhoma" are Bullets too, with role Role::Mon.
//
// How each name starts, flies and attacks is kBulletKinds (BulletTables.h); `CharacterBase::setBullet` fires one.
// Sources: Bullet.cpp.
class Bullet : public CharacterBase
{
public:
    static Bullet* create();
    ~Bullet() override;

    using CharacterBase::init;
    // The sprite's init; schedules the per-frame update.
    bool init() override;
    // Reads "Unit/Projectile/{}.xml": idle frames, the normal attack and (for "Velkhoma") the death frames.
    void setID(const std::string& name, Role role, Group group) override;
    // Stops the flight and leaves the battle, dropping out of the master's summon list.
    void dealloc() override;

    // Idle at 5 frames a second and the normal attack at 10, both looping; "Velkhoma" also its death, once.
    void initAction();
    // Flights, ending in `dealloc`: along x, along y (down when facing left), and eased along x in 1 s.
    void setMove(int distance, float seconds, bool comeBack);
    void setMove2(int distance, float seconds, bool comeBack);
    void setEaseIn(int distance, float rate);
    // Scheduled once: starts the normal attack (a "HugeSRK" waits 0.5 s).
    void setAttack(float dt);

    // The character that fired it, when that is not its master: a marked kunai joins the firer's summon list and
    // leaves it again with its removal.
    engine::Weak<CharacterBase> firer;
};
