// The detail lists of the podcast shows, sponsors and auto-promotions: their detail records,
// written into the detail grid, of which the first row then fills the detail sheet.
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique_Detail.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/clock/Clock.h"
#include "settings/FrmSetup.h"

namespace vl::music {

namespace {

using namespace vl::core;
using vl::spread::Spread;
namespace g = vl::grids;

const Module kMusique{"Lib_Musique"};
const Identity kDetail = kMusique("SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD");

constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierRenseignements = 32;
constexpr int16_t kFichierSponsors = 36;
constexpr int16_t kFichierArticles = 44;
constexpr int16_t kFichierImagesPodcast = 45;

Spread& detail(int16_t tab)
{
    return g::Grilles::instance().fpSpreadMusiqueDetail(tab);
}

int32_t ajouter(Spread& s)
{
    const int32_t r = s.MaxRows() + 1;
    s.setMaxRows(r);
    s.setRow(r);
    return r;
}

QString texteDuree(const RecordMorceau& m)
{
    bool heures = false;
    bool automatique = false;
    return Tps2MinSec(vbValLong(m.durationHigh() + m.durationLow()), 3, QStringLiteral(" "), kDetail.text(),
                      heures, automatique)
        .replace(u':', u'.');
}

QString artistes(int16_t NoBase, int16_t NoStation, const RecordMorceau& m)
{
    bool esperluette = false;
    bool exporter = false;
    return LibArtiste(NoBase, NoStation, m.artistCodes(0).left(5), m.artistCodes(1).left(5), esperluette,
                      exporter);
}

QString titreOuVersion(const RecordMorceau& m)
{
    const QString v = m.versionLabel().trimmed();
    return v.isEmpty() ? m.title().trimmed() : v;
}

// The first row, when there is one, becomes the detail sheet's record.
void premiereLigne(Spread& s, int16_t NoTableur)
{
    if (s.MaxRows() < 1)
        return;
    s.setTopRow(1);
    SelectLigneMusMasterDetail(NoTableur, 1);
}

// ---- Podcast articles ------------------------------------------------------------------------

// A song's export title: the first 40 characters of its additional text "03", when the
// song says it has one. Empty when it cannot be read.
QString titreExport(int16_t NoBase, int16_t NoStation, const RecordMorceau& m)
{
    if (m.hasExportLabel() != QLatin1String("O"))
        return QString();
    QString cle = m.code() + QStringLiteral("03");
    if (AppelBase(NoBase, NoStation, kFichierRenseignements, 5, 0, cle, kDetail.text()) != 0)
        return QString();
    return Current<kFichierRenseignements>().text().str().left(40).trimmed();
}

// Code and title cells of a signature jingle of an article.
void signature(int16_t NoBase, int16_t NoStation, Spread& s, int32_t r, int colCode, const QString& code)
{
    s.SetText(colCode, r, code);
    s.SetText(colCode + 1, r, QString());
    if (code.trimmed().isEmpty())
        return;
    QString cle = code;
    const int16_t st = AppelBase(NoBase, NoStation, kFichierMorceaux, 5, 0, cle, kDetail.text());
    if (st == 4) {
        s.SetText(colCode, r, QStringLiteral("??? ") + code);
        return;
    }
    if (st != 0) {
        ErreurBTrieve(NoBase, kFichierMorceaux, cle, kDetail.text(), false, false);
        return;
    }
    const RecordMorceau m = Current<kFichierMorceaux>();
    const QString export_ = titreExport(NoBase, NoStation, m);
    s.SetText(colCode + 1, r, export_.isEmpty() ? m.title().trimmed() : export_);
}

void ligneArticle(int16_t NoBase, int16_t NoStation, Spread& s, const QString& emission)
{
    const RecordPodcastArticle a = Current<kFichierArticles>();
    const int32_t r = ajouter(s);
    const auto ecrire = [&](int col, const QString& texte) {
        guard(kDetail, [&] { s.SetText(col, r, texte); });
    };
    ecrire(1, a.code());
    ecrire(2, a.showId());
    ecrire(3, a.orderNumber());
    ecrire(4, a.songCode());
    ecrire(5, a.label().trimmed());
    ecrire(6, a.subject().trimmed());
    ecrire(38, a.description().trimmed());
    ecrire(39, a.summary().trimmed());
    ecrire(13, a.link().trimmed());
    const auto parDefaut = [](const QString& v, const char* d) {
        const QString t = v.trimmed();
        return t.isEmpty() || vbValLong(t) == 0 ? QString::fromLatin1(d) : t;
    };
    ecrire(10, parDefaut(a.publicationMode(), "2"));
    ecrire(11, parDefaut(a.trigger(), "1"));
    guard(kDetail, [&] {
        const QString d = a.publicationDate();
        s.SetText(12, r, d.trimmed().isEmpty() ? QString() : S2D(d).toString(QStringLiteral("yyyy-MM-dd")));
    });
    const bool publie = a.published() == QLatin1String("O");
    ecrire(7, publie ? QStringLiteral("1") : QStringLiteral("0"));
    const bool date = publie && !a.scheduledDate().trimmed().isEmpty();
    guard(kDetail, [&] {
        s.SetText(8, r,
                  date ? Date2StringEx(S2D(a.scheduledDate()), QStringLiteral("dd/MM/yyyy")) : QString());
        const QString h = a.scheduledTime();
        s.SetText(9, r, date ? h.mid(0, 2) + u':' + h.mid(2, 2) + u':' + h.mid(4, 2) : QString());
    });
    ecrire(14, a.author().trimmed());
    ecrire(15, (a.zone3310() + a.zone3270()).trimmed());
    ecrire(16, a.domain().trimmed());
    ecrire(17, a.journalist().trimmed());
    ecrire(18, a.guid().trimmed());
    ecrire(21, QString::number(vbValLong(a.typeXmlFile())));
    const QString xml = a.localXmlFile().trimmed();
    ecrire(22, xml.contains(QStringLiteral(".xml"), Qt::CaseInsensitive) ? xml : QString());
    ecrire(23, QStringLiteral("1"));
    const int32_t frequence = a.sampleRate();
    ecrire(24,
           frequence == 44100 || frequence == 48000 ? QString::number(frequence) : QStringLiteral("44100"));
    const int16_t debit = a.bitRate();
    const bool debitConnu =
        debit == 64 || debit == 96 || debit == 128 || debit == 192 || debit == 256 || debit == 320;
    ecrire(25, debitConnu ? QString::number(debit) : QStringLiteral("128"));
    const bool correction = a.bedLevel() == QLatin1String("O");
    ecrire(26, correction ? QStringLiteral("1") : QStringLiteral("0"));
    ecrire(27, QString::number(correction ? a.levelCorrection() : 0));
    ecrire(28, a.ftpFileName().trimmed());
    ecrire(37, a.generatedFile().trimmed());
    ecrire(40, a.keywords().trimmed());
    ecrire(41, a.explicitContent().trimmed());
    ecrire(42, a.blockFlag().trimmed());
    // Two blanks read as a number are the 16-bit value 8224: no order.
    ecrire(43, QString::number(a.itemNumber() == 8224 ? 0 : a.itemNumber()));
    ecrire(44, a.fileType());
    ecrire(45, a.fileName().trimmed());
    ecrire(46, a.groupingCode().trimmed());
    // The article's own song and the three jingles.
    guard(kDetail, [&] {
        s.SetText(29, r, QString());
        s.SetText(30, r, QString());
        if (a.songCode().trimmed().isEmpty())
            return;
        QString cle = a.songCode();
        if (AppelBase(NoBase, NoStation, kFichierMorceaux, 5, 0, cle, kDetail.text()) != 0)
            return;
        const RecordMorceau m = Current<kFichierMorceaux>();
        s.SetText(29, r, m.title().trimmed());
        s.SetText(30, r, titreExport(NoBase, NoStation, m));
    });
    guard(kDetail, [&] { signature(NoBase, NoStation, s, r, 31, a.preSignatureSongCode()); });
    guard(kDetail, [&] { signature(NoBase, NoStation, s, r, 33, a.postSignatureSongCode()); });
    guard(kDetail, [&] { signature(NoBase, NoStation, s, r, 35, a.bedSongCode()); });
    const QString dossier = PbTBase[size_t(NoBase)].DossierImage;
    guard(kDetail, [&] {
        g::PbTPodcastEmissionSelectionne.ImageStandard =
            dossier + QStringLiteral("Podcast\\") + emission.trimmed() + QStringLiteral(".jpg");
    });
    guard(kDetail, [&] {
        s.SetText(19, r, QString());
        s.SetText(20, r, QString());
        QString cle = a.code();
        const int16_t st = AppelBase(NoBase, NoStation, kFichierImagesPodcast, 5, 0, cle, kDetail.text());
        if (st == 4)
            return;
        if (st != 0) {
            ErreurBTrieve(NoBase, kFichierImagesPodcast, cle, kDetail.text(), false, false);
            return;
        }
        RecordPodcastImage& im = Current<kFichierImagesPodcast>();
        const QString dossierPodcast = dossier + QStringLiteral("Podcast\\");
        if (im.pictureFile().trimmed().contains(dossierPodcast, Qt::CaseInsensitive))
            im.pictureFile() = dossierPodcast + a.code() + QStringLiteral(".jpg");
        s.SetText(19, r, im.pictureFile().trimmed());
        s.SetText(20, r, im.link().trimmed());
    });
}

void listeArticles(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    if (Code.trimmed().isEmpty())
        return;
    Spread& s = detail(21);
    guard(kDetail, [&] {
        vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.setTag(Code);
        s.setReDraw(false);
        s.setSheet(1);
        s.setActiveSheet(1);
        s.setMaxRows(0);
    });
    KeyRangeWalk parcours(NoBase, NoStation, kFichierArticles, 1, kDetail.text());
    parcours.setPrefixe(Code.leftJustified(8, u' ', true), 21);
    parcours.parcourir([&](const QString&) {
        ligneArticle(NoBase, NoStation, s, Code);
        return true;
    });
    guard(kDetail, [&] { s.setReDraw(true); });
    guard(kDetail, [&] { premiereLigne(s, 21); });
}

// ---- Sponsor periods -------------------------------------------------------------------------

bool purgeSponsors()
{
    auto& divers = vl::settings::FrmSetup::instance().CheckMusDivers;
    return divers && (*divers)(1).Value() == 1;
}

void ligneSponsor(int16_t NoBase, int16_t NoStation, Spread& s, const RecordSponsor& p)
{
    const int32_t r = ajouter(s);
    const auto date = [](const QString& d) { return S2D(d).toString(QStringLiteral("yyyy-MM-dd")); };
    guard(kDetail, [&] {
        s.SetText(1, r, p.sponsorCode());
        s.SetText(2, r, p.detailId());
        s.SetText(3, r, date(p.startDate()));
        s.SetText(4, r, date(p.endDate()));
        s.SetText(10, r, p.songCode());
    });
    guard(kDetail, [&] {
        QString cle = p.songCode();
        if (AppelBase(NoBase, NoStation, kFichierMorceaux, 5, 0, cle, kDetail.text()) != 0) {
            const QString t = QStringLiteral("Titre: ") + p.songCode();
            s.SetText(5, r, t);
            s.SetText(6, r, t);
            s.SetText(7, r, QString());
            s.SetText(8, r, QStringLiteral("Artiste"));
            s.SetText(9, r, QStringLiteral("Catégorie"));
            return;
        }
        const RecordMorceau m = Current<kFichierMorceaux>();
        vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.AddItem(m.title() + m.code());
        s.SetText(5, r, m.title().trimmed());
        s.SetText(6, r, titreOuVersion(m));
        s.SetText(7, r, texteDuree(m));
        s.SetText(8, r, artistes(NoBase, NoStation, m));
        s.SetText(9, r, LibCategorie(NoBase, NoStation, m.categoryCode()));
    });
}

void listeSponsors(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    Spread& s = detail(23);
    guard(kDetail, [&] {
        vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.setTag(QStringLiteral("SPONS") + Code);
        s.setSheet(1);
        s.setMaxRows(0);
    });
    if (Code.trimmed().isEmpty())
        return;
    guard(kDetail, [&] { s.setReDraw(false); });
    const QString limite = D2S(vl::clock::Now().addYears(-1));
    const bool purger = purgeSponsors();
    KeyRangeWalk modele(NoBase, NoStation, kFichierSponsors, 1, kDetail.text());
    modele.setPrefixe(Code.leftJustified(5, u' ', true), 10);
    QString debut = modele.debut();
    // Each deletion ends one walk, which takes up again at the deleted period's key.
    for (int reprise = 0; reprise < 100000; ++reprise) {
        bool supprime = false;
        KeyRangeWalk parcours(NoBase, NoStation, kFichierSponsors, 1, kDetail.text());
        parcours.setBornes(debut, modele.fin());
        parcours.parcourir([&](const QString& cleLue) {
            const RecordSponsor p = Current<kFichierSponsors>();
            if (purger && p.endDate() < limite) {
                QString cle = cleLue;
                if (AppelBase(NoBase, NoStation, kFichierSponsors, 4, 1, cle, kDetail.text()) != 0) {
                    ErreurBTrieve(NoBase, kFichierSponsors, cle, kDetail.text(), false, false);
                    // A deletion that keeps failing leaves the period listed.
                    ligneSponsor(NoBase, NoStation, s, p);
                    return true;
                }
                debut = cleLue;
                supprime = true;
                return false;
            }
            ligneSponsor(NoBase, NoStation, s, p);
            return true;
        });
        if (!supprime)
            break;
    }
    guard(kDetail, [&] { s.setReDraw(true); });
    guard(kDetail, [&] {
        if (s.MaxRows() < 1) {
            g::InitStructureDataDetail(0, 23, -1);
            const auto& crochet = crochetsSelection().InitGeneralPropertyGridMusique_24_Sponsor_Detail;
            if (crochet)
                crochet();
            return;
        }
        s.Sort(-1, 1, -1, s.MaxRows(), {3}, {vl::spread::SortOrder::Ascending});
        premiereLigne(s, 23);
    });
}

// ---- Auto-promotion --------------------------------------------------------------------------

void listePromo(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    Spread& s = detail(25);
    guard(kDetail, [&] {
        vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.setTag(QStringLiteral("PROMO") + Code);
        s.setSheet(1);
        s.setMaxRows(0);
    });
    if (!Code.trimmed().isEmpty()) {
        guard(kDetail, [&] { s.setReDraw(false); });
        KeyRangeWalk parcours(NoBase, NoStation, kFichierMorceaux, 4, kDetail.text());
        const QString code = Code.leftJustified(5, u' ', true);
        parcours.setBornes(code, code);
        parcours.parcourir([&](const QString&) {
            const RecordMorceau m = Current<kFichierMorceaux>();
            const int32_t r = ajouter(s);
            guard(kDetail, [&] {
                s.SetText(1, r, m.code());
                s.SetText(3, r, m.title().trimmed());
                s.SetText(4, r, titreOuVersion(m));
                s.SetText(5, r, texteDuree(m));
                s.SetText(6, r, artistes(NoBase, NoStation, m));
                s.SetText(7, r, m.classifications(0).trimmed());
            });
            return true;
        });
    }
    guard(kDetail, [&] { s.setReDraw(true); });
    guard(kDetail, [&] {
        if (s.MaxRows() < 1) {
            g::InitStructureDataDetail(0, 25, -1);
            const auto& crochet = crochetsSelection().InitGeneralPropertyGridMusique_26_Promo_Detail;
            if (crochet)
                crochet();
            return;
        }
        s.Sort(-1, 1, -1, s.MaxRows(), {3}, {vl::spread::SortOrder::Ascending});
        premiereLigne(s, 25);
    });
}

} // namespace

void listesDetailEnregistrements(int16_t NoBase, int16_t NoStation, int16_t NoTableur, const QString& Code)
{
    switch (NoTableur) {
    case 21:
        listeArticles(NoBase, NoStation, Code);
        break;
    case 23:
        listeSponsors(NoBase, NoStation, Code);
        break;
    case 25:
        listePromo(NoBase, NoStation, Code);
        break;
    default:
        break;
    }
}

} // namespace vl::music
