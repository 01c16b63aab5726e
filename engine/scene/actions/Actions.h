// Every ready-made action in one include, for code that builds animations out of several kinds.
//
// The timing rules shared by all of them are in engine/scene/Action.h: the first frame step of a timed
// action starts its clock, update(1) comes exactly once at the end, and the runner retains the action
// and its target while it runs.
#pragma once

#include "engine/scene/actions/Ease.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "engine/scene/actions/Repeat.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/scene/actions/Spawn.h"
