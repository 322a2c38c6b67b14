// The song search: the walks that gather the songs of a station into the sorted work list,
// then the display of the work list in the song grid with the repairs made on the way.
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Station.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "music/Lib_Equivalence.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cadence.h"
#include "music/Lib_Musique_Commandes.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmDetailDonnees.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/pointeurs/Lib_Pointeurs.h"

#include <QSet>

#include <cstring>

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierSons = 26;
constexpr int kLargeurCle = 40;

const Module kMusique{"Lib_Musique"};

// The natures of the nature filter's items 2 to 9; item 1 stands for music.
const char* const kNatures[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

bool estNatureNonMusicale(const QString& nature)
{
    for (const char* n : kNatures)
        if (nature == QLatin1String(n))
            return true;
    return false;
}

// The text a song is matched on: its title, its title complement or both, as the menu says.
QString texteCompare(const RecordMorceau& m)
{
    switch (vl::menus::PbIRechercheSur) {
    case 1:
        return m.versionLabel().trimmed();
    case 2:
        return m.title().trimmed() + m.versionLabel().trimmed();
    default:
        return m.title().trimmed();
    }
}

// The digits of the sub-categories the menu allows: item i (1 to 9) allows the stored digit
// i - 1; every digit when no item is ticked.
QString chiffresSousCategorie()
{
    QString chiffres;
    vl::menus::FrmMenu& menus = vl::menus::FrmMenu::instance();
    for (int i = 1; i <= 9; ++i)
        if (menus.Mnu(QStringLiteral("Mnu13FiltreSSCategorie"), i).Checked())
            chiffres += QChar(u'0' + (i - 1));
    return chiffres.isEmpty() ? QStringLiteral("0123456789") : chiffres;
}

// One search: its arguments, its working state and the steps of both modes.
class Recherche {
public:
    Recherche(int16_t base, int16_t station, int16_t tableur, int16_t champ, int16_t mode,
              const QString& texte)
        : base_(base), station_(station), tableur_(tableur), champ_(champ), mode_(mode), texte_(texte),
          texteMajuscule_(vl::text::upper1252(texte)),
          ident_(kMusique("RechercheDansLaBase_01_Morceau").text()), id_(ident_),
          triee_(vl::mainwindow::Frm_MainBis::instance().ListeTriee)
    {
    }

    void parcourirParNature();
    void parcourirParCle();
    void categoriesInactives();
    void afficher(const QString& chiffres);

    const Identity& id() const { return id_; }
    const QString& ident() const { return ident_; }
    uint64_t dureeLignes() const { return dureeLignes_; }

private:
    // Shows the song in hand on the wait window and lets the message loop run, at the cadence.
    // The caption is made only when it is shown: the walk reads 100 000 songs.
    template <typename Titre> void montrer(Titre titre)
    {
        if (!cadence_.due())
            return;
        tolerate(id_, [&] { FrmMsg::instance().LabelMsgInit().setCaption(titre()); });
        vl::clock::doEvents();
    }
    bool contient(const QString& texte) const
    {
        return texteMajuscule_.isEmpty() || vl::text::upper1252(texte).contains(texteMajuscule_);
    }
    // The song in hand goes to the sound filter and, when it passes, into the work list.
    void prendre(const RecordMorceau& m)
    {
        const QString entree = m.title() + m.code();
        if (FiltresSon(base_, station_, entree.mid(kLargeurCle, 8), vl::menus::PbIFiltreSon))
            triee_.AddItem(entree);
    }
    void examinerCle(const QString& cle, int16_t noCle);
    void retrouverPlace(const QString& cle, const QString& code, int16_t noCle);
    void ligne(int m, int total, const QString& chiffres, bool suppr);
    // The sound file's data and duration of a song whose sound-data record is in the buffer.
    struct InfosSon {
        QString fichier;
        QDateTime creation, modification;
        int32_t taille = 0;
        int32_t longueur = 0;
    };
    InfosSon infosSon(const QString& code, bool rafraichir) const
    {
        InfosSon i;
        vl::sound::InfoFichierSon(base_, station_, code, Current<kFichierSons>().durationMs(), i.fichier,
                                  i.creation, i.modification, i.taille, i.longueur, rafraichir, true);
        return i;
    }
    void reparerDuree(const QString& code, bool& sansEnregistrementSon);
    void creerEnregistrementSon(int32_t ligne, const QString& code, const QString& titre);
    void feuilleSon(const QString& code, const QString& titre, const QString& version, const QString& jeu);
    void feuilleEquivalence(const QString& code, const QString& titre, const QString& version);

    int16_t base_;
    int16_t station_;
    int16_t tableur_;
    int16_t champ_;
    int16_t mode_;
    QString texte_;
    QString texteMajuscule_;
    QString ident_;
    Identity id_;
    vl::ui::DataList& triee_;
    // Takes the code of the song in hand for this search: false when it was taken already.
    // A code is its eight stored bytes, one number: a set of 100 000 texts would pause the
    // walk each time it grows, and again when it is freed.
    bool prendreCode(const RecordMorceau& m)
    {
        quint64 cle = 0;
        static_assert(sizeof cle == 8);
        std::memcpy(&cle, m.data(), sizeof cle);
        if (pris_.contains(cle))
            return false;
        pris_.insert(cle);
        return true;
    }

    // The codes taken in this search, and the categories marked inactive on the station.
    QSet<quint64> pris_;
    QSet<QString> inactives_;
    Cadence cadence_;
    // The wait window's caption of the last song shown.
    QString legende_;
    uint64_t dureeLignes_ = 0;
};

void Recherche::parcourirParNature()
{
    const int filtre = vl::menus::PbIFiltreNature;
    const QString debut = filtre == 1 ? QStringLiteral("000") : QString::fromLatin1(kNatures[filtre - 2]);
    const QString fin = filtre == 1 ? QStringLiteral("999") : debut;
    QString zero(1, QChar(0));
    QString ff(1, QChar(0xFF));
    KeyRangeWalk parcours(base_, station_, kFichierMorceaux, 0, ident_);
    parcours.setBornes(debut + Calibre(QString(), zero, 5), fin + Calibre(QString(), ff, 5));
    parcours.Arret = [] { return PbBStopRecherche; };
    parcours.parcourir([&](const QString&) {
        const RecordMorceau& m = Current<kFichierMorceaux>();
        const QString compare = texteCompare(m);
        montrer([&] { return m.title().trimmed(); });
        const QString nature = m.code().left(3);
        if (nature == QLatin1String("PRE") || nature == QLatin1String("PUB"))
            return true;
        if (!contient(compare))
            return true;
        if (!prendreCode(m))
            return true;
        prendre(m);
        return true;
    });
}

void Recherche::examinerCle(const QString& cle, int16_t noCle)
{
    const RecordMorceau& m = Current<kFichierMorceaux>();
    const QString code = m.code();
    montrer([&] { return m.title().trimmed(); });
    const QString nature = code.left(3);
    if (nature == QLatin1String("PRE") || nature == QLatin1String("PUB"))
        return;
    bool correspond = true;
    if (mode_ != 0)
        correspond = contient(texteCompare(m));
    else if (vl::menus::PbIRechercheSur == 1)
        correspond = vl::text::upper1252(m.versionLabel().trimmed()).startsWith(texteMajuscule_);
    if (!correspond)
        return;
    if (nature == QLatin1String("VER") || nature == QLatin1String("VEE") || nature == QLatin1String("VEW"))
        return;
    if (!prendreCode(m))
        return;
    if (nature == QLatin1String("BKN"))
        return;
    const int filtre = vl::menus::PbIFiltreNature;
    if (filtre == 1 && estNatureNonMusicale(nature))
        return;
    if (filtre >= 2 && filtre <= 9 && nature != QLatin1String(kNatures[filtre - 2]))
        return;
    prendre(m);
    // Only the sound filter's reads of a song's sound record happen meanwhile; they may touch
    // the song file when the record is made, so the walk's place is found again then.
    if (vl::menus::PbIFiltreSon == 1 || vl::menus::PbIFiltreSon == 2)
        retrouverPlace(cle, code, noCle);
}

void Recherche::retrouverPlace(const QString& cle, const QString& code, int16_t noCle)
{
    QString k = cle;
    int16_t status = AppelBase(base_, station_, kFichierMorceaux, 5, noCle, k, ident_);
    if (noCle != 5)
        return;
    // Among songs of the same title, the one in hand.
    const QString valeur = vl::text::upper1252(cle.left(20));
    int tours = 0;
    while (status == 0 && Current<kFichierMorceaux>().code() != code &&
           vl::text::upper1252(Current<kFichierMorceaux>().title()).contains(valeur) && ++tours < 1000000)
        status = AppelBase(base_, station_, kFichierMorceaux, 6, noCle, k, ident_);
}

void Recherche::parcourirParCle()
{
    const int16_t noCle = champ_ == 0 ? 5 : 0;
    QString zero(1, QChar(0));
    QString ff(1, QChar(0xFF));
    for (int passe = 0; passe < 2; ++passe) {
        KeyRangeWalk parcours(base_, station_, kFichierMorceaux, noCle, ident_);
        if (mode_ == 0 && vl::menus::PbIRechercheSur != 1) {
            // The case of the search text per character of the code page: capitals first,
            // then small letters; the engine itself folds a to z only.
            const QString t = passe == 0 ? vl::text::upper1252(texte_) : vl::text::lower1252(texte_);
            parcours.setBornes(Calibre(t, zero, kLargeurCle), Calibre(t, ff, kLargeurCle));
        } else {
            parcours.setBornes(Calibre(QString(), zero, kLargeurCle), Calibre(QString(), ff, kLargeurCle));
        }
        parcours.Arret = [] { return PbBStopRecherche; };
        parcours.parcourir([&](const QString& cle) {
            examinerCle(cle, noCle);
            return true;
        });
        if (PbBStopRecherche || champ_ == 1 || mode_ == 1 || texte_.isEmpty() ||
            vl::menus::PbIRechercheSur == 1)
            break;
    }
}

void Recherche::categoriesInactives()
{
    KeyRangeWalk parcours(base_, station_, kFichierCodes, 1, ident_);
    parcours.setPrefixe(QStringLiteral("CAT_2"), 15);
    parcours.parcourir([&](const QString&) {
        const RecordCode& r = Current<kFichierCodes>();
        if (r.kind() == QLatin1String("CAT_2") && !EstCeQueLaStationDeLaCategorieEstActive(station_, ident_))
            inactives_.insert(vl::text::upper1252(r.code()));
        if (cadence_.due())
            vl::clock::doEvents();
        return true;
    });
}

void Recherche::reparerDuree(const QString& code, bool& sansEnregistrementSon)
{
    QString cle = code;
    const int16_t status = AppelBase(base_, station_, kFichierSons, 5, 0, cle, ident_);
    if (status != 0) {
        if (status != 4)
            ErreurBTrieve(base_, kFichierSons, cle, ident_, false, false);
        sansEnregistrementSon = true;
        return;
    }
    const int32_t longueur = infosSon(code, true).longueur;
    int32_t fadeIn = 0, fadeInDuree = 0, intro = 0, fadeOut = 0, fadeOutDuree = 0, suivant = 0;
    int32_t boucleDebut = 0, boucleFin = 0, accrocheDebut = 0, accrocheFin = 0, joue = 0, envoi = 0;
    int32_t vitesse = 0, equi = 0;
    float niveau = 0;
    int16_t peripherique = 0;
    vl::settings::FrmDetailDonnees::instance().MorceauChargerPointeur(
        base_, station_, code, longueur, fadeIn, fadeInDuree, intro, fadeOut, fadeOutDuree, suivant,
        boucleDebut, boucleFin, accrocheDebut, accrocheFin, joue, niveau, peripherique, envoi, vitesse, equi);
    const int32_t jeu =
        vl::sound::DeterminePlayDurationCheckPtx(longueur, suivant, fadeOut, fadeIn, fadeInDuree);
    if (jeu <= 1000)
        return;
    const QString chiffres = N2S(jeu / 1000.0, 6, 0, QStringLiteral("0"));
    const int nb = PbTBase[static_cast<size_t>(base_)].NbStation;
    for (int16_t s = 1; s <= nb; ++s) {
        guard(id_, [&] {
            QString k = code;
            if (AppelBase(base_, s, kFichierMorceaux, 5, 0, k, ident_) != 0)
                return;
            RecordMorceau& m = Current<kFichierMorceaux>();
            m.durationHigh() = chiffres.left(2);
            m.durationLow() = chiffres.right(4);
            if (AppelBase(base_, s, kFichierMorceaux, 3, 0, k, ident_) != 0)
                ErreurBTrieve(base_, kFichierMorceaux, k, ident_, false, false);
        });
    }
    // The buffer holds the song of the last station now: the row shows the station's own.
    QString k = code;
    AppelBase(base_, station_, kFichierMorceaux, 5, 0, k, ident_);
}

void Recherche::creerEnregistrementSon(int32_t ligne, const QString& code, const QString& titre)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur_);
    TraceLog(base_, -1, -1,
             QStringLiteral("Err: Key: ") + code +
                 QStringLiteral(" not found in FRADx26: Create record: Start"),
             false, true, {}, true, {});
    guard(id_, [&] { g.SetSelection(1, ligne, g.MaxCols(), ligne); });
    guard(id_, [&] { SelectLigneMusMaster(tableur_, ligne, -1, false, true); });
    PbBMAJBaseEnCours = true;
    guard(id_, [&] {
        bool sortie = false;
        CommandButton_01_Sauvegarder(base_, station_, tableur_, sortie);
    });
    PbBMAJBaseEnCours = false;
    TraceLog(base_, -1, -1,
             QStringLiteral("Err: Key: ") + code +
                 QStringLiteral(" not found in FRADx26: Create record: End"),
             false, true, {}, true, {});
    QString cle = code;
    if (AppelBase(base_, station_, kFichierSons, 5, 0, cle, ident_) == 0)
        return;
    namespace ia = vl::interaction;
    ia::current().msgBox(QStringLiteral("La base est incohérente: Enr. ZERE") + QChar(u'@' + station_) +
                             QStringLiteral("26 manquant:\r\nMorceau: ") + code + QStringLiteral(": ") +
                             titre +
                             QStringLiteral("\r\n\r\nVeuillez revalider les données pour ce morceau."),
                         ia::vbCritical, vl::mainwindow::Frm_Main::instance().Caption());
}

