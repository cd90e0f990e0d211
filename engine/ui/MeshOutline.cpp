#include "engine/ui/MeshOutline.h"
