// The averages of song durations that the artist, category and subject rows show, and the
// recount of a category's songs.
#include "music/Lib_Musique_Durees.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Grilles.h"
#include "platform/clock/Clock.h"
#include "platform/text/Cp1252.h"

#include <QSet>

namespace vl::music {

using namespace vl::core;

namespace {

const Module kMusique{"Lib_Musique"};
constexpr int16_t kFichierMorceaux = 22;

// The columns of one grid's row: number, average, total; the deletion box for artists.
struct Colonnes {
    int16_t tableur;
    int nb;
    int moyenne;
    int total;
    int suppr;
};

void majLigne(const Identity& id, const Colonnes& c, const QString& Code, int32_t Nb, int32_t Total)
{
    guard(id, [&] {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(c.tableur);
        const int32_t lignes = g.MaxRows();
        for (int32_t r = 1; r <= lignes; ++r) {
            if (g.GetText(1, r) != Code)
                continue;
            if (Nb != 0) {
                g.SetText(c.nb, r, QString::number(Nb));
                g.SetText(c.moyenne, r, TexteDureeMoyenne(Nb, Total));
                g.SetText(c.total, r, QString::number(Total));
                if (c.suppr > 0)
                    g.SetText(c.suppr, r, QStringLiteral("0"));
            } else {
                // An artist without songs shows a nought and may go; the others show nothing.
                g.SetText(c.nb, r, c.suppr > 0 ? QStringLiteral("0") : QString());
                g.SetText(c.moyenne, r, QString());
                g.SetText(c.total, r, QString());
                if (c.suppr > 0)
                    g.SetText(c.suppr, r, QStringLiteral("1"));
            }
            return;
        }
    });
}

} // namespace

int32_t DureeMoyenneEnSecondes(int32_t Nb, int32_t Total)
{
    return guard(
        kMusique("DureeMoyenneEnSecondes"),
        [&]() -> int32_t {
            if (Nb <= 0)
                return 0;
            return static_cast<int32_t>(vbRound(static_cast<double>(Total) / static_cast<double>(Nb)));
        },
        0);
}

QString TexteDureeMoyenne(int32_t Nb, int32_t Total)
{
    bool heures = false;
    bool heuresAuto = false;
    return Tps2MinSec(DureeMoyenneEnSecondes(Nb, Total), 2, QStringLiteral("0"), QString(), heures, heuresAuto)
        .replace(u':', u'.')
        .trimmed();
}

void MAJDureeMoyenneArtisteDansTableur(const QString& Code, int32_t Nb, int32_t Total)
{
    majLigne(kMusique("MAJDureeMoyenneArtisteDansTableur"), {1, 5, 6, 9, 8}, Code, Nb, Total);
}

void MAJDureeMoyenneCategorieDansTableur(const QString& Code, int32_t Nb, int32_t Total)
{
    majLigne(kMusique("MAJDureeMoyenneCategorieDansTableur"), {2, 28, 29, 30, 0}, Code, Nb, Total);
}

void MAJDureeMoyenneSujetDansTableur(const QString& Code, int32_t Nb, int32_t Total)
{
    majLigne(kMusique("MAJDureeMoyenneSujetDansTableur"), {29, 5, 6, 7, 0}, Code, Nb, Total);
}

void VerifierDureeMoyenneCategorie(int16_t NoBase, int16_t NoStation, QString Code, int32_t& Nb, int32_t& Total)
{
    const Identity id = kMusique("VerifierDureeMoyenneCategorie");
    Nb = 0;
    Total = 0;
    guard(id, [&] {
        QString blanc = QStringLiteral(" ");
        const QString cle = Calibre(Code, blanc, 5);
        // The walk may come back to songs already counted after a failed read: each counts once.
        QSet<QString> vus;
        KeyRangeWalk parcours(NoBase, NoStation, kFichierMorceaux, 4, QString());
        parcours.setBornes(cle, cle);
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                const RecordMorceau& m = Current<kFichierMorceaux>();
                const QString code = vl::text::upper1252(m.code());
                if (vus.contains(code))
                    return;
                vus.insert(code);
                const int32_t duree = m.theoreticalDurationActive() == QLatin1String("O")
                                          ? vbValLong(m.theoreticalDuration())
                                          : vbValLong(m.durationHigh() + m.durationLow());
                Total += duree;
                ++Nb;
                vl::clock::doEvents();
            });
            return true;
        });
    });
}

} // namespace vl::music
