#include "core/Lib_Public_Fichier.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/DataList.h"

namespace vl::core {

void RechercheFichierBis(const QString& Dossier, const QString& Motif, bool AvecSousDossiers,
                         vl::ui::DataList& ListeFichiers, vl::ui::DataList& ListeDossiers,
                         bool NonVidesSeulement)
{
    QString nom;
    const QString filtre = QStringLiteral(" |Recherche: %1 |Filter: ") + Dossier + Motif;
    vl::fs::ListOptions options;
    options.files = true;
    options.folders = true;
    const vl::fs::Listing liste =
        vl::fs::listFolder(Dossier, Motif.isEmpty() ? QStringLiteral("*") : Motif, options);
    if (liste.error == vberr::FileNotFound) {
        TraceLog(-1, -1, -1, QStringLiteral("Err: File not found: ") + Dossier + filtre.arg(QString()));
        return;
    }
    // A folder that is not there holds nothing, as an empty listing.
    if (liste.error == vberr::PathNotFound)
        return;
    try {
        if (!liste.ok())
            raiseVbError(liste.error, liste.text);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:RechercheFichierBis") + filtre.arg(nom));
    }
    for (const vl::fs::Entry& entree : liste.entries) {
        nom = entree.name;
        try {
            if (nom == QLatin1String(".") || nom == QLatin1String(".."))
                continue;
            if (entree.kind == vl::fs::Kind::Folder) {
                if (AvecSousDossiers)
                    ListeDossiers.AddItem(CheckRep(Dossier + nom));
            } else if (entree.kind == vl::fs::Kind::File) {
                if (!(NonVidesSeulement && entree.size == 0))
                    ListeFichiers.AddItem(Dossier + nom);
            }
        } catch (const std::exception& e) {
            trapError(e, QStringLiteral("Lib_Public:RechercheFichierBis") + filtre.arg(nom));
        }
    }
}

void RechercheFichier(const QString& Dossier, const QString& Motif, bool AvecSousDossiers,
                      vl::ui::DataList& ListeFichiers, vl::ui::DataList& ListeDossiers,
                      bool NonVidesSeulement)
{
    // The procedure's own handler: an access error on one folder is passed over without a
    // word; any other failure is reported and the walk goes on.
    const QString identite = QStringLiteral("Lib_Public:RechercheFichier");
    auto garde = [&](const std::function<void()>& etape,
                     std::source_location ou = std::source_location::current()) {
        try {
            etape();
        } catch (const vl::VbError& e) {
            if (e.number() == vberr::PathFileAccessError)
                tolerateCurrent(identite, ou);
            else
                trapCurrent(identite, ou);
        } catch (...) {
            trapCurrent(identite, ou);
        }
    };
    garde([&] {
        ListeFichiers.Clear();
        ListeDossiers.Clear();
    });
    garde([&] {
        RechercheFichierBis(Dossier, QString(), AvecSousDossiers, ListeFichiers, ListeDossiers,
                            NonVidesSeulement);
    });
    if (AvecSousDossiers) {
        // The folder list is a queue: the walk goes level by level.
        while (ListeDossiers.ListCount() > 0) {
            garde([&] {
                RechercheFichierBis(CheckRep(ListeDossiers.List(0)), QString(), AvecSousDossiers,
                                    ListeFichiers, ListeDossiers, NonVidesSeulement);
            });
            garde([&] { ListeDossiers.RemoveItem(0); });
            vl::clock::doEvents();
        }
    }
    if (Motif == QLatin1String("*.*"))
        return;
    garde([&] {
        EclateRepFicExt(Motif.toUpper());
        QString nomMotif = PbRepFicExt.Fic;
        const QString extMotif = PbRepFicExt.Ext;
        const qsizetype etoile = nomMotif.indexOf(u'*');
        const bool prefixe = etoile >= 0;
        if (prefixe)
            nomMotif.truncate(etoile);
        int i = 0;
        while (i < ListeFichiers.ListCount()) {
            EclateRepFicExt(ListeFichiers.List(i).toUpper());
            const bool retenu = PbRepFicExt.Ext == extMotif && (prefixe ? PbRepFicExt.Fic.startsWith(nomMotif)
                                                                        : PbRepFicExt.Fic == nomMotif);
            if (retenu)
                ++i;
            else
                ListeFichiers.RemoveItem(i);
        }
    });
}

} // namespace vl::core
