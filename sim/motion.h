#pragma once
// The steps by which one electron is moved within the motion pass, in the
// order the pass takes them. Each reads and writes electron i of the world.

#include "world.h"

namespace kondrela {

// Repulsion of all partners, then:
void add_wall_forces(World& world, int i);
void apply_drag(World& world, int i);
void advance(World& world, int i);  // velocity, then position
void damp(World& world, int i);
void reflect_at_side_walls(World& world, int i);  // acts only while the circuit is open
void wrap_around(World& world, int i);
void reflect_at_top_and_bottom(World& world, int i);
void scatter_off_atoms(World& world, int i);

// All of the above but the repulsion, for electron i.
void move_electron_after_repulsion(World& world, int i);

// All of the above for electron i.
void move_electron(World& world, int i);

} // namespace kondrela