void Recherche::feuilleSon(const QString& code, const QString& titre, const QString& version,
                           const QString& jeu)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur_);
    g.setSheet(2);
    const int n = g.MaxRows() + 1;
    g.setMaxRows(n);
    g.setRow(n);
    g.setRowMerge(vl::spread::MergeMode::Always);
    const QString valeurs[] = {code, titre, version.isEmpty() ? titre : version, jeu, QStringLiteral("0")};
    for (int c = 0; c < 5; ++c)
        g.SetText(c + 1, n, valeurs[c]);
    for (int c = 6; c <= 8; ++c)
        g.SetText(c, n, QString());
    // The row writer has just read the sound record: it is read again only when it was not.
    bool trouve = Current<kFichierSons>().soundCode() == code;
    if (!trouve) {
        QString cle = code;
        const int16_t status = AppelBase(base_, station_, kFichierSons, 5, 0, cle, ident_);
        trouve = status == 0;
        if (status != 0 && status != 4)
            ErreurBTrieve(base_, kFichierSons, cle, ident_, false, false);
    }
    if (!trouve)
        return;
    const InfosSon son = infosSon(code, false);
    const auto date = [](const QDateTime& d) {
        return d.date().year() == 1899 ? QString() : d.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    g.SetText(5, n, QString::number(son.longueur));
    g.SetText(6, n, date(son.modification));
    g.SetText(7, n, date(son.creation));
    g.SetText(8, n, son.fichier);
    g.setSheet(1);
    g.SetText(7, g.MaxRows(), son.longueur != 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Recherche::feuilleEquivalence(const QString& code, const QString& titre, const QString& version)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur_);
    g.setSheet(3);
    const int n = g.MaxRows() + 1;
    g.setMaxRows(n);
    if (!AUneEquivalence(code))
        return;
    g.setRow(n);
    g.setRowMerge(vl::spread::MergeMode::None);
    g.SetText(1, n, code);
    g.SetText(2, n, version.isEmpty() ? titre : titre + QStringLiteral(" [") + version + u']');
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    // A list shorter than the index (a station the base does not have) reads as empty, and
    // a column beyond the sheet's is left out, as the grid control leaves them.
    const auto entree = [](const vl::ui::DataList& l, int i) {
        return i < l.ListCount() ? l.List(i) : QString();
    };
    const int nbListes = static_cast<int>(bis.ListeEquivalence.size());
    for (int k = 1; k < nbListes; ++k) {
        const int i = IndexEquivalence(k, code);
        if (i < 0)
            continue;
        for (int j = 1; j < nbListes; ++j) {
            guard(id_, [&] {
                const QString equivalent = entree(bis.ListeEquivalence[static_cast<size_t>(j)], i);
                if (j + 12 <= g.MaxCols())
                    g.SetText(j + 12, n, equivalent);
                if (j + 2 > g.MaxCols())
                    return;
                g.SetText(j + 2, n, entree(bis.ListeEquivalenceLib[static_cast<size_t>(j)], i));
                if (equivalent != code) {
                    g.setCol(j + 2);
                    g.setRow(n);
                    g.setForeColor(0);
                    g.setBackColor(vl::spread::Color(255 | (239 << 8) | (178 << 16)));
                }
            });
        }
    }
}

