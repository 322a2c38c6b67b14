// The sheet's line buffer: its reset, and its conversions to and from the record of
// file 30. Both conversions work on the one current record of file 30 and never call the
// database themselves, but for the two labels looked up on reading.
#include "skeleton/FrmMusSquelette.h"

#include "core/Globals.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Trace.h"
#include "grids/ReglagesTableur.h"
#include "music/Lib_Library.h"
#include "platform/error/VbError.h"
#include "skeleton/FrmMusSquelette_Outils.h"

namespace vl::skeleton {

using namespace outils;
using vl::core::RecordSquelette;

namespace {

constexpr int kLongueurTexteLibre = 115;

bool dans(const QString& v, std::initializer_list<const char*> valeurs)
{
    for (const char* x : valeurs)
        if (v == QLatin1String(x))
            return true;
    return false;
}

// A device number or a parameter as the record's two characters hold it; a number that
// needs more is refused rather than cut.
QString deuxChiffres(int16_t valeur)
{
    const QString n = QString::number(valeur);
    if (n.size() > 2)
        vl::raiseVbError(vl::vberr::Overflow,
                         QStringLiteral("Overflow (%1 does not fit two characters)").arg(valeur));
    return n;
}

// The time held in minutes and seconds, as the record's time text.
QString texteMinutesSecondes(const TypeTamponLigne& t)
{
    const int32_t s = int32_t(t.DureeMin) * 60 + t.DureeSec;
    if (s > 32767 || s < -32768)
        vl::raiseVbError(vl::vberr::Overflow);
    return texteTemps(s);
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_00_00_RAZ_Buffer(int16_t NoSheet)
{
    etape("ChargerSqueletteLigne_00_00_RAZ_Buffer", [&] {
        TypeTamponLigne& t = TamponSheet(NoSheet);
        t.NoLigne = 0;
        for (QString* s : {&t.TypeLigne, &t.SousType, &t.Code1, &t.Code2, &t.Code3, &t.Mode, &t.DureeTexte})
            s->clear();
        t.Duree = 0;
        t.Timing = 0;
        t.ClasseLigne.clear();
        t.Nature1.clear();
        t.Nature2.clear();
        t.DureeEstimee = QString();
        t.LibelleLigne.clear();
        t.CouleurFond = 0;
        t.CouleurTexte = 0;
        t.TaillePolice = float(vl::core::vbVal(vl::grids::reglagesLook().TexteTaillePolice3));
        t.IconeTiming = "N";
        for (Fixe5* f : {&t.CodeCategorie, &t.CodeArtiste, &t.CodeSujet})
            *f = QString();
        t.CodeMorceau = QString();
        for (Fixe5* f :
             {&t.SujetAutorise, &t.SonoritesAutorisees, &t.VoixAutorisees, &t.Liste1Autorisees,
              &t.Liste2Autorisees, &t.Liste3Autorisees, &t.CouleursAutorisees, &t.CouleursInterdites,
              &t.PuissancesAutorisees, &t.PuissancesInterdites, &t.StylesAutorises, &t.StylesInterdits,
              &t.TypesAutorises, &t.TypesInterdits, &t.TemposAutorises, &t.TemposInterdits})
            *f = QString();
        t.BpmSouhaite = "N";
        t.OpenAir = "N";
        t.Live = "N";
        for (Fixe5& a : t.ArtistesAutorises)
            a = QString();
        for (Fixe1* f : {&t.Indicateur240, &t.Recycling, &t.Indicateur242, &t.DureeSouhaitee})
            *f = "N";
        t.DureeSouhaiteeMin = 0;
        t.DureeSouhaiteeMax = 0;
        t.SousCategorie = 0;
        t.Bed = false;
        t.BedMorceau = QString();
        t.BedTitre.clear();
        for (Fixe1* f : {&t.Indicateur239, &t.Indicateur244, &t.Indicateur245})
            *f = "N";
        t.MarqueTiming = false;
        for (int16_t* n : {&t.DureeMin, &t.DureeSec, &t.NoPeripherique, &t.NoParametre, &t.ModeComblage,
                           &t.MethodeComblage, &t.ChoixCategorieComblage})
            *n = 0;
        t.LibelleComblage.clear();
        t.TexteComblage.clear();
        t.CategorieComblage = QString();
        t.CategorieComblageLibelle.clear();
        t.Indicateur196 = QString();
        t.EcartMaximumSecondes = 0;
        t.EcartComplement = 0;
        t.CodeEntete = QString();
        t.CodePied = QString();
    });
}

void FrmMusSquelette::ChargerSqueletteLigne_00_02_01_Record2Buffer(int16_t NoBase, int16_t NoStation,
                                                                   int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_00_02_01_Record2Buffer";
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    RecordSquelette& r = vl::core::Current<30>();

    // The duration as a time: older records hold ":" in place of "."; the times of the hour
    // stop at 59 minutes 59 seconds.
    QString travail;
    etape(proc, [&] {
        travail = r.DureeTexte().str().replace(u':', u'.').trimmed();
        if (dans(r.SousTypeLigne().trimmed(), {"Clo", "Opt", "TMa"}) && vl::core::vbVal(travail) > 59.59)
            travail = QStringLiteral(" 59.59");
    });
    etape(proc, [&] { t.NoLigne = NoLig; });
    etape(proc, [&] {
        t.TypeLigne = r.TypeLigne().trimmed();
        t.SousType = r.SousTypeLigne().trimmed();
        t.Code1 = r.TypeCode().trimmed();
        t.Code2 = r.CodeLigne().trimmed();
        t.Code3 = r.IdSon().trimmed();
        t.Mode = r.ModeLigne().trimmed();
    });
    etape(proc, [&] { t.DureeTexte = r.DureeTexte().str(); });
    etape(proc, [&] { t.Duree = ChargerSqueletteLigne_00_Chaine2DureeEnSeconde(travail); });
    etape(proc, [&] {
        t.Timing = 0;
        if (t.TypeLigne == QLatin1String("Flx") && t.Mode == QLatin1String("2")) {
            t.Timing = t.Duree;
            t.Duree = 0;
        }
    });
    etape(proc, [&] { t.TimingTexte = r.TimingTexte().trimmed(); });
    etape(proc, [&] {
        if (estTexteLibre(r.TypeCode())) {
            t.LibelleLigne = (r.LibelleLigne().str() + r.SujetAutorise().str() +
                              r.SonoritesAutorisees().str() + r.VoixAutorisees().str() + r.Couleurs().str() +
                              r.Puissances().str() + r.Styles().str() + r.Types().str() + r.Tempos().str())
                                 .trimmed();
            for (Fixe5* f : {&t.SujetAutorise, &t.SonoritesAutorisees, &t.VoixAutorisees,
                             &t.CouleursAutorisees, &t.CouleursInterdites, &t.PuissancesAutorisees,
                             &t.PuissancesInterdites, &t.StylesAutorises, &t.StylesInterdits,
                             &t.TypesAutorises, &t.TypesInterdits, &t.TemposAutorises, &t.TemposInterdits})
                *f = QString();
        } else {
            t.LibelleLigne = r.LibelleLigne().trimmed();
            t.SujetAutorise = r.SujetAutorise().str();
            t.SonoritesAutorisees = r.SonoritesAutorisees().str();
            t.VoixAutorisees = r.VoixAutorisees().str();
            const std::pair<QString, std::pair<Fixe5*, Fixe5*>> paires[] = {
                {r.Couleurs().str(), {&t.CouleursAutorisees, &t.CouleursInterdites}},
                {r.Puissances().str(), {&t.PuissancesAutorisees, &t.PuissancesInterdites}},
                {r.Styles().str(), {&t.StylesAutorises, &t.StylesInterdits}},
                {r.Types().str(), {&t.TypesAutorises, &t.TypesInterdits}},
                {r.Tempos().str(), {&t.TemposAutorises, &t.TemposInterdits}}};
            for (const auto& [dix, champs] : paires) {
                *champs.first = dix.left(5);
                *champs.second = dix.mid(5, 5);
            }
        }
    });
    etape(proc, [&] { t.NoPeripherique = entier16(r.NoPeripherique()); });
    etape(proc, [&] { t.NoParametre = entier16(r.EcartMaximum()); });
    etape(proc, [&] { t.ClasseLigne.clear(); });
    etape(proc, [&] {
        t.Liste1Autorisees = r.Liste1Autorisee().trimmed();
        t.Liste2Autorisees = r.Liste2Autorisee().trimmed();
        t.Liste3Autorisees = r.Liste3Autorisee().trimmed();
    });
    etape(proc, [&] {
        t.CategorieComblage = r.CategorieComblage().trimmed();
        t.CategorieComblageLibelle.clear();
        if (!t.CategorieComblage.trimmed().isEmpty())
            t.CategorieComblageLibelle = vl::music::LibCategorie(NoBase, NoStation, t.CategorieComblage);
    });
    etape(proc, [&] {
        t.Indicateur196 = r.Drapeau26().trimmed();
        t.BpmSouhaite = r.BPMSouhaite().trimmed();
        t.OpenAir = r.OpenAir().trimmed();
        t.Live = r.Live().trimmed();
        for (int i = 0; i < 5; ++i)
            t.ArtistesAutorises[std::size_t(i)] = r.ArtistesAutorises()[i].trimmed();
        t.Indicateur239 = r.Drapeau33().trimmed();
        t.Indicateur240 = r.Drapeau34().trimmed();
        t.Recycling = r.Recycling().trimmed();
        t.Indicateur242 = r.Drapeau36().trimmed();
    });
    etape(proc, [&] { t.SousCategorie = r.SousCategories(); });
    etape(proc, [&] {
        t.Bed = r.Bed() == QStringLiteral("O");
        if (t.Bed) {
            t.BedMorceau = r.Couleurs().str().left(8);
            int16_t avecVersion = 0;
            t.BedTitre = vl::music::LibMorceau(NoBase, NoStation, t.BedMorceau, avecVersion);
            t.CouleursAutorisees = QString();
            t.CouleursInterdites = QString();
        } else {
            t.BedMorceau = QString();
            t.BedTitre.clear();
        }
    });
    etape(proc, [&] {
        t.Indicateur244 = r.Drapeau38().trimmed();
        t.Indicateur245 = r.Drapeau39().trimmed();
        t.DureeSouhaitee = r.DureeSouhaitee().trimmed();
        t.DureeSouhaiteeMin = r.DureeMinimum();
        t.DureeSouhaiteeMax = r.DureeMaximum();
    });
    // What the display routines of the line's kind fill in.
    etape(proc, [&] {
        t.Nature1.clear();
        t.Nature2.clear();
        t.DureeEstimee = QString();
        for (Fixe5* f : {&t.CodeCategorie, &t.CodeArtiste, &t.CodeSujet})
            *f = QString();
        t.CodeMorceau = QString();
        t.DureeMin = 0;
        t.DureeSec = 0;
        t.TexteComblage.clear();
        t.EcartMaximumSecondes = 0;
        t.EcartComplement = 0;
    });
    etape(proc, [&] {
        if (t.TypeLigne == QLatin1String("Evt") && t.SousType == QLatin1String("Rec") &&
            t.Code1 == QLatin1String("Dif") && t.Mode == QLatin1String("3")) {
            t.DureeMaxAttente = r.DureeMaximum();
            t.DureeMaxAttenteMin = int16_t(t.DureeMaxAttente / 60);
            t.DureeMaxAttenteSec = int16_t(t.DureeMaxAttente % 60);
        }
    });
}

void FrmMusSquelette::ChargerSqueletteLigne_00_02_04_Buffer2Record(int16_t NoSheet, int32_t NoLig)
{
    (void)NoLig;
    const char* const proc = "ChargerSqueletteLigne_00_02_04_Buffer2Record";
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    const TypeTamponLigne& t = *pt;
    RecordSquelette& r = vl::core::Current<30>();

    // Nothing reads these positions: a new record holds blanks there, never what the
    // shared record held before.
    etape(proc, [&] { r.Reserve() = QString(); });
    etape(proc, [&] {
        r.TypeLigne() = t.TypeLigne;
        r.SousTypeLigne() = t.SousType;
        r.TypeCode() = t.Code1;
        r.CodeLigne() = t.Code2;
        r.IdSon() = t.Code3;
        r.ModeLigne() = t.Mode;
    });
    etape(proc, [&] { r.DureeTexte() = texteTempsEnregistre(t.DureeTexte); });
    etape(proc, [&] { r.TimingTexte() = texteTempsEnregistre(t.TimingTexte); });
    etape(proc, [&] {
        if (t.NatureDuree == QLatin1String("F")) {
            const QString depuis = texteTemps(t.FromTiming);
            r.DureeTexte() = depuis;
            r.TimingTexte() = depuis;
        }
    });
    etape(proc, [&] {
        r.NoPeripherique() = QString();
        r.EcartMaximum() = QString();
    });

    // By line type and sub-type: the times of the hour, the device and the parameter.
    if (t.TypeLigne == QLatin1String("Evt")) {
        const QString& st = t.SousType;
        if (st == QLatin1String("Clo")) {
            etape(proc, [&] { r.DureeTexte() = texteMinutesSecondes(t); });
        } else if (st == QLatin1String("Rec")) {
            etape(proc, [&] { r.NoPeripherique() = deuxChiffres(t.NoPeripherique); });
            const bool heure = (t.Code1 == QLatin1String("Att") && t.Mode == QLatin1String("2")) ||
                               (t.Code1 == QLatin1String("Dif") && dans(t.Mode, {"2", "3"})) ||
                               (t.Code1 == QLatin1String("Tim") && t.Mode == QLatin1String("2"));
            if (heure)
                etape(proc, [&] { r.DureeTexte() = texteMinutesSecondes(t); });
        } else if (st == QLatin1String("Sen")) {
            etape(proc, [&] { r.NoPeripherique() = deuxChiffres(t.NoPeripherique); });
        } else if (dans(st, {"Opt", "TMa"})) {
            etape(proc, [&] { r.DureeTexte() = texteMinutesSecondes(t); });
            etape(proc, [&] { r.TimingTexte() = texteMinutesSecondes(t); });
            etape(proc, [&] { r.EcartMaximum() = deuxChiffres(t.NoParametre); });
        }
    }

    // The label, and the code lists, whose places a free text takes.
    etape(proc, [&] {
        if (estTexteLibre(t.Code1)) {
            if (t.LibelleLigne.size() > kLongueurTexteLibre)
                vl::core::TraceLog(vl::core::PbINoBase, -1, -1,
                                   QStringLiteral("FrmMusSquelette: texte libre de %1 caractères coupé à %2")
                                       .arg(t.LibelleLigne.size())
                                       .arg(kLongueurTexteLibre));
            QString blanc = QStringLiteral(" ");
            const QString texte = vl::core::Calibre(t.LibelleLigne, blanc, kLongueurTexteLibre);
            r.LibelleLigne() = texte.mid(0, 50);
            r.SujetAutorise() = texte.mid(50, 5);
            r.SonoritesAutorisees() = texte.mid(55, 5);
            r.VoixAutorisees() = texte.mid(60, 5);
            r.Couleurs() = texte.mid(65, 10);
            r.Puissances() = texte.mid(75, 10);
            r.Styles() = texte.mid(85, 10);
            r.Types() = texte.mid(95, 10);
            r.Tempos() = texte.mid(105, 10);
        } else {
            r.LibelleLigne() = t.LibelleLigne;
            r.SujetAutorise() = t.SujetAutorise;
            r.SonoritesAutorisees() = t.SonoritesAutorisees;
            r.VoixAutorisees() = t.VoixAutorisees;
            r.Couleurs() = t.CouleursAutorisees.str() + t.CouleursInterdites.str();
            r.Puissances() = t.PuissancesAutorisees.str() + t.PuissancesInterdites.str();
            r.Styles() = t.StylesAutorises.str() + t.StylesInterdits.str();
            r.Types() = t.TypesAutorises.str() + t.TypesInterdits.str();
            r.Tempos() = t.TemposAutorises.str() + t.TemposInterdits.str();
        }
    });
    etape(proc, [&] {
        r.BPMSouhaite() = t.BpmSouhaite;
        r.CategorieComblage() = t.CategorieComblage;
        r.Drapeau26() = t.Indicateur196;
        r.Liste1Autorisee() = t.Liste1Autorisees;
        r.Liste2Autorisee() = t.Liste2Autorisees;
        r.Liste3Autorisee() = t.Liste3Autorisees;
        r.OpenAir() = t.OpenAir;
        r.Live() = t.Live;
        for (int i = 0; i < 5; ++i)
            r.ArtistesAutorises()[i] = t.ArtistesAutorises[std::size_t(i)];
        r.Drapeau33() = t.Indicateur239;
        r.Drapeau34() = t.Indicateur240;
        r.Recycling() = t.Recycling;
        r.Drapeau36() = t.Indicateur242;
        r.SousCategories() = t.SousCategorie;
    });
    // The bed's song takes the first eight places of the colours.
    etape(proc, [&] {
        if (t.Bed) {
            r.Bed() = QStringLiteral("O");
            QString couleurs = r.Couleurs().str();
            couleurs.replace(0, 8, t.BedMorceau.str());
            r.Couleurs() = couleurs;
        } else {
            r.Bed() = QStringLiteral("N");
        }
    });
    etape(proc, [&] {
        r.Drapeau38() = t.Indicateur244;
        r.Drapeau39() = t.Indicateur245;
        r.DureeSouhaitee() = t.DureeSouhaitee;
        r.DureeMinimum() = t.DureeSouhaiteeMin;
        r.DureeMaximum() = t.DureeSouhaiteeMax;
    });
    if (r.TypeLigne() == QStringLiteral("Flx")) {
        etape(proc, [&] { r.EcartMaximum() = deuxChiffres(t.NoParametre); });
        etape(proc, [&] {
            if (t.NatureDuree == QLatin1String("T")) {
                r.ModeLigne() = QStringLiteral("2");
                r.DureeTexte() = texteTemps(t.Timing);
            } else {
                r.ModeLigne() = QStringLiteral("1");
                r.DureeTexte() = texteTemps(t.Duree);
            }
        });
    }
    // The maximum wait of a reception while playing from a time of the hour.
    etape(proc, [&] {
        if (t.TypeLigne == QLatin1String("Evt") && t.SousType == QLatin1String("Rec") &&
            t.Code1 == QLatin1String("Dif") && t.Mode == QLatin1String("3")) {
            if (t.DureeMaxAttente > 32767 || t.DureeMaxAttente < -32768)
                vl::raiseVbError(vl::vberr::Overflow);
            r.DureeMaximum() = int16_t(t.DureeMaxAttente);
        }
    });
}

} // namespace vl::skeleton
