#pragma once
// Every action of the framework. Frame animation (Animate) lives with sprites.
#include "engine/actions/Action.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MotionActions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/actions/ProgressTarget.h"
