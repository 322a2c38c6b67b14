#include "core/Lib_Public_Titre.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"

namespace vl::core {

QString TitreDuMorceau(const QString& Titre, const QString& Complement, bool AvecComplement, bool Brut)
{
    QString resultat = Titre;
    try {
        if (!Brut && AvecComplement) {
            QString complement = Complement;
            complement.replace(QChar(u'\0'), QChar(u' '));
            if (!vbTrim(complement).isEmpty())
                resultat = vbTrim(Titre) + QStringLiteral(" [") + vbTrim(complement) + u']';
        }
        // A backslash would read as a folder wherever the title names a file.
        resultat.replace(u'\\', u'/');
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:TitreDuMorceau"));
    }
    return resultat;
}

QString EnteteFichierXML(int16_t Type)
{
    switch (Type) {
    case 0:
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    case 1:
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>");
    case 2:
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    case 3:
        return QStringLiteral("<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\""
                              " xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">");
    default:
        return {};
    }
}

} // namespace vl::core