void Recherche::ligne(int m, int total, const QString& chiffres, bool suppr)
{
    const QString entree = triee_.List(m);
    const QString code = entree.mid(kLargeurCle, 8);
    if (code.trimmed().isEmpty())
        return;
    QString cle = code;
    if (AppelBase(base_, station_, kFichierMorceaux, 5, 0, cle, ident_) != 0) {
        ErreurBTrieve(base_, kFichierMorceaux, cle, ident_, false, false);
        return;
    }
    RecordMorceau& mo = Current<kFichierMorceaux>();
    if (!inactives_.isEmpty() && inactives_.contains(vl::text::upper1252(mo.categoryCode())))
        return;
    if (vl::menus::PbBMasquerMorceauxStationNonActive &&
        !EstCeQueLaStationDuMorceauEstActive(station_, mo.stationsActive(), ident_))
        return;
    const QString titre = mo.title().trimmed();
    legende_ = QString::number(m + 1) + QStringLiteral(" / ") + QString::number(total) +
               QStringLiteral(": ") + titre;
    bool sansEnregistrementSon = false;
    if (!PbBPosteVPN && vbVal(mo.durationHigh() + mo.durationLow()) == 0)
        guard(id_, [&] { reparerDuree(code, sansEnregistrementSon); });
    RecordMorceau& morceau = Current<kFichierMorceaux>();
    if (chiffres.size() != 10) {
        if (vbVal(morceau.subCategory()) == 0)
            morceau.subCategory() = "0";
        if (!chiffres.contains(morceau.subCategory().str()))
            return;
    }
    const QString version = morceau.versionLabel().trimmed();
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur_);
    const uint64_t debutLigne = vl::clock::GetTickCount64();
    int32_t n = 0;
    QString jeu;
    guard(id_, [&] {
        g.setSheet(1);
        n = g.MaxRows() + 1;
        // A row inserted at the new last row: nothing but the new row itself.
        g.setMaxRows(n);
        bool s = suppr;
        AfficherDataDansGrille(base_, station_, tableur_, n, s);
        jeu = g.GetText(6, n);
    });
    dureeLignes_ += vl::clock::GetTickCount64() - debutLigne;
    if (sansEnregistrementSon && g.MaxRows() >= 1)
        guard(id_, [&] { creerEnregistrementSon(n, code, titre); });
    if (PbBPosteVPN)
        return;
    if (vl::menus::PbBAfficherDataSons)
        guard(id_, [&] { feuilleSon(code, titre, version, jeu); });
    guard(id_, [&] { feuilleEquivalence(code, titre, version); });
    guard(id_, [&] {
        g.setSheet(4);
        g.setMaxRows(g.MaxRows() + 1);
    });
    guard(id_, [&] { g.setSheet(1); });
}

