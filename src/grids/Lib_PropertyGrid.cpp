#include "grids/Lib_PropertyGrid.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid_Artiste.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "grids/Lib_PropertyGrid_Publicite.h"
#include "grids/ReglagesTableur.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/text/Cp1252.h"

#include <QFont>
#include <map>
#include <optional>
#include <utility>

namespace vl::grids {

namespace {

using vl::core::guard;
using vl::mainwindow::ControlesPages;
using vl::propertygrid::PropertyGrid;
using vl::propertygrid::PropertyItem;

constexpr vl::core::Module kLib{"Lib_PropertyGrid"};
constexpr int16_t kFichierPodcastEmission = 43;

// Music tabs with a sheet of their own, and those with a detail sheet under it.
bool aUneFeuille(int16_t t)
{
    return (t >= 0 && t <= 3) || (t >= 5 && t <= 25) || t == 29;
}

bool aUneFeuilleDetail(int16_t t)
{
    return (t >= 6 && t <= 11) || t == 21 || t == 23 || t == 25;
}

// The builders registered, by tab; code, not values of a run: a reset keeps them.
struct Constructeurs {
    std::map<int16_t, SheetBuilder> musique;
    std::map<int16_t, SheetBuilder> publicite;
    SheetBuilder message;
};

Constructeurs& constructeurs()
{
    static Constructeurs c = [] {
        Constructeurs d;
        d.musique[0] = &InitGeneralPropertyGridMusique_01_Morceau;
        d.musique[1] = &InitGeneralPropertyGridMusique_02_Artiste;
        for (int16_t t = 0; t <= 8; ++t)
            d.publicite[t] = constructeurPublicite(t);
        d.message = &InitGeneralPropertyGridPublicite_01_Campagne_Message;
        return d;
    }();
    return c;
}

SheetBuilder remplacer(SheetBuilder& place, SheetBuilder builder)
{
    return std::exchange(place, std::move(builder));
}

// A tab whose builder has not come: its sheet stays empty, with the common look.
void feuilleVide(PropertyGrid& grille)
{
    SheetRebuild frame(grille);
    frame.done();
}

int32_t couleur(vl::spread::Color c)
{
    return static_cast<int32_t>(c);
}

} // namespace

SheetBuilder setMusicSheetBuilder(int16_t NoTableur, SheetBuilder builder)
{
    return remplacer(constructeurs().musique[NoTableur], std::move(builder));
}

SheetBuilder setAdvertisingSheetBuilder(int16_t NoTableurPub, SheetBuilder builder)
{
    return remplacer(constructeurs().publicite[NoTableurPub], std::move(builder));
}

SheetBuilder setCampaignMessageSheetBuilder(SheetBuilder builder)
{
    return remplacer(constructeurs().message, std::move(builder));
}

// ---- SheetRebuild

SheetRebuild::SheetRebuild(PropertyGrid& grid) : grid_(grid)
{
    guard(kLib("SheetRebuild"), [&] {
        top_ = grid_.TopIndex();
        grid_.RemoveAllCategories();
    });
}

SheetRebuild::~SheetRebuild()
{
    done();
}

void SheetRebuild::done()
{
    if (done_)
        return;
    done_ = true;
    guard(kLib("SheetRebuild"), [&] { grid_.setTopIndex(top_); });
    ReadOnly2Grey(grid_);
}

// ---- Set-up

void InitPropertyGrid(int16_t Nature, int16_t Onglet)
{
    const auto id = kLib("InitPropertyGrid");
    ControlesPages& c = ControlesPages::instance();
    if (Nature == 0) {
        if (aUneFeuilleDetail(Onglet))
            guard(id, [&] { InitPropertyGridGeneral(c.PropertyGridMusDetail(Onglet)); });
        if (aUneFeuille(Onglet)) {
            guard(id, [&] { InitPropertyGridGeneral(c.PropertyGridMus(Onglet)); });
            guard(id, [&] { InitGeneralPropertyGridMusique(Onglet); });
        }
    } else if (Nature == 1) {
        if (Onglet == 0)
            guard(id, [&] { InitPropertyGridGeneral(c.PropertyGridPubDetail(0)); });
        if (Onglet < 0 || Onglet > 8)
            return;
        guard(id, [&] { InitPropertyGridGeneral(c.PropertyGridPub(Onglet)); });
        guard(id, [&] { InitGeneralPropertyGridPublicite(Onglet); });
    }
}

void InitPropertyGridGeneral(PropertyGrid& Grille)
{
    // Each step on its own: a colour the sheet refuses leaves the rest of the look.
    const auto id = kLib("InitPropertyGridGeneral");
    const ReglagesLook& look = reglagesLook();
    guard(id, [&] { Grille.setFont(QFont(QStringLiteral("Arial"), 10)); });
    guard(id, [&] { Grille.setCategoryForeColor(couleur(look.ColorPickerTexte16)); });
    guard(id, [&] { Grille.setLineColor(couleur(look.ColorPickerFond16)); });
    guard(id, [&] { Grille.setViewForeColor(couleur(look.ColorPickerTexte17)); });
    guard(id, [&] { Grille.setViewBackColor(couleur(look.ColorPickerFond17)); });
    guard(id, [&] { Grille.setHelpForeColor(couleur(look.ColorPickerTexte19)); });
    guard(id, [&] { Grille.setHelpBackColor(couleur(look.ColorPickerFond19)); });
    guard(id, [&] {
        switch (vl::core::PbICoeffLargeur) {
        case 0:
            Grille.setSplitterPos(0.45);
            break;
        case 1:
            Grille.setSplitterPos(0.35);
            break;
        case 2:
            Grille.setSplitterPos(0.25);
            break;
        default:
            break;
        }
    });
    guard(id, [&] {
        switch (look.CheckPropertyGrid0) {
        case 1:
            Grille.setHelpVisible(false);
            break;
        case 0:
            Grille.setHelpHeight(60);
            Grille.setHelpVisible(true);
            break;
        default:
            break;
        }
    });
}

// ---- Dispatchers

void InitGeneralPropertyGridMusique(int16_t NoTableur)
{
    const auto id = kLib("InitGeneralPropertyGridMusique");
    if (!aUneFeuille(NoTableur))
        return;
    ControlesPages& c = ControlesPages::instance();
    const auto it = constructeurs().musique.find(NoTableur);
    if (it != constructeurs().musique.end() && it->second) {
        guard(id, [&] { it->second(); });
        return;
    }
    guard(id, [&] { feuilleVide(c.PropertyGridMus(NoTableur)); });
    if (aUneFeuilleDetail(NoTableur))
        guard(id, [&] { feuilleVide(c.PropertyGridMusDetail(NoTableur)); });
}

void InitGeneralPropertyGridPublicite(int16_t NoTableurPub)
{
    const auto id = kLib("InitGeneralPropertyGridPublicite");
    if (NoTableurPub < 0 || NoTableurPub > 8)
        return;
    ControlesPages& c = ControlesPages::instance();
    guard(id, [&] {
        const auto it = constructeurs().publicite.find(NoTableurPub);
        if (it != constructeurs().publicite.end() && it->second)
            it->second();
        else
            feuilleVide(c.PropertyGridPub(NoTableurPub));
    });
    // The message sheet follows the campaign sheet, and only on the campaign tab.
    if (NoTableurPub == 0)
        guard(id, [&] {
            if (constructeurs().message)
                constructeurs().message();
            else
                feuilleVide(c.PropertyGridPubDetail(0));
        });
}

// ---- Greying

void ReadOnly2Grey(PropertyGrid& Grille)
{
    const auto id = kLib("ReadOnly2Grey");
    const ReglagesLook& look = reglagesLook();
    const int32_t texte = couleur(look.ColorPickerTexte18);
    const int32_t fond = couleur(look.ColorPickerFond18);
    auto peindre = [&](PropertyItem& item) {
        if (!item.ReadOnly())
            return;
        guard(id, [&] {
            item.setCaptionBackColor(fond);
            item.setValueBackColor(fond);
            item.setCaptionForeColor(texte);
            item.setValueForeColor(texte);
        });
    };
    // Three levels below each category, the categories themselves left as they are.
    for (int c = 0; c < Grille.CategoryCount(); ++c) {
        PropertyItem& categorie = Grille.Category(c);
        for (int i = 0; i < categorie.ChildCount(); ++i) {
            PropertyItem& item = categorie.Child(i);
            peindre(item);
            for (int j = 0; j < item.ChildCount(); ++j) {
                PropertyItem& enfant = item.Child(j);
                peindre(enfant);
                for (int k = 0; k < enfant.ChildCount(); ++k)
                    peindre(enfant.Child(k));
            }
        }
    }
}

// ---- Podcast shows

void PodcastLectureEmission(int16_t NoBase, int16_t NoStation, PropertyItem& Item)
{
    const auto id = kLib("PodcastLectureEmission");
    const QString moi = QStringLiteral("Lib_PropertyGrid:PodcastLectureEmission");
    using namespace vl::core;
    guard(id, [&] { Item.Choices().Add(QStringLiteral("Nouvelle émission"), 0); });
    guard(id, [&] {
        QString zero(1, QChar(u'\0'));
        const QString bas = Calibre(QString(), zero, 60);
        // The top of the label key: nothing stored sorts after it in the engine's order.
        const QByteArray haut(60, char(0xFF));
        auto appel = [&](int16_t operation) {
            PbIOP = operation;
            PbINoCle = 1;
            PbINoFichier = kFichierPodcastEmission;
            BTRieve(NoBase, PbIOP, PbSCle, PbINoCle, PbINoFichier, NoStation, moi);
        };
        PbSCle = bas;
        appel(9);
        // A failure that does not move the scan on would repeat for ever: the second one
        // at the same key ends it.
        std::optional<QString> cleEnErreur;
        while (PbIStatus != 9) {
            if (PbIStatus == 0) {
                if (vl::text::toCp1252(PbSCle.left(60)) > haut)
                    break;
                const RecordPodcastEmission& r = std::as_const(Current<kFichierPodcastEmission>());
                guard(id,
                      [&] { Item.Choices().Add(vbTrim(r.title()), int32_t(vbValLong(r.code().mid(3)))); });
            } else {
                ErreurBTrieve(NoBase, kFichierPodcastEmission, PbSCle, moi, false, false);
                if (cleEnErreur == PbSCle)
                    break;
                cleEnErreur = PbSCle;
            }
            appel(6);
        }
    });
}

} // namespace vl::grids
