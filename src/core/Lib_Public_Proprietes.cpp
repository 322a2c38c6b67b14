#include "core/Lib_Public_Proprietes.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Fichier.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/fs/FileSystem.h"
#include "platform/reset/ResetRegistry.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace vl::core {

LibPublicProprietesState libPublicProprietesState;

namespace {
const vl::reset::Registration kReset("Lib_Public_Proprietes", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPublicProprietesState); });

const QString kIdentite = QStringLiteral("Lib_Public:InformationsFichier");

// What the file browser shows of a file in its folder's first detail columns.
struct Colonnes {
    QString nom;
    QString taille; // "3 456 Ko": kilobytes, rounded up
    QString type;
    QDateTime modification;
    QDateTime creation;
};

std::optional<Colonnes> colonnes(const QString& dossier, const QString& nomFichier)
{
    // A path without a file name is a folder for the file browser: no item to show.
    if (nomFichier.isEmpty())
        return std::nullopt;
    const vl::fs::Info info = vl::fs::info(dossier + nomFichier);
    if (!info.ok() || info.kind != vl::fs::Kind::File)
        return std::nullopt;
    Colonnes c;
    c.nom = nomFichier;
    const int64_t ko = (info.size + 1023) / 1024;
    c.taille = QLocale(QLocale::French).toString(static_cast<qlonglong>(ko)) + QStringLiteral(" Ko");
    const QString ext = FileExtension(nomFichier);
    c.type = ext.isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier ") + ext.mid(1).toUpper();
    c.modification = info.modified;
    c.creation = info.created;
    return c;
}

// The number at the start of a detail text, blanks anywhere ignored, rounded half to even.
int64_t nombreEnTete(const QString& texte)
{
    QString sansBlancs = texte;
    sansBlancs.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]")));
    return vbRound(vbVal(sansBlancs));
}

} // namespace

void InformationsFichier(const QString& Chemin, StructureInformationsFichier& Infos, const bool& DateSeule,
                         const bool& TailleEtDate)
{
    const QDateTime maintenant = vl::clock::Now();
    Infos = StructureInformationsFichier{};
    Infos.DateModification = Infos.DateCreation = Infos.Detail05 = Infos.Detail25 = maintenant;
    QString dossier;
    QString nomFichier;
    QString chemin = Chemin;
    // The procedure's own handler: an object that is not there (91) is passed over without
    // a report; any other failure is reported with the file's name and the next step runs.
    const auto fichier = [&] { return QStringLiteral(" (Fichier: ") + Chemin + u')'; };
    auto etape = [&](const std::function<void()>& f,
                     std::source_location ou = std::source_location::current()) {
        try {
            f();
        } catch (...) {
            const Failure echec = currentFailure(ou);
            if (echec.number == vberr::ObjectVariableNotSet)
                tolerateCurrent(kIdentite, ou);
            else
                trapError(echec.number, echec.description + fichier(), echec.line, kIdentite);
        }
    };
    etape([&] {
        EclateRepFicExt(Chemin);
        dossier = PbRepFicExt.Rep;
        nomFichier = vbTrim(PbRepFicExt.Fic) + PbRepFicExt.Ext;
        chemin = dossier + nomFichier;
    });
    bool existe = false;
    etape([&] { existe = File_Exist(chemin, kIdentite, false); });
    if (!existe)
        return;
    etape([&] {
        const auto c = colonnes(dossier, nomFichier);
        if (!c)
            return;
        if (DateSeule) {
            Infos.DateModification = c->modification;
            return;
        }
        if (TailleEtDate) {
            Infos.Taille = nombreEnTete(c->taille);
            Infos.DateModification = c->modification;
            return;
        }
        Infos.Nom = c->nom;
        Infos.Taille = nombreEnTete(c->taille);
        Infos.TypeFichier = c->type;
        if (c->modification.isValid())
            Infos.DateModification = c->modification;
        if (c->creation.isValid())
            Infos.DateCreation = c->creation;
    });
    if (DateSeule)
        return;
    etape([&] {
        const vl::fs::Info info = vl::fs::info(chemin);
        if (!info.ok() || info.kind != vl::fs::Kind::File)
            raiseVbError(vberr::ObjectVariableNotSet);
        Infos.Taille = info.size;
        // The names a file-system object gives: the last component and its parent.
        Infos.CheminAbsolu = chemin;
        const qsizetype barre = chemin.lastIndexOf(u'\\');
        const QString dernier = chemin.mid(barre + 1);
        Infos.DossierParent = barre < 0 ? QString() : chemin.left(barre == 2 ? 3 : barre);
        const qsizetype point = dernier.lastIndexOf(u'.');
        Infos.NomDeBase = point < 0 ? dernier : dernier.left(point);
        Infos.Extension = point < 0 ? QString() : dernier.mid(point + 1);
        // No 8.3 names here: the short forms are the long ones, as on a volume without them.
        Infos.CheminCourt = chemin;
        Infos.NomCourt = dernier;
    });
}

namespace {
// The last file asked for, answered again without a look at the disk for 5 seconds.
struct Memoire {
    QString chemin;
    int64_t moment = 0;
    int64_t taille = 0;
    QDateTime date;
    QDateTime detail05;
};
Memoire memoire;
const vl::reset::Registration kResetMemoire("Lib_Public_Proprietes:DateModificationFichier",
                                            vl::reset::Stage::Values, [] { vl::reset::renew(memoire); });
} // namespace

QDateTime DateModificationFichier(const QString& Chemin, bool LectureComplete)
{
    QString& cheminMemorise = memoire.chemin;
    int64_t& momentMemorise = memoire.moment;
    int64_t& tailleMemorisee = memoire.taille;
    QDateTime& dateMemorisee = memoire.date;
    QDateTime& detail05Memorise = memoire.detail05;
    try {
        const int64_t maintenant = GetTickCount64();
        if (!cheminMemorise.isEmpty() && Chemin == cheminMemorise &&
            std::llabs(maintenant - momentMemorise) < 5000) {
            PbLTailleFichier = tailleMemorisee;
            return LectureComplete ? detail05Memorise : dateMemorisee;
        }
        StructureInformationsFichier infos;
        const bool dateSeule = false;
        const bool tailleEtDate = !LectureComplete;
        InformationsFichier(Chemin, infos, dateSeule, tailleEtDate);
        PbLTailleFichier = infos.Taille;
        cheminMemorise = Chemin;
        tailleMemorisee = infos.Taille;
        dateMemorisee = infos.DateModification;
        detail05Memorise = infos.Detail05;
        momentMemorise = maintenant;
        return LectureComplete ? infos.Detail05 : infos.DateModification;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DateModificationFichier"));
    }
    return vl::clock::Now();
}

} // namespace vl::core
