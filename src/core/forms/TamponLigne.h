#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The skeleton window's line buffers: one working line per sheet of its grid, through
// which every skeleton line passes between its database record, its grid row and the
// palette item dropped into a sheet. The windows and sheets that open a clock, the
// property sheet of skeleton lines and the skeleton window itself all reach the same 30
// buffers, for the whole run.
namespace vl::skeleton {

inline constexpr int kNbSheetsSquelette = 30;

// A text of exactly N characters: an assignment pads with blanks or cuts on the right,
// an empty one gives N blanks.
template <int N> class TexteFixe {
public:
    TexteFixe() : t_(N, u' ') {}
    TexteFixe(const QString& s) { *this = s; }
    TexteFixe(const char* s) { *this = QString::fromUtf8(s); }
    TexteFixe& operator=(const QString& s)
    {
        t_ = s.left(N).leftJustified(N, u' ');
        return *this;
    }
    TexteFixe& operator=(const char* s) { return *this = QString::fromUtf8(s); }
    const QString& str() const { return t_; }
    operator const QString&() const { return t_; }
    QString trimmed() const { return t_.trimmed(); }
    friend bool operator==(const TexteFixe& a, const QString& b) { return a.t_ == b; }
    friend bool operator==(const TexteFixe& a, const char* b) { return a.t_ == QString::fromUtf8(b); }

private:
    QString t_;
};

using Fixe1 = TexteFixe<1>;
using Fixe3 = TexteFixe<3>;
using Fixe5 = TexteFixe<5>;
using Fixe8 = TexteFixe<8>;

// Another name the system gives a field: a reference to the same field, never a copy.
#define VL_TAMPON_ALIAS(alias, field)                                                                        \
    auto& alias()                                                                                            \
    {                                                                                                        \
        return field;                                                                                        \
    }                                                                                                        \
    const auto& alias() const                                                                                \
    {                                                                                                        \
        return field;                                                                                        \
    }

// One sheet's buffer. Three fields belong to the sheet (the clock it shows, its nature,
// whether it was edited); the others to the line held. Flags of one character are "O"
// for yes.
struct TypeTamponLigne {
    // ---- The sheet
    Fixe5 CodeHorloge;         // clock shown; blank = sheet free
    int16_t NatureHorloge = 0; // 0 linear, 1 random, 2 cyclic, 3 show
    bool Modifie = false;      // edited since opened or saved

    // ---- The line
    int32_t NoLigne = 0; // grid row
    QString TypeLigne;   // "Son", "Evt", "Pub", "PuF", "PuE", "Flx", "Hor"
    QString SousType;
    QString Code1; // first code key (8)
    QString Code2; // second code key (10)
    QString Code3; // third code key (13)
    QString Mode;
    QString NatureDuree; // which value is the duration: "U", "D", "T", "F", "R"
    int32_t Duree = 0;
    int32_t DureeMaxAttente = 0;
    int16_t DureeMaxAttenteMin = 0;
    int16_t DureeMaxAttenteSec = 0;
    float Coeff = 0;
    int32_t Timing = 0;
    int32_t FromTiming = 0;
    int32_t CumulTiming = 0;
    int32_t DureeUtile = 0;
    QString DureeTexte; // as the record keeps it, minutes "." seconds
    QString TimingTexte;
    QString ClasseLigne; // "S", "E", "P", "F", "H", "O", "M"; empty or "R": no line
    QString Nature1;
    QString Nature2;
    Fixe1 DureeEstimee;   // "O": no duration of its own
    QString LibelleLigne; // up to 115 characters for a free text
    int32_t CouleurFond = 0;
    int32_t CouleurTexte = 0;
    int32_t CouleurPastille = 0; // back colour of the row's colour cell
    float TaillePolice = 0;
    Fixe1 IconeTiming;
    Fixe5 CodeCategorie;
    Fixe5 CodeArtiste;
    Fixe5 CodeSujet;
    Fixe8 CodeMorceau;
    Fixe5 SujetAutorise;
    Fixe5 SonoritesAutorisees;
    Fixe5 VoixAutorisees;
    Fixe5 Liste1Autorisees;
    Fixe5 Liste2Autorisees;
    Fixe5 Liste3Autorisees;
    Fixe5 CouleursAutorisees;
    Fixe5 CouleursInterdites;
    Fixe5 PuissancesAutorisees;
    Fixe5 PuissancesInterdites;
    Fixe5 StylesAutorises;
    Fixe5 StylesInterdits;
    Fixe5 TypesAutorises;
    Fixe5 TypesInterdits;
    Fixe5 TemposAutorises;
    Fixe5 TemposInterdits;
    std::array<Fixe5, 5> ArtistesAutorises;
    Fixe1 DureeSouhaitee; // carried as stored
    int16_t DureeSouhaiteeMin = 0;
    int16_t DureeSouhaiteeMax = 0;
    Fixe3 BpmSouhaite;
    Fixe1 OpenAir;
    Fixe1 Live;
    Fixe1 Recycling;
    Fixe1 Indicateur240;
    Fixe1 Indicateur242;
    int16_t SousCategorie = 0; // bit mask of the sub-categories 0 to 8; 0 = all
    bool Bed = false;
    Fixe8 BedMorceau;
    QString BedTitre;
    Fixe1 Indicateur239;
    Fixe1 Indicateur244;
    Fixe1 Indicateur245;
    bool MarqueTiming = false; // the duration is the song's theoretical one: "[T] " shown
    int16_t DureeMin = 0;      // the time NatureDuree names, in minutes and seconds
    int16_t DureeSec = 0;
    int16_t NoPeripherique = 0;
    int16_t NoParametre = 0;            // web-stream number, gap class of an optimisation
    int16_t ModeComblage = 0;           // 0 category or algorithm, 1 method
    int16_t MethodeComblage = 0;        // method index 0 to 9
    int16_t ChoixCategorieComblage = 0; // 1 a category, 2 the predefined ones, -1 a method
    QString LibelleComblage;
    QString TexteComblage; // "O" on optimisation and time-marker rows
    Fixe5 CategorieComblage;
    QString CategorieComblageLibelle;
    Fixe1 Indicateur196;
    int16_t EcartMaximumSecondes = 0;
    int16_t EcartComplement = 0;
    int16_t TypeProprietes = 0; // property sheet built for the line
    Fixe8 CodeEntete;           // header and footer sounds of a dropped song
    Fixe8 CodePied;

