#include "core/Lib_Public_Chemin.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::core {

LibPublicCheminState libPublicCheminState;

namespace {
const vl::reset::Registration kReset("Lib_Public_Chemin", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPublicCheminState); });

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Public:") + QLatin1String(procedure);
}

// The characters that no file system takes become `par`, the last of them being `dernier`
// (":" in a file name, "," in a folder path); dot runs and "%" go, one left-to-right pass
// each, so that a name never climbs to a parent folder.
QString nettoie(const QString& texte, QChar par, QChar dernier)
{
    QString t = texte;
    for (QChar c : {u'/', u'*', u'?', u'"', u'<', u'>', u'|'})
        t.replace(c, par);
    t.replace(dernier, par);
    for (const char* sequence : {"...", "..", "%"})
        t.replace(QLatin1String(sequence), QString());
    return t;
}

} // namespace

QString CheckRep(const QString& Chemin, const QString& Separateur)
{
    try {
        if (Chemin.isEmpty())
            return {};
        if (Separateur.isEmpty())
            return Chemin;
        if (Chemin.endsWith(Separateur + Separateur))
            return Chemin.left(Chemin.size() - 1);
        if (Chemin.endsWith(Separateur))
            return Chemin;
        return Chemin + Separateur;
    } catch (const std::exception& e) {
        trapError(e, identite("CheckRep"));
    }
    return Chemin;
}

void EclateRepFicExt(const QString& Chemin)
{
    try {
        QString s = vbTrim(Chemin);
        PbRepFicExt = {s, {}, {}};
        const qsizetype point = s.lastIndexOf(u'.');
        if (point >= 1) {
            PbRepFicExt.Ext = s.mid(point);
            s.truncate(point);
            const qsizetype barre = s.lastIndexOf(u'\\');
            if (barre < 0) {
                PbRepFicExt.Rep.clear();
                PbRepFicExt.Fic = s;
            } else {
                PbRepFicExt.Rep = s.left(barre + 1);
                PbRepFicExt.Fic = s.mid(barre + 1);
            }
        } else if (point == 0) {
            PbRepFicExt.Rep.clear();
            PbRepFicExt.Fic.clear();
            PbRepFicExt.Ext = s;
        }
    } catch (const std::exception& e) {
        trapError(e, identite("EclateRepFicExt"));
    }
}

QString FileExtension(const QString& Chemin)
{
    const qsizetype point = Chemin.lastIndexOf(u'.');
    return point < 0 ? QString() : Chemin.mid(point);
}

QString NettoieNomDeFichier(const QString& Nom)
{
    QString n = Nom;
    try {
        n = vbTrim(nettoie(n, u'_', u':'));
    } catch (const std::exception& e) {
        trapError(e, identite("NettoieNomDeFichier"));
    }
    return n;
}

QString NettoieNomDeDossier(const QString& Dossier)
{
    QString d = Dossier;
    try {
        d = nettoie(d, u' ', u',');
        if (d.size() > 2) {
            // The drive letter and its colon stay as they are.
            const QString lecteur = d.left(2);
            QString reste = d.mid(2);
            reste.replace(u':', u' ');
            reste.replace(QStringLiteral("   "), QStringLiteral(" "));
            d = lecteur + reste;
        }
        while (d.contains(QStringLiteral(" \\")))
            d.replace(QStringLiteral(" \\"), QStringLiteral("\\"));
        d = vbTrim(d);
    } catch (const std::exception& e) {
        trapError(e, identite("NettoieNomDeDossier"));
    }
    return d;
}

bool NomFichierCorrect(const QString& Nom)
{
    for (QChar c : {u'*', u'?', u'"', u'|'})
        if (Nom.contains(c))
            return false;
    return true;
}

} // namespace vl::core
