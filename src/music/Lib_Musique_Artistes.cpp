// The artist list of the music tab: the search that walks the artist file by label or by
// code, with passes for the accented forms of the first letter, and the artist row.
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Artistes.h"
#include "music/Lib_Musique_Cadence.h"
#include "music/Lib_Musique_Durees.h"
#include "platform/clock/Clock.h"
#include "platform/text/Cp1252.h"

#include <QSet>

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierCleMorceaux = 29;
constexpr int16_t kFichierRenseignements = 32;
constexpr int kLargeurBorne = 40;

const Module kMusique{"Lib_Musique"};

// The accented capitals an accent pass tries for a first letter, in the order of the passes.
// The lists stop where the passes stop: A tries four of its five forms and O five of seven.
QString variantes(QChar lettre)
{
    switch (lettre.unicode()) {
    case u'A':
        return QStringLiteral("ÂÄÀÁ");
    case u'E':
        return QStringLiteral("ÊËÉÈ");
    case u'I':
        return QStringLiteral("ÎÏÌÍ");
    case u'O':
        return QStringLiteral("ÔÖŒœÒ");
    case u'U':
        return QStringLiteral("ÛÜÙ");
    case u'C':
        return QStringLiteral("Ç");
    default:
        return QString();
    }
}

void trace(const QString& texte)
{
    TraceLog(-1, -1, -1, texte, false, true, {}, true, {});
}

// The average as the artist row shows it.
void ecrireMoyenne(vl::spread::Spread& g, int32_t NoLig, int32_t nb, int32_t total)
{
    g.SetText(5, NoLig, QString::number(nb));
    g.SetText(6, NoLig, TexteDureeMoyenne(nb, total));
    g.SetText(8, NoLig, QStringLiteral("0"));
}

// The songs of the artist from the song index, each once: their number and total duration.
void compterMorceaux(int16_t base, int16_t station, const QString& code, const QString& ident, int32_t& nb,
                     int32_t& total)
{
    QSet<QString> vus;
    KeyRangeWalk parcours(base, station, kFichierCleMorceaux, 0, ident);
    parcours.setPrefixe(QStringLiteral("ARTIS") + code, 20);
    parcours.parcourir([&](const QString&) {
        const QString morceau = Current<kFichierCleMorceaux>().songCode();
        const QString cle = vl::text::upper1252(morceau);
        if (vus.contains(cle))
            return true;
        vus.insert(cle);
        QString c = morceau;
        if (AppelBase(base, station, kFichierMorceaux, 5, 0, c, ident) == 0) {
            const RecordMorceau& m = Current<kFichierMorceaux>();
            ++nb;
            total += vbValLong(m.durationHigh() + m.durationLow());
        }
        return true;
    });
}

