#include "music/Lib_Equivalence.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Titre.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <QHash>
#include <QSet>
#include <array>

namespace vl::music {

using namespace vl::core;

LibEquivalenceState libEquivalenceState;

namespace {

constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierEquivalences = 46;
constexpr int kNbListes = 11;

// The codes of the equivalence text, and per list the first index of each code, both in
// capitals: a song's lookup costs a hash, not a walk of the lists.
struct Index {
    QSet<QString> codes;
    std::array<QHash<QString, int>, kNbListes> positions;
};
Index& index()
{
    static Index i;
    return i;
}

const vl::reset::Registration kReset("Lib_Equivalence", vl::reset::Stage::Values, [] {
    vl::reset::renew(libEquivalenceState);
    index() = Index{};
});

// An entry is empty when it holds only blanks and Chr(0).
bool vide(const QString& entree)
{
    for (const QChar c : entree)
        if (c != u' ' && c != QChar(0))
            return false;
    return true;
}

} // namespace

void InitEquivalences()
{
    const Identity id = Module{"Lib_Equivalence"}("InitEquivalences");
    const QString ident = id.text();
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    guard(id, [&] {
        PbSMorceauxEquivalents.clear();
        index() = Index{};
        for (int i = 0; i < kNbListes; ++i) {
            bis.ListeEquivalence[static_cast<size_t>(i)].Clear();
            bis.ListeEquivalenceLib[static_cast<size_t>(i)].Clear();
        }
    });
    guard(id, [&] {
        auto& stations = vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
        const int nbStations = std::min(stations.ListCount(), kNbListes - 1);
        const auto station = static_cast<int16_t>(stations.ListIndex() + 1);
        KeyRangeWalk parcours(PbINoBase, station, kFichierEquivalences, 0, ident);
        parcours.setPrefixe(QString(), 5);
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                const RecordEquivalence& e = Current<kFichierEquivalences>();
                QString entrees[kNbListes - 1];
                for (int i = 0; i < nbStations; ++i)
                    entrees[i] = e.songCodes(i);
                if (nbStations == 0 || vide(entrees[0]))
                    return;
                int pleines = 0;
                for (int i = 0; i < nbStations && pleines < 2; ++i)
                    if (!vide(entrees[i]))
                        ++pleines;
                if (pleines < 2)
                    return;
                const QString code = e.code();
                const int rang = bis.ListeEquivalence[0].ListCount();
                bis.ListeEquivalence[0].AddItem(code);
                bis.ListeEquivalenceLib[0].AddItem(code);
                for (int i = 0; i < nbStations; ++i) {
                    auto& codes = bis.ListeEquivalence[static_cast<size_t>(i + 1)];
                    auto& libelles = bis.ListeEquivalenceLib[static_cast<size_t>(i + 1)];
                    const QString entree = entrees[i];
                    if (vide(entree)) {
                        codes.AddItem(QString());
                        libelles.AddItem(QString());
                        continue;
                    }
                    QString texte = entree;
                    texte.replace(QChar(0), u' ');
                    const QString majuscule = vl::text::upper1252(texte);
                    if (!index().codes.contains(majuscule)) {
                        index().codes.insert(majuscule);
                        PbSMorceauxEquivalents += texte + u',';
                    }
                    QString cle = entree;
                    PbIOP = 5;
                    PbSCle = cle;
                    PbINoCle = 0;
                    PbINoFichier = kFichierMorceaux;
                    BTRieve(PbINoBase, 5, cle, 0, kFichierMorceaux, static_cast<int16_t>(i + 1), ident);
                    if (PbIStatus == 0) {
                        const RecordMorceau& m = Current<kFichierMorceaux>();
                        codes.AddItem(entree);
                        libelles.AddItem(TitreDuMorceau(m.title(), m.versionLabel(), true, false).trimmed());
                        // The first entry of a code is the one a song's lookup finds.
                        auto& positions = index().positions[static_cast<size_t>(i + 1)];
                        const QString cleListe = vl::text::upper1252(entree);
                        if (!positions.contains(cleListe))
                            positions.insert(cleListe, rang);
                    } else {
                        codes.AddItem(QString());
                        libelles.AddItem(QString());
                    }
                }
            });
            return true;
        });
    });
}

bool AUneEquivalence(const QString& SongId)
{
    return !index().codes.isEmpty() && index().codes.contains(vl::text::upper1252(SongId));
}

int IndexEquivalence(int Liste, const QString& SongId)
{
    if (Liste < 0 || Liste >= kNbListes)
        return -1;
    return index().positions[static_cast<size_t>(Liste)].value(vl::text::upper1252(SongId), -1);
}

} // namespace vl::music
