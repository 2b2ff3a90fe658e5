#pragma once
// The picture of the metal: a white field, every atom a blue disc 20 pixels
// across and every electron a red disc 12 pixels across, each with a thin
// black rim. Electrons are drawn in index order, so the higher index lies on
// top where two overlap.

#include "image_canvas.h"

#include <follow_marks.h>
#include <world.h>

void clearField(ImageCanvas& field);
void drawAtoms(ImageCanvas& field, const kondrela::World& world);
void drawElectrons(ImageCanvas& field, const kondrela::World& world);
// The followed electron's trail and mark (session/follow_marks.h), over
// the electrons.
void drawFollowMarks(ImageCanvas& field, const kondrela::FollowMarks& marks);
