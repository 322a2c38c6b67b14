// The sheets' line buffers: what a reset keeps and what it clears, and the other names the
// skeleton editor and the property sheets give the same fields.
#include "skeleton/SqueletteTestSupport.h"

#include <functional>

namespace vl::test {
namespace {

using vl::skeleton::TypeTamponLigne;

struct Champ {
    const char* nom;
    std::function<QString(const TypeTamponLigne&)> lire;
    const char* apresRaz; // nullptr: kept as it was
};

QString n(double v)
{
    return QString::number(v);
}

#define TXT(f) [](const TypeTamponLigne& t) { return QString(t.f); }
#define NUM(f) [](const TypeTamponLigne& t) { return n(double(t.f)); }

const Champ kChamps[] = {
    {"CodeHorloge", TXT(CodeHorloge), nullptr},
    {"NatureHorloge", NUM(NatureHorloge), nullptr},
    {"Modifie", NUM(Modifie), nullptr},
    {"NoLigne", NUM(NoLigne), "0"},
    {"TypeLigne", TXT(TypeLigne), ""},
    {"SousType", TXT(SousType), ""},
    {"Code1", TXT(Code1), ""},
    {"Code2", TXT(Code2), ""},
    {"Code3", TXT(Code3), ""},
    {"Mode", TXT(Mode), ""},
    {"NatureDuree", TXT(NatureDuree), nullptr},
    {"Duree", NUM(Duree), "0"},
    {"DureeMaxAttente", NUM(DureeMaxAttente), nullptr},
    {"DureeMaxAttenteMin", NUM(DureeMaxAttenteMin), nullptr},
    {"DureeMaxAttenteSec", NUM(DureeMaxAttenteSec), nullptr},
    {"Coeff", NUM(Coeff), nullptr},
    {"Timing", NUM(Timing), "0"},
    {"FromTiming", NUM(FromTiming), nullptr},
    {"CumulTiming", NUM(CumulTiming), nullptr},
    {"DureeUtile", NUM(DureeUtile), nullptr},
    {"DureeTexte", TXT(DureeTexte), ""},
    {"TimingTexte", TXT(TimingTexte), nullptr},
    {"ClasseLigne", TXT(ClasseLigne), ""},
    {"Nature1", TXT(Nature1), ""},
    {"Nature2", TXT(Nature2), ""},
    {"DureeEstimee", TXT(DureeEstimee), " "},
    {"LibelleLigne", TXT(LibelleLigne), ""},
    {"CouleurFond", NUM(CouleurFond), "0"},
    {"CouleurTexte", NUM(CouleurTexte), "0"},
    {"CouleurPastille", NUM(CouleurPastille), nullptr},
    {"TaillePolice", NUM(TaillePolice), "12.5"},
    {"IconeTiming", TXT(IconeTiming), "N"},
    {"CodeCategorie", TXT(CodeCategorie), "     "},
    {"CodeArtiste", TXT(CodeArtiste), "     "},
    {"CodeSujet", TXT(CodeSujet), "     "},
    {"CodeMorceau", TXT(CodeMorceau), "        "},
    {"SujetAutorise", TXT(SujetAutorise), "     "},
    {"SonoritesAutorisees", TXT(SonoritesAutorisees), "     "},
    {"VoixAutorisees", TXT(VoixAutorisees), "     "},
    {"Liste1Autorisees", TXT(Liste1Autorisees), "     "},
    {"Liste2Autorisees", TXT(Liste2Autorisees), "     "},
    {"Liste3Autorisees", TXT(Liste3Autorisees), "     "},
    {"CouleursAutorisees", TXT(CouleursAutorisees), "     "},
    {"CouleursInterdites", TXT(CouleursInterdites), "     "},
    {"PuissancesAutorisees", TXT(PuissancesAutorisees), "     "},
    {"PuissancesInterdites", TXT(PuissancesInterdites), "     "},
    {"StylesAutorises", TXT(StylesAutorises), "     "},
    {"StylesInterdits", TXT(StylesInterdits), "     "},
    {"TypesAutorises", TXT(TypesAutorises), "     "},
    {"TypesInterdits", TXT(TypesInterdits), "     "},
    {"TemposAutorises", TXT(TemposAutorises), "     "},
    {"TemposInterdits", TXT(TemposInterdits), "     "},
    {"ArtistesAutorises",
     [](const TypeTamponLigne& t) {
         QString s;
         for (const auto& a : t.ArtistesAutorises)
             s += a.str() + u'|';
         return s;
     },
     "     |     |     |     |     |"},
    {"DureeSouhaitee", TXT(DureeSouhaitee), "N"},
    {"DureeSouhaiteeMin", NUM(DureeSouhaiteeMin), "0"},
    {"DureeSouhaiteeMax", NUM(DureeSouhaiteeMax), "0"},
    {"BpmSouhaite", TXT(BpmSouhaite), "N  "},
    {"OpenAir", TXT(OpenAir), "N"},
    {"Live", TXT(Live), "N"},
    {"Recycling", TXT(Recycling), "N"},
    {"Indicateur240", TXT(Indicateur240), "N"},
    {"Indicateur242", TXT(Indicateur242), "N"},
    {"SousCategorie", NUM(SousCategorie), "0"},
    {"Bed", NUM(Bed), "0"},
    {"BedMorceau", TXT(BedMorceau), "        "},
    {"BedTitre", TXT(BedTitre), ""},
    {"Indicateur239", TXT(Indicateur239), "N"},
    {"Indicateur244", TXT(Indicateur244), "N"},
    {"Indicateur245", TXT(Indicateur245), "N"},
    {"MarqueTiming", NUM(MarqueTiming), "0"},
    {"DureeMin", NUM(DureeMin), "0"},
    {"DureeSec", NUM(DureeSec), "0"},
    {"NoPeripherique", NUM(NoPeripherique), "0"},
    {"NoParametre", NUM(NoParametre), "0"},
    {"ModeComblage", NUM(ModeComblage), "0"},
    {"MethodeComblage", NUM(MethodeComblage), "0"},
    {"ChoixCategorieComblage", NUM(ChoixCategorieComblage), "0"},
    {"LibelleComblage", TXT(LibelleComblage), ""},
    {"TexteComblage", TXT(TexteComblage), ""},
    {"CategorieComblage", TXT(CategorieComblage), "     "},
    {"CategorieComblageLibelle", TXT(CategorieComblageLibelle), ""},
    {"Indicateur196", TXT(Indicateur196), " "},
    {"EcartMaximumSecondes", NUM(EcartMaximumSecondes), "0"},
    {"EcartComplement", NUM(EcartComplement), "0"},
    {"TypeProprietes", NUM(TypeProprietes), nullptr},
    {"CodeEntete", TXT(CodeEntete), "        "},
    {"CodePied", TXT(CodePied), "        "},
};

#undef TXT
#undef NUM

// Every field away from both its start value and its reset value.
void remplir(TypeTamponLigne& t, int graine)
{
    const QString x = QStringLiteral("x%1xxxxxxxxx").arg(graine);
    for (QString* s : {&t.TypeLigne, &t.SousType, &t.Code1, &t.Code2, &t.Code3, &t.Mode, &t.NatureDuree,
                       &t.DureeTexte, &t.TimingTexte, &t.ClasseLigne, &t.Nature1, &t.Nature2, &t.LibelleLigne,
                       &t.BedTitre, &t.LibelleComblage, &t.TexteComblage, &t.CategorieComblageLibelle})
        *s = x;
    t.CodeHorloge = x;
    for (auto* f : {&t.DureeEstimee, &t.IconeTiming, &t.DureeSouhaitee, &t.OpenAir, &t.Live, &t.Recycling,
                    &t.Indicateur240, &t.Indicateur242, &t.Indicateur239, &t.Indicateur244, &t.Indicateur245,
                    &t.Indicateur196})
        *f = x;
    t.BpmSouhaite = x;
    for (auto* f :
         {&t.CodeCategorie,        &t.CodeArtiste,        &t.CodeSujet,          &t.SujetAutorise,
          &t.SonoritesAutorisees,  &t.VoixAutorisees,     &t.Liste1Autorisees,   &t.Liste2Autorisees,
          &t.Liste3Autorisees,     &t.CouleursAutorisees, &t.CouleursInterdites, &t.PuissancesAutorisees,
          &t.PuissancesInterdites, &t.StylesAutorises,    &t.StylesInterdits,    &t.TypesAutorises,
          &t.TypesInterdits,       &t.TemposAutorises,    &t.TemposInterdits,    &t.CategorieComblage})
        *f = x;
    for (auto& a : t.ArtistesAutorises)
        a = x;
    for (auto* f : {&t.CodeMorceau, &t.BedMorceau, &t.CodeEntete, &t.CodePied})
        *f = x;
    for (int16_t* v : {&t.NatureHorloge, &t.DureeMaxAttenteMin, &t.DureeMaxAttenteSec, &t.DureeSouhaiteeMin,
                       &t.DureeSouhaiteeMax, &t.SousCategorie, &t.DureeMin, &t.DureeSec, &t.NoPeripherique,
                       &t.NoParametre, &t.ModeComblage, &t.MethodeComblage, &t.ChoixCategorieComblage,
                       &t.EcartMaximumSecondes, &t.EcartComplement, &t.TypeProprietes})
        *v = int16_t(graine + 3);
    for (int32_t* v : {&t.NoLigne, &t.Duree, &t.DureeMaxAttente, &t.Timing, &t.FromTiming, &t.CumulTiming,
                       &t.DureeUtile, &t.CouleurFond, &t.CouleurTexte, &t.CouleurPastille})
        *v = graine + 7;
    t.Coeff = 0.25f + float(graine);
    t.TaillePolice = 3.5f + float(graine);
    t.Modifie = t.Bed = t.MarqueTiming = true;
}

QStringList valeurs(const TypeTamponLigne& t)
{
    QStringList v;
    for (const Champ& c : kChamps)
        v << c.lire(t);
    return v;
}

using Tampon = SqueletteTest;

// The line fields take their reset values; the sheet's own fields and the values that
// whoever fills the line always writes first stay; other sheets are left alone.
TEST_F(Tampon, ResetClearsTheLineAndKeepsTheSheet)
{
    vl::grids::reglagesLook().TexteTaillePolice3 = QStringLiteral("12.5 pt");
    for (int s = 1; s <= 3; ++s)
        remplir(tampon(s), s);
    const QStringList avant = valeurs(tampon(1));
    const QStringList autre = valeurs(tampon(2));

    fenetre().ChargerSqueletteLigne_00_00_RAZ_Buffer(1);

    const QStringList apres = valeurs(tampon(1));
    for (std::size_t i = 0; i < std::size(kChamps); ++i) {
        const Champ& c = kChamps[i];
        const QString attendu = c.apresRaz ? QString::fromUtf8(c.apresRaz) : avant[qsizetype(i)];
        EXPECT_EQ(apres[qsizetype(i)], attendu) << c.nom;
    }
    EXPECT_EQ(valeurs(tampon(2)), autre);
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();

    // A font size that is no number gives 0.
    vl::grids::reglagesLook().TexteTaillePolice3 = QStringLiteral("grand");
    fenetre().ChargerSqueletteLigne_00_00_RAZ_Buffer(3);
    EXPECT_EQ(tampon(3).TaillePolice, 0.0f);
}

// Sheets 0 and 31 do not exist: one report each, and no buffer changes.
TEST_F(Tampon, ResetOfASheetOutsideTheGridChangesNothing)
{
    for (int s = 1; s <= vl::skeleton::kNbSheetsSquelette; ++s)
        remplir(tampon(s), s);
    std::vector<QStringList> avant;
    for (int s = 1; s <= vl::skeleton::kNbSheetsSquelette; ++s)
        avant.push_back(valeurs(tampon(s)));
    for (int16_t s : {0, 31, -1}) {
        vl::core::reportedErrors().clear();
        fenetre().ChargerSqueletteLigne_00_00_RAZ_Buffer(s);
        ASSERT_EQ(erreurs().size(), 1) << s;
        EXPECT_TRUE(erreurs().first().contains(
            QStringLiteral("FrmMusSquelette:ChargerSqueletteLigne_00_00_RAZ_Buffer")))
            << erreurs().first().toStdString();
        EXPECT_EQ(vl::core::PbLErrNumber, 9);
    }
    for (int s = 1; s <= vl::skeleton::kNbSheetsSquelette; ++s)
        EXPECT_EQ(valeurs(tampon(s)), avant[std::size_t(s - 1)]) << s;
}

// The other names of the buffer and of its fields reach the same storage: one array of
// 30 buffers, and a field written under one name reads back under the other.
TEST_F(Tampon, OtherNamesReachTheSameFields)
{
    EXPECT_EQ(&vl::skeleton::BufferSquelette, &vl::skeleton::TamponLigne);
    EXPECT_EQ(&vl::skeleton::BufferLigneSquelette, &vl::skeleton::TamponLigne);
    EXPECT_EQ(&tampon(4), &vl::skeleton::TamponLigne[3]);

    TypeTamponLigne& t = tampon(4);
    const std::pair<const void*, const void*> paires[] = {
        {&t.SqueletteId(), &t.CodeHorloge},
        {&t.SousTypeLigne(), &t.SousType},
        {&t.TypeCode(), &t.Code1},
        {&t.CodeLigne(), &t.Code2},
        {&t.IdSon(), &t.Code3},
        {&t.CodeSon(), &t.Code3},
        {&t.ModeLigne(), &t.Mode},
        {&t.TypeTemps(), &t.NatureDuree},
        {&t.DureeOuTiming(), &t.NatureDuree},
        {&t.Anomalie(), &t.DureeEstimee},
        {&t.Coefficient(), &t.Coeff},
        {&t.NatureLigne(), &t.Nature1},
        {&t.NatureDetail(), &t.Nature2},
        {&t.CouleurColonne6(), &t.CouleurPastille},
        {&t.Liste2Autorisee(), &t.Liste2Autorisees},
        {&t.CodesLibre3(), &t.Liste3Autorisees},
        {&t.CodesSonorite(), &t.SonoritesAutorisees},
        {&t.TempoInterdit(), &t.TemposInterdits},
        {&t.CodesArtistes(), &t.ArtistesAutorises},
        {&t.DureeMinimum(), &t.DureeSouhaiteeMin},
        {&t.DureeMaximum(), &t.DureeSouhaiteeMax},
        {&t.BPMSouhaite(), &t.BpmSouhaite},
        {&t.SelRecycling(), &t.Recycling},
        {&t.Drapeau26(), &t.Indicateur196},
        {&t.Drapeau33(), &t.Indicateur239},
        {&t.Drapeau34(), &t.Indicateur240},
        {&t.Drapeau36(), &t.Indicateur242},
        {&t.Drapeau38(), &t.Indicateur244},
        {&t.Drapeau39(), &t.Indicateur245},
        {&t.SousCategories(), &t.SousCategorie},
        {&t.MasqueSousCategories(), &t.SousCategorie},
        {&t.BedActif(), &t.Bed},
        {&t.BedSongId(), &t.BedMorceau},
        {&t.DureeTheoriqueActive(), &t.MarqueTiming},
        {&t.Minutes(), &t.DureeMin},
        {&t.ValeurSecondes(), &t.DureeSec},
        {&t.DureeMaxAttenteMinutes(), &t.DureeMaxAttenteMin},
        {&t.AttenteMaxSecondes(), &t.DureeMaxAttenteSec},
        {&t.EcartMaximum(), &t.NoParametre},
        {&t.NoEcart(), &t.NoParametre},
        {&t.IndexComblage(), &t.MethodeComblage},
        {&t.NoMethode(), &t.MethodeComblage},
        {&t.OptionCategorieComblage(), &t.ChoixCategorieComblage},
        {&t.EcartComblage(), &t.EcartMaximumSecondes},
        {&t.ValeurComblage2(), &t.EcartComplement},
        {&t.LibelleMethodeComblage(), &t.LibelleComblage},
        {&t.LibelleCategorieComblage(), &t.CategorieComblageLibelle},
        {&t.RepereTiming(), &t.TexteComblage},
        {&t.NoPGLigne(), &t.TypeProprietes},
        {&t.TypeFeuille(), &t.TypeProprietes},
        {&t.EnteteId(), &t.CodeEntete},
        {&t.PiedId(), &t.CodePied},
    };
    for (std::size_t i = 0; i < std::size(paires); ++i)
        EXPECT_EQ(paires[i].first, paires[i].second) << "pair " << i;

    // Written under one name, read under the other; fixed widths hold under either.
    t.SousCategories() = 0x0105;
    t.BPMSouhaite() = QStringLiteral("1");
    EXPECT_EQ(t.SousCategorie, 0x0105);
    EXPECT_EQ(t.BpmSouhaite.str(), QStringLiteral("1  "));
}

} // namespace
} // namespace vl::test
