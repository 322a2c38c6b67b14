// The pick lists of the song sheet: the artists whose name begins with what the user
// typed, the categories of the station, and which categories a song may take.
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_MainBis.h"
#include "grids/Lib_PropertyGrid_Artiste.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique_Selection.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cadence.h"
#include "platform/text/Cp1252.h"

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierCodes = 21;

const Module kMusique{"Lib_Musique"};

const char* const kNatures[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

// A music song takes no category of another nature, "PRE" included.
bool categorieMusicale(const QString& natureCategorie)
{
    if (natureCategorie == QLatin1String("PRE"))
        return false;
    for (const char* n : kNatures)
        if (natureCategorie == QLatin1String(n))
            return false;
    return true;
}

} // namespace

void ChargerListeArtistes(int16_t NoBase, int16_t NoStation, const QString& Texte)
{
    const Identity id = kMusique("ChargerListeArtistes");
    const QString ident = id.text();
    guard(id, [&] {
        auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
        // The typed text in capitals per character of the code page; the padding as it is.
        const QString texte = vl::text::upper1252(Texte);
        QString zero(1, QChar(0));
        QString ff(1, QChar(0xFF));
        QString blanc = QStringLiteral(" ");
        KeyRangeWalk parcours(NoBase, NoStation, kFichierArtistes, 2, ident);
        parcours.setBornes(Calibre(texte, zero, 20), Calibre(texte, ff, 20));
        Cadence cadence;
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                RecordArtiste& a = Current<kFichierArtistes>();
                if (a.name().trimmed().isEmpty())
                    a.name() = QStringLiteral("Artiste: ") + a.code();
                triee.AddItem(Calibre(a.name().trimmed(), blanc, 30) + a.code());
                if (triee.ListCount() % 20 == 0 && cadence.due())
                    vl::clock::doEvents();
            });
            return true;
        });
    });
}

void ChargerListeCategories(int16_t NoBase, int16_t NoStation)
{
    const Identity id = kMusique("ChargerListeCategories");
    const QString ident = id.text();
    guard(id, [&] {
        auto& categories = vl::mainwindow::Frm_MainBis::instance().ListeCategories;
        categories.Clear();
        KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, 1, ident);
        parcours.setPrefixe(QStringLiteral("CATEG"), 15);
        parcours.parcourir([&](const QString&) {
            const RecordCode& r = Current<kFichierCodes>();
            if (r.kind() == QLatin1String("CATEG"))
                categories.AddItem(r.label() + r.code());
            return true;
        });
    });
}

bool SelectListeCategories(const QString& SongId, int16_t NoNature, const QString& NatureCategorie)
{
    const Identity id = kMusique("SelectListeCategories");
    return guard(
        id,
        [&] {
            const QString nature = SongId.left(3);
            if (nature >= QLatin1String("000") && nature <= QLatin1String("999"))
                return categorieMusicale(NatureCategorie);
            for (const char* n : kNatures)
                if (nature == QLatin1String(n))
                    return NatureCategorie == nature;
            if (NoNature == 0)
                return categorieMusicale(NatureCategorie);
            if (NoNature >= 1 && NoNature <= 8)
                return NatureCategorie == QLatin1String(kNatures[NoNature - 1]);
            return true;
        },
        true);
}

namespace {
// The song sheet loads and filters its category lists through these.
const bool kServicesMorceau = [] {
    vl::grids::ServicesMorceau& s = vl::grids::servicesMorceau();
    s.ChargerListeCategories = &ChargerListeCategories;
    s.SelectListeCategories = &SelectListeCategories;
    s.LibMorceau = [](int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t AvecVersion) {
        return LibMorceau(NoBase, NoStation, SongId, AvecVersion);
    };
    s.ChargerFrmPicture = [](const QString& Chemin, int16_t TypeImage) {
        int16_t non = 0;
        int16_t morceau = 0;
        int16_t artiste = 0;
        int16_t dab = 0;
        ChargerFrmPicture(Chemin, TypeImage,
                          QStringLiteral("Lib_PropertyGrid:InitGeneralPropertyGridMusique_01_Morceau"), non,
                          morceau, artiste, dab);
    };
    vl::grids::ServicesArtiste& a = vl::grids::servicesArtiste();
    a.FenetreMSOuverte = [] { return PbBFrmMSOuverte; };
    return true;
}();
} // namespace

} // namespace vl::music