void ligneArtiste(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)
{
    const Identity id = kMusique("AfficherDataDansGrille");
    const QString ident = id.text();
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    RecordArtiste& a = Current<kFichierArtistes>();
    // The record as read: a date repair writes it back with its date alone changed.
    const RecordArtiste lu = a;
    const QString code = a.code();
    guard(id, [&] {
        if (a.name().trimmed().isEmpty())
            a.name() = QStringLiteral("Artiste: ") + code;
    });
    guard(id, [&] {
        g.SetText(1, NoLig, code);
        g.SetText(2, NoLig, a.sortLabel().trimmed());
        g.SetText(3, NoLig, a.name().trimmed());
        g.SetText(4, NoLig, a.exportLabel().trimmed());
    });
    guard(id, [&] {
        const int32_t nb = vbValLong(a.detailCount().str());
        if (nb > 0) {
            ecrireMoyenne(g, NoLig, nb, vbValLong(a.detailTotal().str()));
            return;
        }
        g.SetText(5, NoLig, QStringLiteral("0"));
        g.SetText(6, NoLig, QString());
        g.SetText(8, NoLig, QStringLiteral("1"));
        if (PbBPosteVPN)
            return;
        int32_t compte = 0;
        int32_t total = 0;
        compterMorceaux(NoBase, NoStation, code, ident, compte, total);
        if (compte >= 1)
            ecrireMoyenne(g, NoLig, compte, total);
    });
    guard(id, [&] {
        g.SetText(9, NoLig, a.detailTotal());
        g.SetText(10, NoLig, a.hasCount());
        g.SetText(11, NoLig, a.protectedArtist());
        g.SetText(12, NoLig, a.separationDays());
        g.SetText(13, NoLig, a.separationHours());
        g.SetText(14, NoLig, a.separationMinutes());
        g.SetText(15, NoLig, a.webSiteAddress().trimmed());
        for (int c = 16; c <= 20; ++c)
            g.SetText(c, NoLig, QString());
    });
    // The social and catalogue addresses, from the artist's additional information.
    const auto adresses = [&](const QString& genre, int premiere, int nb) {
        QString cle = QStringLiteral("ART") + code + genre;
        if (AppelBase(NoBase, NoStation, kFichierRenseignements, 5, 0, cle, ident) != 0)
            return;
        const QString texte = Current<kFichierRenseignements>().text();
        for (int i = 0; i < nb; ++i)
            g.SetText(premiere + i, NoLig, texte.mid(80 * i, 80).trimmed());
    };
    if (a.socialLinksKnown() == QLatin1String("O"))
        guard(id, [&] { adresses(QStringLiteral("01"), 16, 3); });
    if (a.catalogueLinksKnown() == QLatin1String("O"))
        guard(id, [&] { adresses(QStringLiteral("02"), 19, 2); });
    guard(id, [&] {
        g.SetText(30, NoLig, a.maxPlaysPerDay());
        g.SetText(31, NoLig, a.zone190());
        g.SetText(32, NoLig, QString::number(a.broadcastCount()));
        g.SetText(7, NoLig, a.musicStoryId().trimmed());
        g.SetText(62, NoLig, a.gSelectorId().trimmed());
    });
    guard(id, [&] {
        const QString date = a.lastSaveDate();
        if (date.isEmpty() || date.at(0) == QChar(0) || date.at(0) == u' ') {
            RecordArtiste repare = lu;
            repare.lastSaveDate() = "20180101";
            a = repare;
            QString cle = code;
            if (AppelBase(NoBase, NoStation, kFichierArtistes, 3, 0, cle, ident) != 0)
                ErreurBTrieve(NoBase, kFichierArtistes, cle, ident, false, false);
            if (a.name().trimmed().isEmpty())
                a.name() = QStringLiteral("Artiste: ") + code;
        }
        g.SetText(63, NoLig, a.lastSaveDate().trimmed());
    });
    guard(id, [&] {
        g.SetText(33, NoLig, a.excludeSacemReport());
        g.SetText(34, NoLig, a.exclusionCode().trimmed());
        g.SetText(35, NoLig, a.forbiddenSeparationActive());
        g.SetText(36, NoLig, a.forbiddenSeparationDays());
        g.SetText(37, NoLig, a.forbiddenSeparationHours());
        g.SetText(38, NoLig, a.forbiddenSeparationMinutes());
        for (int i = 0; i < 5; ++i) {
            g.SetText(39 + i, NoLig, a.forbiddenArtists(i));
            g.SetText(45 + i, NoLig, a.defaultVoices(i));
            g.SetText(50 + i, NoLig, a.defaultSonorities(i));
            g.SetText(55 + i, NoLig, a.groups(i));
        }
        const QString quota = a.musicQuota();
        g.SetText(44, NoLig,
                  quota == QLatin1String("O")   ? QStringLiteral("0")
                  : quota == QLatin1String("N") ? QStringLiteral("1")
                  : quota == QLatin1String("1") ? QStringLiteral("3")
                                                : QStringLiteral("2"));
        g.SetText(60, NoLig, a.webSyncState());
        g.SetText(61, NoLig, QString::number(CVL(a.webId())));
    });
}

} // namespace

