#pragma once
// The shared module, split by topic; include this header for all of it.
#include "core/Lib_Public_Erreur.h"
