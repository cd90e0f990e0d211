#include "game/player_missions/GenralGame.h"
