#include "model/Claseapuestas.h"
