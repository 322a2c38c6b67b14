#include "core/Lib_Public_Texte.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/text/Cp1252.h"

#include <initializer_list>
#include <utility>

namespace vl::core {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Public:") + QLatin1String(procedure);
}

// Characters given by their Windows-1252 codes: the byte image of a UTF-8 sequence.
QString octets(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes)
        s += QChar(vl::text::cp1252ToUnicode(static_cast<uint8_t>(c)));
    return s;
}

QChar plie(QChar c)
{
    // The base letter is the first character of the canonical decomposition; letters
    // without one (Æ, Ø, ß...) and every sign stay as they are.
    if (c.decompositionTag() != QChar::Canonical)
        return c;
    const QString d = c.decomposition();
    return d.isEmpty() ? c : d.at(0);
}

void blanchitControles(QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (vl::text::cp1252Code(texte.at(i)) < 32)
            texte[i] = u' ';
}

using Table = std::initializer_list<std::pair<QString, QString>>;

} // namespace

QString RemoveAccent(const QString& Texte, bool RemplacerPonctuation, bool GarderArobase,
                     bool GarderDeuxPoints)
{
    QString resultat = Texte;
    try {
        if (vbTrim(Texte).isEmpty())
            return {};
        QString plieTexte(Texte.size(), u' ');
        for (qsizetype i = 0; i < Texte.size(); ++i)
            plieTexte[i] = plie(Texte.at(i));
        if (vbTrim(plieTexte).isEmpty())
            TraceLog(-1, -1, -1, QStringLiteral("Err: RemoveAccent: ") + Texte);
        else
            resultat = plieTexte;
        if (RemplacerPonctuation) {
            QString ensemble = QStringLiteral("+-&;,!/\\'#?%°");
            if (!GarderDeuxPoints)
                ensemble += u':';
            if (!GarderArobase)
                ensemble += u'@';
            for (QChar c : ensemble)
                resultat.replace(c, u' ');
            resultat.replace(u'"', u' ');
            resultat.replace(QStringLiteral("  "), QStringLiteral(" "));
        }
    } catch (const std::exception& e) {
        trapError(e, identite("RemoveAccent"));
    }
    return resultat;
}

QString ClearChaine(QString& Texte)
{
    try {
        static const QString garder = QStringLiteral("éèàçûôâëù");
        for (qsizetype i = 0; i < Texte.size(); ++i) {
            const QChar c = Texte.at(i);
            // Printable ASCII, nearly every character of a key, stays as it is.
            if (c.unicode() >= 32 && c.unicode() < 127)
                continue;
            if (garder.contains(c))
                continue;
            const int code = vl::text::cp1252Code(c);
            if (code < 32 || code > 250)
                Texte[i] = u' ';
        }
    } catch (const std::exception& e) {
        trapError(e, identite("ClearChaine"));
    }
    return Texte;
}

