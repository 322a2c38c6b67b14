#pragma once
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"

#include <QString>
#include <exception>

// Small helpers shared by the settings modules.
namespace vl::settings::outils {

// A number on two digits with leading zeros, as the settings keys and values hold them.
inline QString nn(int n)
{
    return vl::core::N2S(n, 2, 0, QStringLiteral("0"));
}

} // namespace vl::settings::outils
