#include "core/Lib_Systeme_Texte.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/text/Cp1252.h"

namespace vl::core {

QString UTF8_Encode_System(const QString& Texte)
{
    QString resultat = Texte;
    try {
        const QString image = vl::text::fromCp1252(Texte.toUtf8());
        if (!vbTrim(image).isEmpty())
            resultat = image;
        resultat.replace(QStringLiteral("& "), QStringLiteral("et "));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:UTF8_Encode_System"));
    }
    return resultat;
}

} // namespace vl::core