    // ---- The names the skeleton editor, its timing and its property sheets give them
    VL_TAMPON_ALIAS(SqueletteId, CodeHorloge)
    VL_TAMPON_ALIAS(SousTypeLigne, SousType)
    VL_TAMPON_ALIAS(TypeCode, Code1)
    VL_TAMPON_ALIAS(CodeLigne, Code2)
    VL_TAMPON_ALIAS(IdSon, Code3)
    VL_TAMPON_ALIAS(CodeSon, Code3)
    VL_TAMPON_ALIAS(ModeLigne, Mode)
    VL_TAMPON_ALIAS(TypeTemps, NatureDuree)
    VL_TAMPON_ALIAS(DureeOuTiming, NatureDuree)
    VL_TAMPON_ALIAS(DureeMaxAttenteMinutes, DureeMaxAttenteMin)
    VL_TAMPON_ALIAS(DureeMaxAttenteSecondes, DureeMaxAttenteSec)
    VL_TAMPON_ALIAS(AttenteMaxMinutes, DureeMaxAttenteMin)
    VL_TAMPON_ALIAS(AttenteMaxSecondes, DureeMaxAttenteSec)
    VL_TAMPON_ALIAS(Coefficient, Coeff)
    VL_TAMPON_ALIAS(NatureLigne, Nature1)
    VL_TAMPON_ALIAS(NatureDetail, Nature2)
    VL_TAMPON_ALIAS(Anomalie, DureeEstimee)
    VL_TAMPON_ALIAS(CouleurColonne6, CouleurPastille)
    VL_TAMPON_ALIAS(Liste1Autorisee, Liste1Autorisees)
    VL_TAMPON_ALIAS(Liste2Autorisee, Liste2Autorisees)
    VL_TAMPON_ALIAS(Liste3Autorisee, Liste3Autorisees)
    VL_TAMPON_ALIAS(CodesLibre1, Liste1Autorisees)
    VL_TAMPON_ALIAS(CodesLibre2, Liste2Autorisees)
    VL_TAMPON_ALIAS(CodesLibre3, Liste3Autorisees)
    VL_TAMPON_ALIAS(CodesSonorite, SonoritesAutorisees)
    VL_TAMPON_ALIAS(CodesVoix, VoixAutorisees)
    VL_TAMPON_ALIAS(CouleurAutorisee, CouleursAutorisees)
    VL_TAMPON_ALIAS(CouleurInterdite, CouleursInterdites)
    VL_TAMPON_ALIAS(PuissanceAutorisee, PuissancesAutorisees)
    VL_TAMPON_ALIAS(PuissanceInterdite, PuissancesInterdites)
    VL_TAMPON_ALIAS(StyleAutorise, StylesAutorises)
    VL_TAMPON_ALIAS(StyleInterdit, StylesInterdits)
    VL_TAMPON_ALIAS(TypeAutorise, TypesAutorises)
    VL_TAMPON_ALIAS(TypeInterdit, TypesInterdits)
    VL_TAMPON_ALIAS(TempoAutorise, TemposAutorises)
    VL_TAMPON_ALIAS(TempoInterdit, TemposInterdits)
    VL_TAMPON_ALIAS(CodesArtistes, ArtistesAutorises)
    VL_TAMPON_ALIAS(DureeMinimum, DureeSouhaiteeMin)
    VL_TAMPON_ALIAS(DureeMaximum, DureeSouhaiteeMax)
    VL_TAMPON_ALIAS(BPMSouhaite, BpmSouhaite)
    VL_TAMPON_ALIAS(SelOpenAir, OpenAir)
    VL_TAMPON_ALIAS(SelLive, Live)
    VL_TAMPON_ALIAS(SelRecycling, Recycling)
    VL_TAMPON_ALIAS(Drapeau26, Indicateur196)
    VL_TAMPON_ALIAS(Drapeau33, Indicateur239)
    VL_TAMPON_ALIAS(Drapeau34, Indicateur240)
    VL_TAMPON_ALIAS(Drapeau36, Indicateur242)
    VL_TAMPON_ALIAS(Drapeau38, Indicateur244)
    VL_TAMPON_ALIAS(Drapeau39, Indicateur245)
    VL_TAMPON_ALIAS(SousCategories, SousCategorie)
    VL_TAMPON_ALIAS(MasqueSousCategories, SousCategorie)
    VL_TAMPON_ALIAS(BedActif, Bed)
    VL_TAMPON_ALIAS(BedSongId, BedMorceau)
    VL_TAMPON_ALIAS(DureeTheoriqueActive, MarqueTiming)
    VL_TAMPON_ALIAS(Minutes, DureeMin)
    VL_TAMPON_ALIAS(Secondes, DureeSec)
    VL_TAMPON_ALIAS(ValeurMinutes, DureeMin)
    VL_TAMPON_ALIAS(ValeurSecondes, DureeSec)
    VL_TAMPON_ALIAS(EcartMaximum, NoParametre)
    VL_TAMPON_ALIAS(NoEcart, NoParametre)
    VL_TAMPON_ALIAS(IndexComblage, MethodeComblage)
    VL_TAMPON_ALIAS(NoMethode, MethodeComblage)
    VL_TAMPON_ALIAS(OptionCategorieComblage, ChoixCategorieComblage)
    VL_TAMPON_ALIAS(EcartComblage, EcartMaximumSecondes)
    VL_TAMPON_ALIAS(ValeurComblage2, EcartComplement)
    VL_TAMPON_ALIAS(LibelleMethodeComblage, LibelleComblage)
    VL_TAMPON_ALIAS(LibelleCategorieComblage, CategorieComblageLibelle)
    VL_TAMPON_ALIAS(RepereTiming, TexteComblage)
    VL_TAMPON_ALIAS(NoPGLigne, TypeProprietes)
    VL_TAMPON_ALIAS(TypeFeuille, TypeProprietes)
    VL_TAMPON_ALIAS(EnteteId, CodeEntete)
    VL_TAMPON_ALIAS(PiedId, CodePied)
};

#undef VL_TAMPON_ALIAS

using StructureLigneSquelette = TypeTamponLigne;

// The values of a new run: every sheet free, every line empty.
struct TamponLigneState {
    std::array<TypeTamponLigne, kNbSheetsSquelette> TamponLigne;
};
extern TamponLigneState tamponLigneState;

// Element = sheet number - 1. The skeleton editor and the property sheets name the same
// array otherwise.
inline std::array<TypeTamponLigne, kNbSheetsSquelette>& TamponLigne = tamponLigneState.TamponLigne;
inline std::array<TypeTamponLigne, kNbSheetsSquelette>& BufferSquelette = tamponLigneState.TamponLigne;
inline std::array<TypeTamponLigne, kNbSheetsSquelette>& BufferLigneSquelette = tamponLigneState.TamponLigne;

// The buffer of sheet NoSheet (1 to 30); any other number is error 9 (subscript out of
// range), as the array's own bounds would answer.
TypeTamponLigne& TamponSheet(int NoSheet);

} // namespace vl::skeleton
