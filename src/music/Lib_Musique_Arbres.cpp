// The category trees of the music tab, one per sound nature, and the sound-bank tree; the
// list of categories whose songs take their version's timing.
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Station.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/ReglagesTableur.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "settings/FrmSetup.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierCodes = 21;
constexpr int kNbIcones = 8;
const Module kMusique{"Lib_Musique"};

// The trees' icons, from the strip of eight square images in the base's configuration
// folder; none when the file is missing, unreadable or not eight squares wide.
std::vector<QIcon> icones()
{
    const QString chemin = PbTBase[static_cast<size_t>(PbINoBase)].DossierConfig +
                           QStringLiteral("VL3_Library_Icones_TV.bmp");
    if (!File_Exist(chemin, QString(), true))
        return {};
    const QImage bande(vl::paths::toHost(chemin));
    const int cote = bande.height();
    if (bande.isNull() || cote <= 0 || bande.width() != kNbIcones * cote)
        return {};
    std::vector<QIcon> l;
    for (int i = 0; i < kNbIcones; ++i)
        l.emplace_back(QPixmap::fromImage(bande.copy(i * cote, 0, cote, cote)));
    return l;
}

// A tree emptied and given the look of the trees and the icons.
void preparer(vl::ui::TreeView& t, const std::vector<QIcon>& images)
{
    const Identity id = kMusique("InitGeneralTV");
    guard(id, [&] {
        t.Clear();
        t.clearImages();
    });
    guard(id, [&] {
        const vl::grids::ReglagesLook& look = vl::grids::reglagesLook();
        t.setForeColor(static_cast<int32_t>(look.ColorPickerTexte15));
        t.setBackColor(static_cast<int32_t>(look.ColorPickerFond15));
        QFont f(look.ComboLookDivers2);
        const double taille = vbVal(look.TexteTaillePolice2);
        if (taille > 0)
            f.setPointSizeF(taille);
        f.setBold(false);
        t.setFont(f);
    });
    for (size_t i = 0; i < images.size(); ++i)
        t.addImage(QString::number(i + 1), images[i]);
}

// Adds a root node; a key already in the tree leaves it out, reported once per fill.
void ajouter(vl::ui::TreeView& t, const QString& cle, const QString& texte, const Identity& id, bool& signale)
{
    try {
        t.Add(QString(), vl::ui::tvwLast, cle, texte, QStringLiteral("2")).setTag(QStringLiteral("-:"));
    } catch (const vl::VbError& e) {
        if (e.number() == vl::ui::err::KeyNotUnique) {
            if (!signale)
                guard(id, [&] { throw; });
            signale = true;
            return;
        }
        if (e.number() == vl::vberr::ObjectVariableNotSet)
            return;
        guard(id, [&] { throw; });
    }
}

int16_t stationCourante()
{
    return static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1);
}

// The tree of a category code's nature; -1 for pre-listening categories.
int arbreDeLaCategorie(const QString& code)
{
    static const char* const kNatures[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};
    const QString prefixe = code.left(3);
    if (prefixe == QLatin1String("PRE"))
        return -1;
    for (int i = 0; i < 8; ++i)
        if (prefixe == QLatin1String(kNatures[i]))
            return i + 1;
    return 0;
}

// Shows a step of the start-up on the wait window and in the trace.
void annoncer(const QString& etape)
{
    if (!PbBInitEnCours)
        return;
    const QString texte = QStringLiteral("Library: Init: TV: Catégories: ") + etape;
    tolerate(kMusique("InitGeneralTVCategories"), [&] { FrmMsg::instance().LabelMsgInit().setCaption(texte); });
    vl::clock::doEvents();
    TraceLog(-1, -1, -1, QStringLiteral("----- ") + texte + QStringLiteral(" -----"));
}

