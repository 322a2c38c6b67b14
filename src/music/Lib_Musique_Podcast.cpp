// The podcast-show search and the podcast-show row of the music tab.
#include "music/Lib_Musique_Podcast.h"
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cadence.h"
#include "platform/clock/Clock.h"
#include "platform/text/Cp1252.h"

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierEmissions = 43;
constexpr int16_t kFichierImages = 45;
constexpr int kLargeurBorne = 60;
constexpr int kLargeurLibelle = 60;
constexpr int kColonneMotDePasse = 15;

const Module kMusique{"Lib_Musique"};

// "1" when a flag holds Oui, else "0".
QString drapeau(const QString& valeur, const char* oui)
{
    return valeur == QLatin1String(oui) ? QStringLiteral("1") : QStringLiteral("0");
}

// Stored digits as a plain number: "00021" gives 21, blanks give 0.
QString nombre(const QString& chiffres)
{
    return QString::number(vbValLong(chiffres));
}

// A plain number where 0 stands for the first choice, 1.
QString choix(const QString& chiffres)
{
    const int32_t n = vbValLong(chiffres);
    return QString::number(n == 0 ? 1 : n);
}

void lignePodcast(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)
{
    const Identity id = kMusique("AfficherDataDansGrille");
    const QString ident = id.text();
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    RecordPodcastEmission& r = Current<kFichierEmissions>();
    guard(id, [&] {
        QString stations = QString(r.stationsActive()).leftJustified(10, u' ');
        for (QChar& c : stations)
            if (c != u'N')
                c = u'O';
        r.stationsActive() = stations;
    });
    const auto cellule = [&](int col, const std::function<QString()>& texte) {
        guard(id, [&] { g.SetText(col, NoLig, texte()); });
    };
    const QString code = r.code();
    cellule(1, [&] { return code; });
    cellule(2, [&] { return r.title().trimmed(); });
    cellule(32, [&] { return r.summary().trimmed(); });
    cellule(33, [&] { return r.description().trimmed(); });
    cellule(3, [&] { return r.subject().trimmed(); });
    cellule(4, [&] { return r.category().trimmed(); });
    cellule(5, [&] { return drapeau(r.active(), "O"); });
    cellule(7, [&] { return r.stationsActive(); });
    cellule(6, [] { return QStringLiteral("0"); });
    cellule(8, [&] { return r.webmaster().trimmed(); });
    cellule(9, [&] { return r.copyright().trimmed(); });
    cellule(10, [&] { return r.publisher().trimmed(); });
    cellule(11, [&] { return r.author().trimmed(); });
    cellule(12, [&] { return r.ftpServer().trimmed(); });
    cellule(13, [&] { return nombre(r.ftpPort()); });
    cellule(14, [&] { return r.ftpUser().trimmed(); });
    // The FTP password never goes into the grid, where it could be shown, copied, printed or
    // exported with the rows: its cell stays empty and whoever needs the password reads it
    // from the show record.
    cellule(kColonneMotDePasse, [] { return QString(); });
    cellule(16, [&] { return drapeau(r.ftpConnectionActive(), "O"); });
    cellule(17, [&] { return nombre(r.ftpTries()); });
    cellule(18, [&] { return nombre(r.ftpTimeout()); });
    cellule(19, [&] { return drapeau(r.ftpSecure(), "O"); });
    cellule(20, [&] { return r.ftpFolder().trimmed(); });
    cellule(21, [&] { return r.link().trimmed(); });
    guard(id, [&] {
        QString cle = code;
        const int16_t status = AppelBase(NoBase, NoStation, kFichierImages, 5, 0, cle, ident);
        if (status == 0) {
            const RecordPodcastImage& image = std::as_const(Current<kFichierImages>());
            g.SetText(22, NoLig, image.pictureFile().trimmed());
            g.SetText(23, NoLig, image.link().trimmed());
        } else if (status == 4) {
            g.SetText(22, NoLig, QString());
            g.SetText(23, NoLig, QString());
        } else {
            ErreurBTrieve(NoBase, kFichierImages, cle, ident, false, false);
        }
    });
    cellule(24, [&] { return nombre(r.typeXmlFile()); });
    cellule(25, [&] { return r.sourceXmlFile().trimmed(); });
    cellule(26, [&] { return r.ftpFileName().trimmed(); });
    cellule(27, [&] { return drapeau(r.soundFileNaming(), "1"); });
    cellule(28, [&] { return r.keywords().trimmed(); });
    cellule(29, [&] { return drapeau(r.explicitContent(), "1"); });
    cellule(30, [&] { return choix(r.type()); });
    cellule(31, [&] { return choix(r.nature()); });
}

} // namespace

