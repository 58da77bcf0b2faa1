// All the themed pieces that screens are composed from; docs/kit.md shows them at work.
#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/kit/clips.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/indicators.h"
#include "scenes/kit/input.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/place.h"
#include "scenes/kit/text.h"
#include "scenes/kit/theme.h"
