#include "engine/ui/Outline.h"
