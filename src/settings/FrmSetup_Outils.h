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

// Runs one statement of a procedure: a failure is reported under the procedure's identity
// and the procedure goes on with its next statement.
template <class F> void pas(const QString& identite, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite);
    }
}

} // namespace vl::settings::outils