void Recherche::afficher(const QString& chiffres)
{
    const bool suppr = vl::menus::PbIFiltreSon == 1;
    const int total = triee_.ListCount();
    // The sheets grow a row per song: their columns take room for the whole list at once.
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur_);
    const auto reserver = [&](int lignes) {
        guard(id_, [&] {
            for (int s = 1; s <= g.SheetCount(); ++s) {
                g.setSheet(s);
                g.setRowsHint(lignes);
            }
            g.setSheet(1);
        });
    };
    reserver(total);
    // The rows of this search read each category's and artist's label once.
    struct Memoire {
        Memoire(int16_t base, int16_t station, int lignes)
        {
            LibellesLus& lus = libMusiqueState.libellesLus.emplace();
            lus.base = base;
            lus.station = station;
            // Room for an artist a row from the start: growing would pause the rows.
            lus.artistes.reserve(lignes);
        }
        ~Memoire() { libMusiqueState.libellesLus.reset(); }
    } memoire(base_, station_, total);
    for (int m = 0; m < total; ++m) {
        guard(id_, [&] { ligne(m, total, chiffres, suppr); });
        if (cadence_.due()) {
            if (!legende_.isEmpty())
                tolerate(id_, [&] { FrmMsg::instance().LabelMsgInit().setCaption(legende_); });
            vl::clock::doEvents();
        }
        if (PbBStopRecherche)
            break;
    }
    reserver(0);
}

} // namespace

