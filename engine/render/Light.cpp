#include "engine/render/Light.h"