void RechercheDansLaBase_02_Artiste(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ,
                                    int16_t Mode, const QString& Texte)
{
    const Identity id = kMusique("RechercheDansLaBase_02_Artiste");
    const QString ident = id.text();
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    Cadence cadence;
    guard(id, [&] {
        triee.Clear();
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        g.setSheet(1);
        g.setReDraw(false);
        g.setMaxRows(0);
    });
    trace(QStringLiteral("RechercheDansLaBase_02_Artiste: Start"));
    guard(id, [&] {
        const bool contient = Mode != 0;
        const QString majuscules = vl::text::upper1252(Texte);
        const QString minuscules = vl::text::lower1252(Texte);
        const QString lettres = variantes(majuscules.isEmpty() ? QChar() : majuscules.at(0));
        QSet<QString> vus;
        QString zero(1, QChar(0));
        QString ff(1, QChar(0xFF));
        QString blanc = QStringLiteral(" ");
        bool arret = false;
        for (int passe = 0; passe <= 6 && !arret; ++passe) {
            QString debut;
            if (contient) {
                // The whole file: the label test below does the choosing.
            } else if (passe == 0) {
                debut = majuscules;
            } else if (passe == 1) {
                debut = minuscules;
            } else {
                if (Texte.trimmed().isEmpty() || passe - 1 > lettres.size())
                    break;
                debut = lettres.at(passe - 2);
            }
            KeyRangeWalk parcours(NoBase, NoStation, kFichierArtistes, Champ == 0 ? 2 : 0, ident);
            parcours.setBornes(Calibre(debut, zero, kLargeurBorne),
                               Calibre(debut, ff, kLargeurBorne));
            parcours.Arret = [&] { return arret = PbBStopRecherche; };
            parcours.parcourir([&](const QString&) {
                guard(id, [&] {
                    RecordArtiste& a = Current<kFichierArtistes>();
                    const QString libelle = a.name().trimmed();
                    if (cadence.due()) {
                        tolerate(id, [&] { FrmMsg::instance().LabelMsgInit().setCaption(libelle); });
                        vl::clock::doEvents();
                    }
                    if (contient && !vl::text::upper1252(libelle).contains(majuscules))
                        return;
                    const QString code = a.code();
                    if (vus.contains(code))
                        return;
                    vus.insert(code);
                    const bool avecTitres = a.hasCount() == QLatin1String("O");
                    if ((vl::menus::PbIFiltreArtiste == 1 && !avecTitres) ||
                        (vl::menus::PbIFiltreArtiste == 2 && avecTitres))
                        return;
                    if (libelle.isEmpty())
                        a.name() = QStringLiteral("Artiste: ") + code;
                    triee.AddItem(Calibre(a.name(), blanc, 30) + code);
                });
                return true;
            });
            // Codes, contains searches and empty texts take one pass.
            if (Champ == 1 || contient || Texte.isEmpty())
                break;
        }
    });
    trace(QStringLiteral("RechercheDansLaBase_02_Artiste: Middle"));
    guard(id, [&] {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        const int n = triee.ListCount();
        g.setRowsHint(n);
        for (int i = 0; i < n; ++i) {
            guard(id, [&] {
                if (cadence.due()) {
                    const QString etape = QStringLiteral("Affichage dans le tableur: ") + QString::number(i + 1) +
                                          u'/' + QString::number(n);
                    tolerate(id, [&] { FrmMsg::instance().LabelMsgInit().setCaption(etape); });
                    vl::clock::doEvents();
                }
                AjouterLigneLue(NoBase, NoStation, kFichierArtistes, triee.List(i).mid(30, 5), ident, NoTableur);
            });
        }
        g.setRowsHint(0);
    });
    guard(id, [&] {
        MontrerListeRemplie(NoTableur, false);
    });
    trace(QStringLiteral("RechercheDansLaBase_02_Artiste: End"));
}

void InstallerArtistes(RecherchesMusique& r, std::array<LigneMusique, 30>& l)
{
    r.Artiste = RechercheDansLaBase_02_Artiste;
    l[1] = ligneArtiste;
}

} // namespace vl::music
