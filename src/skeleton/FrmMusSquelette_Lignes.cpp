// A skeleton line between the sheet's buffer and its grid row, the row's icon and its
// colours. The row is the line's working copy from loading to saving: its hidden columns
// carry every field that the visible ones do not show.
#include "skeleton/FrmMusSquelette.h"

#include "core/forms/Frm_MainBis.h"
#include "skeleton/FrmMusSquelette_Outils.h"

namespace vl::skeleton {

using namespace outils;
using vl::spread::CellType;
using vl::spread::Color;

namespace {

constexpr Color kFondIcone = 228 | (236 << 8) | (247u << 16);

QString ouiNon(bool v)
{
    return v ? QStringLiteral("O") : QStringLiteral("N");
}

QString coche(const Fixe1& drapeau)
{
    return drapeau == "O" ? QStringLiteral("1") : QStringLiteral("0");
}

// The hidden columns 20 to 69 of a line, in their text forms: how each is written and
// how it is read back.
struct Colonne {
    int col;
    QString (*ecrire)(const TypeTamponLigne&);
    void (*lire)(TypeTamponLigne&, const QString&);
};

#define VL_TEXTE(c, champ)                                                                                   \
    Colonne                                                                                                  \
    {                                                                                                        \
        c, [](const TypeTamponLigne& t) { return QString(t.champ); },                                        \
            [](TypeTamponLigne& t, const QString& s) { t.champ = s; }                                        \
    }
#define VL_ENTIER16(c, champ)                                                                                \
    Colonne                                                                                                  \
    {                                                                                                        \
        c, [](const TypeTamponLigne& t) { return QString::number(t.champ); },                                \
            [](TypeTamponLigne& t, const QString& s) { t.champ = entier16(s); }                              \
    }
#define VL_ENTIER32(c, champ)                                                                                \
    Colonne                                                                                                  \
    {                                                                                                        \
        c, [](const TypeTamponLigne& t) { return QString::number(t.champ); },                                \
            [](TypeTamponLigne& t, const QString& s) { t.champ = entier32(s); }                              \
    }

const Colonne kColonnes[] = {
    VL_TEXTE(20, TypeLigne),
    VL_TEXTE(21, SousType),
    VL_TEXTE(22, Code1),
    VL_TEXTE(23, Code2),
    VL_TEXTE(24, Code3),
    VL_ENTIER16(25, NoPeripherique),
    VL_ENTIER16(26, NoParametre),
    VL_TEXTE(27, TimingTexte),
    VL_TEXTE(28, Mode),
    VL_TEXTE(29, SujetAutorise),
    VL_TEXTE(30, SonoritesAutorisees),
    VL_TEXTE(31, VoixAutorisees),
    VL_TEXTE(32, Liste1Autorisees),
    VL_TEXTE(33, Liste2Autorisees),
    VL_TEXTE(34, Liste3Autorisees),
    VL_TEXTE(35, CouleursAutorisees),
    VL_TEXTE(36, CouleursInterdites),
    VL_TEXTE(37, PuissancesAutorisees),
    VL_TEXTE(38, PuissancesInterdites),
    VL_TEXTE(39, StylesAutorises),
    VL_TEXTE(40, StylesInterdits),
    VL_TEXTE(41, TypesAutorises),
    VL_TEXTE(42, TypesInterdits),
    VL_TEXTE(43, TemposAutorises),
    VL_TEXTE(44, TemposInterdits),
    VL_TEXTE(45, BpmSouhaite),
    VL_TEXTE(46, CategorieComblage),
    VL_TEXTE(47, CategorieComblageLibelle),
    VL_TEXTE(48, Indicateur196),
    VL_TEXTE(49, OpenAir),
    VL_TEXTE(50, Live),
    VL_TEXTE(51, ArtistesAutorises[0]),
    VL_TEXTE(52, ArtistesAutorises[1]),
    VL_TEXTE(53, ArtistesAutorises[2]),
    VL_TEXTE(54, ArtistesAutorises[3]),
    VL_TEXTE(55, ArtistesAutorises[4]),
    VL_TEXTE(56, Indicateur239),
    VL_TEXTE(57, Indicateur240),
    VL_TEXTE(58, Recycling),
    VL_TEXTE(59, Indicateur242),
    VL_ENTIER16(60, SousCategorie),
    Colonne{61, [](const TypeTamponLigne& t) { return ouiNon(t.Bed); },
            [](TypeTamponLigne& t, const QString& s) { t.Bed = s == QLatin1String("O"); }},
    VL_TEXTE(62, BedMorceau),
    VL_TEXTE(63, BedTitre),
    VL_TEXTE(64, Indicateur244),
    VL_TEXTE(65, Indicateur245),
    VL_TEXTE(66, DureeSouhaitee),
    VL_ENTIER16(67, DureeSouhaiteeMin),
    VL_ENTIER16(68, DureeSouhaiteeMax),
    VL_ENTIER32(69, DureeMaxAttente),
};

// What the display routines and the timing pass put into the row, read back only.
const Colonne kColonnesLues[] = {
    VL_TEXTE(70, NatureDuree),
    VL_ENTIER32(71, DureeUtile),
    VL_ENTIER32(72, Duree),
    Colonne{73, nullptr, [](TypeTamponLigne& t, const QString& s) { t.Coeff = reel(s); }},
    VL_ENTIER32(74, Timing),
    VL_ENTIER32(75, FromTiming),
    VL_ENTIER32(76, CumulTiming),
    VL_ENTIER16(80, ModeComblage),
    VL_ENTIER16(81, MethodeComblage),
    VL_ENTIER16(82, ChoixCategorieComblage),
    VL_ENTIER16(83, EcartMaximumSecondes),
    VL_ENTIER16(84, EcartComplement),
    VL_TEXTE(90, ClasseLigne),
    VL_TEXTE(91, DureeEstimee),
    VL_TEXTE(92, IconeTiming),
    VL_TEXTE(93, TexteComblage),
};

#undef VL_TEXTE
#undef VL_ENTIER16
#undef VL_ENTIER32

bool dans(const QString& v, std::initializer_list<const char*> valeurs)
{
    for (const char* x : valeurs)
        if (v == QLatin1String(x))
            return true;
    return false;
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_00_02_02_Buffer2Grid(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_00_02_02_Buffer2Grid";
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    const TypeTamponLigne& t = TamponSheet(NoSheet);
    etape(proc, [&] {
        g.SetText(col::Duree, NoLig,
                  t.MarqueTiming ? QStringLiteral("[T] ") + t.DureeTexte.trimmed() : t.DureeTexte);
    });
    for (const Colonne& c : kColonnes)
        etape(proc, [&] { g.SetText(c.col, NoLig, c.ecrire(t)); });

    QString type;
    etape(proc, [&] { type = g.GetText(col::TypeLigne, NoLig); });
    const auto sansCases = [&](bool vider) {
        for (int c = col::OpenAir; c <= col::Bed; ++c)
            etape(proc, [&] {
                g.setCol(c);
                g.setRow(NoLig);
                g.setCellType(CellType::StaticText);
                if (vider)
                    g.SetText(c, NoLig, QString());
            });
    };
    if (dans(type, {"Pub", "PuF", "PuE", "Evt", "Flx", "Hor"})) {
        sansCases(false);
        return;
    }
    etape(proc, [&] {
        g.SetText(col::OpenAir, NoLig, coche(t.OpenAir));
        g.SetText(col::Live, NoLig, coche(t.Live));
        g.SetText(col::Recycling, NoLig, coche(t.Recycling));
        g.SetText(col::Bed, NoLig, t.Bed ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Free texts, voice tracks, notes and hooks choose no songs: no flags to show.
    QString code1;
    QString code2;
    etape(proc, [&] {
        code1 = g.GetText(col::Code1, NoLig);
        code2 = g.GetText(col::Code2, NoLig);
    });
    if (code1 == QLatin1String("CATEGTXT") ||
        (code1 == QLatin1String("CATEGINT") && dans(code2, {"CATEGPRE", "CATEGBKN", "CATEGHOO"})))
        sansCases(true);
}

void FrmMusSquelette::ChargerSqueletteLigne_00_02_03_Grid2Buffer(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_00_02_03_Grid2Buffer";
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    TypeTamponLigne& t = TamponSheet(NoSheet);
    t.NoLigne = NoLig;
    etape(proc, [&] { t.DureeTexte = g.GetText(col::Duree, NoLig); });
    etape(proc, [&] { t.Nature1 = g.GetText(col::Nature1, NoLig); });
    etape(proc, [&] { t.Nature2 = g.GetText(col::Nature2, NoLig); });
    etape(proc, [&] { t.LibelleLigne = g.GetText(col::Libelle, NoLig); });
    for (const Colonne& c : kColonnes)
        etape(proc, [&] { c.lire(t, g.GetText(c.col, NoLig)); });
    etape(proc, [&] {
        t.DureeMaxAttenteMin = int16_t(t.DureeMaxAttente / 60);
        t.DureeMaxAttenteSec = int16_t(t.DureeMaxAttente % 60);
    });
    for (const Colonne& c : kColonnesLues)
        etape(proc, [&] { c.lire(t, g.GetText(c.col, NoLig)); });
    etape(proc, [&] {
        g.setCol(col::Libelle);
        g.setRow(NoLig);
        t.TaillePolice = float(g.FontSize());
    });
    etape(proc, [&] {
        g.setCol(col::Pastille);
        g.setRow(NoLig);
        t.CouleurPastille = int32_t(g.BackColor());
    });
    // The minutes and seconds of the time the line carries.
    etape(proc, [&] {
        const QString& n = t.NatureDuree;
        int32_t valeur = 0;
        if (n == QLatin1String("U"))
            valeur = t.DureeUtile;
        else if (n == QLatin1String("D"))
            valeur = t.Duree;
        else if (n == QLatin1String("T"))
            valeur = t.Timing;
        else if (n == QLatin1String("F"))
            valeur = t.FromTiming;
        else if (n != QLatin1String("R"))
            return;
        t.DureeMin = int16_t(valeur / 60);
        t.DureeSec = int16_t(valeur % 60);
    });
}

void FrmMusSquelette::ChargerSqueletteLigne_00_AfficherIcone(int32_t NoLig, int16_t NoSheet, int16_t NoIcone)
{
    const char* const proc = "ChargerSqueletteLigne_00_AfficherIcone";
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] {
        g.setCol(col::Icone);
        if (NoIcone < 0) {
            g.setTypePictPicture(QPixmap());
            return;
        }
        PreparerImagesSquelette();
        g.setTypePictPicture(vl::mainwindow::Frm_MainBis::instance().ImageListIcones(0).Picture(NoIcone));
    });
}

void FrmMusSquelette::ChargerSqueletteLigne_00_ColorierLigne(int32_t NoLig, int16_t NoSheet)
{
    const char* const proc = "ChargerSqueletteLigne_00_ColorierLigne";
    const TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    if (pt->CouleurFond == 0 && pt->CouleurTexte == 0)
        return;
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] {
        g.setCol(col::Icone);
        g.setBackColor(kFondIcone);
    });
    etape(proc, [&] {
        g.setBlockMode(true);
        g.setCol(col::Timing);
        g.setCol2(col::Bed);
        g.setRow2(NoLig);
        g.setBackColor(Color(pt->CouleurFond));
        g.setForeColor(Color(pt->CouleurTexte));
        g.setBlockMode(false);
    });
    g.setBlockMode(false);
}

} // namespace vl::skeleton