void RechercheDansLaBase_01_Morceau(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ,
                                    int16_t Mode, const QString& Texte, int16_t ModeListe)
{
    Recherche r(NoBase, NoStation, NoTableur, Champ, Mode, Texte);
    // The walk and the rows read several files per song.
    const LecturesGroupees lectures;
    const Identity& id = r.id();
    const QString& ident = r.ident();
    const auto trace = [](const QString& texte) { TraceLog(-1, -1, -1, texte, false, true, {}, true, {}); };
    trace(QStringLiteral("RechercheDansLaBase_01_Morceau: Start"));
    const uint64_t debut = vl::clock::GetTickCount64();
    QString chiffres = QStringLiteral("0123456789");
    guard(id, [&] { chiffres = chiffresSousCategorie(); });
    guard(id, [&] {
        if (++libMusiqueState.compteurRecherches > 5) {
            libMusiqueState.compteurRecherches = 0;
            vl::grids::InitGeneralTableur(0, NoTableur);
        }
    });
    guard(id, [&] {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        for (int s = 1; s <= g.SheetCount(); ++s) {
            g.setSheet(s);
            g.setMaxRows(0);
        }
        g.setSheet(1);
        g.setReDraw(false);
        trace(QStringLiteral(".Redraw = False |Sub: ") + ident);
    });
    if (ModeListe == 0) {
        guard(id, [&] {
            vl::mainwindow::Frm_MainBis::instance().ListeTriee.Clear();
            const int nature = vl::menus::PbIFiltreNature;
            if (Mode != 0 && nature >= 1 && nature <= 9)
                r.parcourirParNature();
            else
                r.parcourirParCle();
        });
    }
    trace(QStringLiteral("RechercheDansLaBase_01_Morceau: Middle"));
    guard(id, [&] { AfficherFrmMsg(-1, ident); });
    if (vl::menus::PbBMasquerMorceauxCategorieNonActive)
        guard(id, [&] { r.categoriesInactives(); });
    trace(QStringLiteral("RechercheDansLaBase_01_Morceau: Middle:B"));
    guard(id, [&] { r.afficher(chiffres); });
    guard(id, [&] {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        g.setSheet(1);
        g.setReDraw(true);
        trace(QStringLiteral(".Redraw = True |Sub: ") + ident);
        if (g.MaxRows() > 0) {
            g.SetSelection(1, 1, g.MaxCols(), 1);
            SelectLigneMusMaster(NoTableur, 1, -1, false, true);
        }
    });
    guard(id, [&] { AfficherFrmMsg(0, ident); });
    trace(QStringLiteral("RechercheDansLaBase_01_Morceau: End |AfficherDataDansGrille Duration: ") +
          QString::number(r.dureeLignes()) + QStringLiteral(" ms |Sub Duration: ") +
          QString::number(vl::clock::GetTickCount64() - debut) + QStringLiteral(" ms"));
}

void RechercheDansLaBase_01_Morceau_MultiCriteres(int16_t NoBase, int16_t NoStation)
{
    const Identity id = kMusique("RechercheDansLaBase_01_Morceau_MultiCriteres");
    guard(id, [&] {
        auto& f = vl::mainwindow::Frm_Main::instance();
        RechercheDansLaBase_01_Morceau(NoBase, NoStation, 0,
                                       static_cast<int16_t>(f.ComboRecherche(0).ListIndex()),
                                       static_cast<int16_t>(f.ComboRecherche(1).ListIndex()), QString(), -1);
    });
}

} // namespace vl::music
