#include "engine/ui/IndicatorTarget.h"
