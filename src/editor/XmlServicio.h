#pragma once
// The service's XML reading and the forecast documents' writing live in the platform layer.
#include "platform/XmlServicio.h"