// The walk of the records of one kind of file 21 of a station, by label.
template <class F> void parcourirGenre(int16_t base, int16_t station, const QString& genre, F&& visite)
{
    KeyRangeWalk parcours(base, station, kFichierCodes, 1, kMusique("InitGeneralTV").text());
    parcours.setPrefixe(genre, 15);
    parcours.parcourir([&](const QString&) {
        const RecordCode& r = Current<kFichierCodes>();
        if (r.kind() == genre)
            visite(r);
        return true;
    });
}

} // namespace

void InitGeneralTVCategories()
{
    if (PbBQuitter)
        return;
    const Identity id = kMusique("InitGeneralTVCategories");
    const QString ident = id.text();
    const int16_t base = PbINoBase;
    int16_t station = 1;
    guard(id, [&] { station = stationCourante(); });
    annoncer(QStringLiteral("A"));
    auto& arbres = vl::mainwindow::ControlesPages::instance().TreeViewCategories;
    const std::vector<QIcon> images = guard(id, [] { return icones(); });
    for (int i = 0; i <= 8; ++i)
        guard(id, [&] { preparer(arbres(i), images); });
    annoncer(QStringLiteral("B"));
    guard(id, [&] {
        QString timing;
        const int nb = PbTBase[static_cast<size_t>(base)].NbStation;
        for (int16_t s = 1; s <= nb; ++s)
            parcourirGenre(base, s, QStringLiteral("CATEG"), [&](const RecordCode& r) {
                const QString code = QString(r.code()) + u',';
                if (QString(r.dataBlock()).mid(939, 1) == QLatin1String("O") && !timing.contains(code))
                    timing += code;
            });
        PbSCategoriesTimingVersion = timing;
    });
    annoncer(QStringLiteral("C"));
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    guard(id, [&] {
        triee.Clear();
        auto& comportement = vl::settings::FrmSetup::instance().CheckComportement;
        const bool actives = comportement && (*comportement)(3).Value() == 1;
        parcourirGenre(base, station, QStringLiteral("CATEG"), [&](const RecordCode& r) {
            if (!actives || EstCeQueLaCategorieEstActive())
                triee.AddItem(QString(r.label()) + QString(r.code()));
        });
    });
    annoncer(QStringLiteral("D"));
    bool signale = false;
    for (int i = 0; i < triee.ListCount(); ++i)
        guard(id, [&] {
            const QString item = triee.List(i);
            const QString libelle = item.left(30).trimmed();
            const QString code = item.mid(30, 5);
            QString cle = QStringLiteral("CAT_2") + code;
            if (AppelBase(base, station, kFichierCodes, 5, 0, cle, ident) == 0 &&
                !EstCeQueLaStationDeLaCategorieEstActive(station, ident))
                return;
            const int arbre = arbreDeLaCategorie(code);
            if (arbre < 0)
                return;
            ajouter(arbres(arbre), QStringLiteral("SonCatCId:") + code, libelle, id, signale);
        });
    guard(id, [&] { triee.Clear(); });
    annoncer(QStringLiteral("E"));
}

void InitGeneralTVBanques()
{
    if (PbBQuitter)
        return;
    const Identity id = kMusique("InitGeneralTVBanques");
    const int16_t base = PbINoBase;
    int16_t station = 1;
    guard(id, [&] { station = stationCourante(); });
    auto& arbre = vl::mainwindow::ControlesPages::instance().TreeViewCategories(9);
    guard(id, [&] { preparer(arbre, icones()); });
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    guard(id, [&] {
        triee.Clear();
        parcourirGenre(base, station, QStringLiteral("BANKS"),
                       [&](const RecordCode& r) { triee.AddItem(QString(r.label()) + QString(r.code())); });
    });
    bool signale = false;
    for (int i = 0; i < triee.ListCount(); ++i)
        guard(id, [&] {
            const QString item = triee.List(i);
            ajouter(arbre, QStringLiteral("SonBnkBANKS") + item.mid(30, 5), item.left(30).trimmed(), id, signale);
        });
    guard(id, [&] { triee.Clear(); });
}

} // namespace vl::music