void RechercheDansLaBase_21_Podcast(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                    int16_t ChampRecherche, int16_t ModeRecherche,
                                    const QString& ChaineCherchee)
{
    const Identity id = kMusique("RechercheDansLaBase_21_Podcast");
    const QString ident = id.text();
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    Cadence cadence;
    guard(id, [&] { triee.Clear(); });
    vl::spread::Spread* grille = nullptr;
    guard(id, [&] {
        grille = &vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        grille->setReDraw(false);
        grille->setSheet(1);
        grille->setMaxRows(0);
    });
    if (!grille)
        return;
    vl::spread::Spread& g = *grille;
    guard(id, [&] {
        const bool commence = ModeRecherche == 0;
        const QString cherche = vl::text::upper1252(ChaineCherchee);
        QString vus;
        QString blanc(1, u' ');
        bool arret = false;
        for (int passe = 0; passe <= 1 && !arret; ++passe) {
            QString texte;
            if (commence)
                texte = passe == 0 ? cherche : vl::text::lower1252(ChaineCherchee);
            QString zero(1, QChar(0));
            QString ff(1, QChar(0xFF));
            KeyRangeWalk parcours(NoBase, NoStation, kFichierEmissions, ChampRecherche == 0 ? 1 : 0, ident);
            parcours.setBornes(Calibre(texte, zero, kLargeurBorne), Calibre(texte, ff, kLargeurBorne));
            parcours.Arret = [&] { return arret = PbBStopRecherche; };
            parcours.parcourir([&](const QString&) {
                guard(id, [&] {
                    const RecordPodcastEmission& r = std::as_const(Current<kFichierEmissions>());
                    const QString libelle = r.title().trimmed();
                    if (cadence.due()) {
                        tolerate(id, [&] { FrmMsg::instance().LabelMsgInit().setCaption(libelle); });
                        vl::clock::doEvents();
                    }
                    if (!commence && !vl::text::upper1252(libelle).contains(cherche))
                        return;
                    const QString code = r.code();
                    // An id holds no comma, so the seen list matches whole ids only.
                    if (vus.contains(code + QLatin1Char(',')))
                        return;
                    vus += code + QLatin1Char(',');
                    triee.AddItem(Calibre(r.title(), blanc, kLargeurLibelle) + code);
                });
                return true;
            });
            if (ChampRecherche == 1 || ModeRecherche == 1 || ChaineCherchee.isEmpty())
                break;
        }
    });
    guard(id, [&] {
        const int n = triee.ListCount();
        g.setRowsHint(n);
        for (int i = 0; i < n; ++i)
            guard(id, [&] {
                AjouterLigneLue(NoBase, NoStation, kFichierEmissions, triee.List(i).mid(kLargeurLibelle, 8), ident,
                                NoTableur);
            });
        g.setRowsHint(0);
    });
    guard(id, [&] { MontrerListeRemplie(NoTableur, true); });
}

void InstallerPodcast(RecherchesMusique& r, std::array<LigneMusique, 30>& l)
{
    r.Podcast = RechercheDansLaBase_21_Podcast;
    l[21] = lignePodcast;
}

} // namespace vl::music
