#pragma once
// The shared module, split by topic; include this header for all of it.
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Config.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Public_DossierSon.h"
#include "core/Lib_Look.h"
