#pragma once
// The sweep that measure_api.h's functions work on, for the parts of the
// API beside sweep_api.cpp: the headless runs take their rows from it and
// the characteristic's axes its voltages and finished settings.

#include "sweep_book.h"

const kondrela::SweepBook& module_sweep_book();