QString RemplaceLettreAccentuee(const QString& Texte, int16_t VersCaracteres)
{
    QString t = Texte;
    try {
        if (VersCaracteres == -1) {
            const Table decodage = {
                {QStringLiteral("&#xA9;"), QStringLiteral("©")},
                {QStringLiteral("&#x2122;"), QStringLiteral("™")},
                {octets({194, 176}), QStringLiteral("°")},
                {octets({194, 180}), QStringLiteral("'")},
                {QStringLiteral("&aagrave;"), QStringLiteral("à")},
                {QStringLiteral("&aacute;"), QStringLiteral("á")},
                {octets({195, 162}), QStringLiteral("â")},
                {octets({195, 164}), QStringLiteral("ä")},
                {QStringLiteral("&Auml;"), QStringLiteral("Ä")},
                {octets({195, 167}), QStringLiteral("ç")},
                {octets({195, 168}), QStringLiteral("è")},
                {octets({195, 169}), QStringLiteral("é")},
                {octets({195, 170}), QStringLiteral("ê")},
                {octets({195, 171}), QStringLiteral("ë")},
                {octets({195, 174}), QStringLiteral("î")},
                {octets({195, 175}), QStringLiteral("ï")},
                {octets({195, 180}), QStringLiteral("ô")},
                {octets({195, 182}), QStringLiteral("ö")},
                {octets({195, 185}), QStringLiteral("ù")},
                {octets({195, 186}), QStringLiteral("ú")},
                {octets({195, 187}), QStringLiteral("û")},
                {octets({195, 188}), QStringLiteral("ü")},
                {octets({195, 142}), QStringLiteral("î")},
                {octets({226, 128, 153}), QStringLiteral("'")},
                {QStringLiteral("&amp;"), QStringLiteral("&")},
                {QStringLiteral("&apos;"), QStringLiteral("'")},
                {QStringLiteral("&lt;"), QStringLiteral("<")},
                {QStringLiteral("&gt;"), QStringLiteral(">")},
                {QStringLiteral("&quot;"), QStringLiteral("\"")},
                {QStringLiteral("&euro;"), QStringLiteral("€")},
                {QStringLiteral("&#37;"), QStringLiteral("%")},
            };
            for (const auto& [cherche, remplace] : decodage)
                t.replace(cherche, remplace);
        } else if (VersCaracteres == 0) {
            const Table encodage = {
                {QStringLiteral("©"), QStringLiteral("&#xA9;")},
                {QStringLiteral("™"), QStringLiteral("&#x2122;")},
                {QStringLiteral("°"), octets({194, 176})},
                {QStringLiteral("'"), octets({194, 180})},
                {QStringLiteral("à"), QStringLiteral("&aagrave;")},
                {QStringLiteral("á"), QStringLiteral("&aacute;")},
                {QStringLiteral("â"), octets({195, 162})},
                {QStringLiteral("ä"), octets({195, 164})},
                {QStringLiteral("Ä"), QStringLiteral("&Auml;")},
                {QStringLiteral("ç"), octets({195, 167})},
                {QStringLiteral("è"), octets({195, 168})},
                {QStringLiteral("é"), octets({195, 169})},
                {QStringLiteral("ê"), octets({195, 170})},
                {QStringLiteral("ë"), octets({195, 171})},
                {QStringLiteral("î"), octets({195, 174})},
                {QStringLiteral("ï"), octets({195, 175})},
                {QStringLiteral("ô"), octets({195, 180})},
                {QStringLiteral("ö"), octets({195, 182})},
                {QStringLiteral("ù"), octets({195, 185})},
                {QStringLiteral("ú"), octets({195, 186})},
                {QStringLiteral("û"), octets({195, 187})},
                {QStringLiteral("ü"), octets({195, 188})},
                {QStringLiteral("&"), QStringLiteral("&amp;")},
                {octets({146}), QStringLiteral("'")},
                {QStringLiteral("'"), QStringLiteral("&apos;")},
                {QStringLiteral("Æ"), QStringLiteral("&AElig;")},
                {QStringLiteral("<"), QStringLiteral("&lt;")},
                {QStringLiteral(">"), QStringLiteral("&gt;")},
                {QStringLiteral("\""), QStringLiteral("&quot;")},
                {QStringLiteral("€"), QStringLiteral("&euro;")},
                {QStringLiteral("%"), QStringLiteral("&#37;")},
                {QStringLiteral("!"), QString()},
            };
            for (const auto& [cherche, remplace] : encodage)
                t.replace(cherche, remplace);
        }
        blanchitControles(t);
    } catch (const std::exception& e) {
        trapError(e, identite("RemplaceLettreAccentuee"));
    }
    return t;
}

QString CharsetDuTexte(const QString& Entree)
{
    const qsizetype ouvrante = Entree.indexOf(u'(');
    if (ouvrante < 0)
        return QStringLiteral("UTF-8");
    const qsizetype fermante = Entree.indexOf(u')', ouvrante + 1);
    if (fermante < 0)
        return QStringLiteral("UTF-8");
    return Entree.mid(ouvrante + 1, fermante - ouvrante - 1);
}

QString TexteApresDeuxPoints(const QString& Entree)
{
    const qsizetype deuxPoints = Entree.indexOf(u':');
    if (deuxPoints < 0)
        return Entree;
    return vbTrim(Entree.mid(deuxPoints + 1));
}

} // namespace vl::core
