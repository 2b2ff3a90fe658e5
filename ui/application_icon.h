#pragma once
// The program's icon, drawn rather than shipped: a piece of metal with its
// atoms and electrons between a "+" and a "-" electrode.

#include <QIcon>

QIcon applicationIcon();
