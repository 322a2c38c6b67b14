#include "sound/pcx/PCX_VL_Materiel.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/pcx/PcxTl_QZ.h"

#include <algorithm>
#include <functional>

namespace vl::sound {

PCXMaterielState pcxMaterielState;

namespace {

const vl::reset::Registration kReset("PCX_VL:Materiel", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(pcxMaterielState); });

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};

// The clock kinds the report asks about, by the library's numbers.
constexpr int32_t kClockIP = 10;
constexpr int32_t kClockInternal = 9;
constexpr int32_t kClockDigital = 0;
constexpr int32_t kClockDigitalSynchro = 5;
constexpr int32_t kClockWordClock = 6;

// Boards clocked over IP: asked only about the IP clock, and their external clock as such.
bool carteIP(int16_t BoardType)
{
    return BoardType == 91 || BoardType == 93 || BoardType == 95;
}

QString vraiFaux(bool Valeur)
{
    return Valeur ? QStringLiteral("True") : QStringLiteral("False");
}

// A line of the report: the pipe's number, or all numbers blank for the counts.
void ligne(int16_t Pipe, const QString& Texte)
{
    vl::core::TraceLog(-1, Pipe, -1, Texte, false, true, {}, true);
}

struct Mot {
    int32_t valeur;
    const char* mot; // nullptr: the value is only taken off
};

// The words of the bits set in a mask, highest first. Each entry is one bit, tested as
// such: a bit the table does not list gives no word and takes none from the bits below
// it (taking entry values off a running remainder would name bits that are not set).
template <size_t N> QString motsDuMasque(int32_t Masque, const Mot (&Mots)[N])
{
    QString texte;
    if (Masque <= 0)
        return texte;
    for (const Mot& m : Mots)
        if ((Masque & m.valeur) == m.valeur && m.mot)
            texte += QString::fromLatin1(m.mot);
    return texte.trimmed();
}

// A name function reports its own failure and gives what it has built so far.
QString nommer(const char* Fonction, const std::function<QString()>& Corps)
{
    return vl::core::guard(kPCXVL(Fonction), Corps, QString());
}

// The first channel of each pipe that the count reaches, never beyond the tables.
template <typename F> void pourChaquePipe(int16_t NbMono, F&& Action)
{
    const int16_t fin = std::min<int16_t>(NbMono, kNbCanauxMono);
    for (int16_t c = 1; c <= fin; c = static_cast<int16_t>(c + 2))
        vl::core::guard(kPCXVL("PCXHardwareConfig"), [&] { Action(c); });
}

void signaler(const QString& Operation, bool Incident = true)
{
    int16_t resultat = 0;
    bool incident = Incident;
    GestionErreurPCXTools(-1, -1, QStringLiteral("Lib_PCX_VL:PCXHardwareConfig"), Operation, true, resultat,
                          incident);
}

struct CapaciteHorloge {
    int32_t genre;
    const char* constante;
    bool PCXClockCapabilities::*champ;
};
constexpr CapaciteHorloge kHorlogeIP[] = {{kClockIP, "CLOCK_IP_CLOCK", &PCXClockCapabilities::IP}};
constexpr CapaciteHorloge kHorlogesCarte[] = {
    {kClockInternal, "CLOCK_INTERNAL_CLOCK", &PCXClockCapabilities::Internal},
    {kClockDigital, "CLOCK_DIGITAL", &PCXClockCapabilities::Digital},
    {kClockDigitalSynchro, "CLOCK_DIGITAL_SYNCHRO", &PCXClockCapabilities::DigitalSynchro},
    {kClockWordClock, "CLOCK_WORD_CLOCK", &PCXClockCapabilities::WordClock},
};

// The clock capabilities of one pipe, then its five lines whatever the library answered.
void horloges(bool Entree, int16_t c)
{
    const int16_t pipe = MonoChannel2Pipe(c);
    PCXClockCapabilities& caps = Entree ? PbClockIn(c) : PbClockOut(c);
    const int16_t type = Entree ? PbBoardIn(c).BoardType : PbBoardOut(c).BoardType;
    const auto demander = [&](const CapaciteHorloge& h) {
        vl::core::guard(kPCXVL("PCXHardwareConfig"), [&] {
            int32_t supporte = 0;
            PbLRetourPCX = Entree ? pcxTools().TOOLGetInputInfoClockCapabilities(c, h.genre, supporte)
                                  : pcxTools().TOOLGetOutputInfoClockCapabilities(c, h.genre, supporte);
            if (PbLRetourPCX == 0)
                ligne(pipe, (Entree ? QStringLiteral("Warning: TOOLGetInputInfoClockCapabilities: In |")
                                    : QStringLiteral("Warning: TOOLGetOutputInfoClockCapabilities: ")) +
                                QString::fromLatin1(h.constante));
            else if (supporte != 0)
                caps.*h.champ = true;
        });
    };
    if (carteIP(type))
        for (const auto& h : kHorlogeIP)
            demander(h);
    else
        for (const auto& h : kHorlogesCarte)
            demander(h);
    const QString prefixe = Entree ? QStringLiteral("Input Clock : ") : QStringLiteral("Output Clock: ");
    ligne(pipe, prefixe + QStringLiteral("IP              : ") + vraiFaux(caps.IP));
    ligne(pipe, prefixe + QStringLiteral("Internal        : ") + vraiFaux(caps.Internal));
    ligne(pipe, prefixe + QStringLiteral("Digital         : ") + vraiFaux(caps.Digital));
    ligne(pipe, prefixe + QStringLiteral("DigitalSynchro  : ") + vraiFaux(caps.DigitalSynchro));
    ligne(pipe, prefixe + QStringLiteral("WordClock       : ") + vraiFaux(caps.WordClock));
}

void niveaux(bool Entree, int16_t c)
{
    const int16_t pipe = MonoChannel2Pipe(c);
    PCXLevelFeatures& n = Entree ? PbLevelIn(c) : PbLevelOut(c);
    PbLRetourPCX = pcxTools().TOOLGetLevelFeatures(c, Entree ? 1 : 0, 0, n.MaxLevel, n.OffsetGain,
                                                   n.VariableGain, n.VariableGainStep);
    if (PbLRetourPCX == 0) {
        ligne(pipe, Entree ? QStringLiteral("Warning: TOOLGetLevelFeatures: In")
                           : QStringLiteral("Warning: TOOLGetLevelFeatures: Out"));
        return;
    }
    const QString prefixe = Entree ? QStringLiteral("Input  level: ") : QStringLiteral("Output level: ");
    ligne(pipe, prefixe + QStringLiteral("MaxLevel        : ") + TexteSimple(n.MaxLevel));
    ligne(pipe, prefixe + QStringLiteral("OffsetGain      : ") + TexteSimple(n.OffsetGain));
    ligne(pipe, prefixe + QStringLiteral("VariableGain    : ") + TexteSimple(n.VariableGain));
    ligne(pipe, prefixe + QStringLiteral("VariableGainStep: ") + TexteSimple(n.VariableGainStep));
}

void carte(bool Entree, int16_t c)
{
    const int16_t pipe = MonoChannel2Pipe(c);
    PCXBoardInfo lue;
    // The library writes a name of up to 255 characters there; the report does not use it.
    QByteArray nom(255, '\0');
    int32_t x1 = 0, x2 = 0, x3 = 0;
    PbLRetourPCX =
        pcxTools().TOOLGetBoardInfosEx(c, Entree ? 1 : 0, 255, lue.BoardType, lue.BusType, lue.InputFirst,
                                       lue.InputNb, lue.OutputFirst, lue.OutputNb, nom, x1, x2, x3);
    if (PbLRetourPCX == 0) {
        signaler(Entree ? QStringLiteral("TOOLGetBoardInfosEx |In")
                        : QStringLiteral("TOOLGetBoardInfosEx |Out"));
        return;
    }
    (Entree ? PbBoardIn(c) : PbBoardOut(c)) = lue;
    const QString prefixe = Entree ? QStringLiteral("Input Board : ") : QStringLiteral("Output Board: ");
    ligne(pipe,
          prefixe + QStringLiteral("Board Type      : %1 |").arg(lue.BoardType) + LibCarte(lue.BoardType));
    ligne(pipe, prefixe + QStringLiteral("Bus type        : %1 |").arg(lue.BusType) + LibBus(lue.BusType));
    ligne(pipe, prefixe + QStringLiteral("Input First/Nb  : %1/%2").arg(lue.InputFirst).arg(lue.InputNb));
    ligne(pipe, prefixe + QStringLiteral("Output First/Nb : %1/%2").arg(lue.OutputFirst).arg(lue.OutputNb));
}

void fonctions(bool Entree, int16_t c)
{
    const int16_t pipe = MonoChannel2Pipe(c);
    PCXBoardFeatures f;
    int32_t x1 = 0, x2 = 0;
    PbLRetourPCX = pcxTools().TOOLGetBoardFeaturesInfo(c, Entree ? 1 : 0, f.CardPlayFormat, f.HostPlayFormat,
                                                       f.CardRecFormat, f.HostRecFormat, f.PlayEffect,
                                                       f.RecordEffect, f.DSPFeature, x1, x2);
    if (PbLRetourPCX == 0) {
        signaler(Entree ? QStringLiteral("TOOLGetBoardFeaturesInfo |In")
                        : QStringLiteral("TOOLGetBoardFeaturesInfo |Out"));
        return;
    }
    (Entree ? PbFeatureIn(c) : PbFeatureOut(c)) = f;
    const QString prefixe = Entree ? QStringLiteral("In Feature  : ") : QStringLiteral("Out Feature : ");
    const auto masque = [&](const char* libelle, int32_t valeur, QString (*mots)(int32_t)) {
        ligne(pipe, prefixe + QString::fromLatin1(libelle) + QString::number(valeur) + QStringLiteral(" |") +
                        mots(valeur));
    };
    masque("Card PlayFormat : ", f.CardPlayFormat, LibPlayRecordFormat);
    masque("Host PlayFormat : ", f.HostPlayFormat, LibPlayRecordFormat);
    masque("Card RecFormat  : ", f.CardRecFormat, LibPlayRecordFormat);
    masque("Host RecFormat  : ", f.HostRecFormat, LibPlayRecordFormat);
    masque("Play Effect     : ", f.PlayEffect, LibPlayEffect);
    masque("Record Effect   : ", f.RecordEffect, LibRecordEffect);
    masque("DSP Feature     : ", f.DSPFeature, LibDSP);
}

// Only a present clock is kept; the line shows the table, as it was before a failure.
void retenirHorloge(PCXExternalClock& Horloge, int32_t Presente, int32_t Frequence)
{
    if (PbLRetourPCX != 0 && Presente != 0) {
        Horloge.Present = true;
        Horloge.Frequency = Frequence;
    }
}

QString texteHorloge(const PCXExternalClock& h)
{
    return vraiFaux(h.Present) + QStringLiteral(" |%1").arg(h.Frequency);
}

} // namespace

void PCXHardwareConfig()
{
    using vl::core::guard;
    const vl::core::Identity id = kPCXVL("PCXHardwareConfig");
    guard(id, [&] {
        PbLRetourPCX = pcxTools().TOOLHowManyInputs(PbINbMonoIn);
        if (PbLRetourPCX == 0) {
            signaler(QStringLiteral("TOOLHowManyInputs"));
            return;
        }
        PbINbMonoIn = std::min<int16_t>(PbINbMonoIn, kNbCanauxMono);
        ligne(-1, QStringLiteral("Mono Input  : %1").arg(PbINbMonoIn));
    });
    guard(id, [&] {
        PbLRetourPCX = pcxTools().TOOLHowManyOutputs(PbINbMonoOut);
        if (PbLRetourPCX == 0) {
            signaler(QStringLiteral("TOOLHowManyOutputs"));
            return;
        }
        PbINbMonoOut = std::min<int16_t>(PbINbMonoOut, kNbCanauxMono);
        ligne(-1, QStringLiteral("Mono Output : %1").arg(PbINbMonoOut));
    });

    pourChaquePipe(PbINbMonoIn, [](int16_t c) {
        int16_t second = 0;
        PbLRetourPCX = pcxTools().TOOLGetMonitor(c, PbIMonitorIn(c), second);
        if (PbLRetourPCX == 0)
            signaler(QStringLiteral("TOOLGetMonitor"));
        else
            ligne(MonoChannel2Pipe(c),
                  QStringLiteral("Input       : Monitor         : %1").arg(PbIMonitorIn(c)));
    });
    pourChaquePipe(PbINbMonoIn, [](int16_t c) { niveaux(true, c); });
    pourChaquePipe(PbINbMonoOut, [](int16_t c) { niveaux(false, c); });
    pourChaquePipe(PbINbMonoIn, [](int16_t c) {
        int32_t masque = 0;
        PbLRetourPCX = pcxTools().TOOLGetInputInfosEx(c, masque);
        if (PbLRetourPCX == 0) {
            signaler(QStringLiteral("TOOLGetInInfosEx"));
            return;
        }
        PbLInputInfo(c) = masque;
        ligne(MonoChannel2Pipe(c),
              QStringLiteral("Input Info  :                 : %1 |").arg(masque) + LibInputInfo(masque));
    });
    pourChaquePipe(PbINbMonoOut, [](int16_t c) {
        int32_t masque = 0;
        PbLRetourPCX = pcxTools().TOOLGetOutputInfosEx(c, masque);
        if (PbLRetourPCX == 0) {
            signaler(QStringLiteral("TOOLGetOutInfosEx"));
            return;
        }
        PbLOutputInfo(c) = masque;
        ligne(MonoChannel2Pipe(c),
              QStringLiteral("Output Info :                 : %1 |").arg(masque) + LibOutputInfo(masque));
    });
    pourChaquePipe(PbINbMonoIn, [](int16_t c) { carte(true, c); });
    pourChaquePipe(PbINbMonoOut, [](int16_t c) { carte(false, c); });
    pourChaquePipe(PbINbMonoIn, [](int16_t c) { horloges(true, c); });
    pourChaquePipe(PbINbMonoOut, [](int16_t c) { horloges(false, c); });

    // The board features are known to the library from its version 5.9 on; the versions
    // are compared as numbers (5.89 is below 5.9, 5.10 is 5.1).
    if (PbSngVersionTools >= 5.9f) {
        pourChaquePipe(PbINbMonoIn, [](int16_t c) { fonctions(true, c); });
        pourChaquePipe(PbINbMonoOut, [](int16_t c) { fonctions(false, c); });
    }

    pourChaquePipe(PbINbMonoIn, [](int16_t c) {
        int32_t presente = 0, frequence = 0;
        PbLRetourPCX = pcxTools().TOOLGetBoardExternalClock(c, 1, carteIP(PbBoardIn(c).BoardType) ? 8 : 1,
                                                            presente, frequence);
        if (PbLRetourPCX == 0)
            signaler(QStringLiteral("TOOLGetBoardExternalClock |In"));
        retenirHorloge(PbExtClockIn(c), presente, frequence);
        ligne(MonoChannel2Pipe(c),
              QStringLiteral("In ExtClock : Digital present : ") + texteHorloge(PbExtClockIn(c)));
    });
    pourChaquePipe(PbINbMonoOut, [](int16_t c) {
        if (!PbClockOut(c).Digital)
            return;
        int32_t presente = 0, frequence = 0;
        PbLRetourPCX = pcxTools().TOOLGetBoardExternalClock(c, 0, carteIP(PbBoardOut(c).BoardType) ? 8 : 1,
                                                            presente, frequence);
        if (PbLRetourPCX == 0)
            signaler(QStringLiteral("TOOLGetBoardExternalClock |Out"), false);
        retenirHorloge(PbExtClockOut(c), presente, frequence);
        ligne(MonoChannel2Pipe(c),
              QStringLiteral("Out ExtClock: Digital present : ") + texteHorloge(PbExtClockOut(c)));
    });
    pourChaquePipe(PbINbMonoIn, [](int16_t c) {
        if (!PbClockIn(c).Digital)
            return;
        int32_t presente = 0, frequence = 0;
        PbLRetourPCX = pcxTools().TOOLGetDigitalInputExternalClock(c, presente, frequence);
        if (PbLRetourPCX == 0)
            signaler(QStringLiteral("TOOLGetDigitalInputExternalClock"), false);
        retenirHorloge(PbDigitInClck(c), presente, frequence);
        ligne(MonoChannel2Pipe(c),
              QStringLiteral("DigitInClck: Digital present  : ") + texteHorloge(PbDigitInClck(c)));
    });
}

QString LibCarte(int16_t Code)
{
    return nommer("LibCarte", [&] {
        struct Modele {
            int16_t code;
            const char* nom;
        };
        static constexpr Modele kModeles[] = {
            {1, "PCX9"},
            {2, "PCX11"},
            {3, "PCX20"},
            {4, "PCX80"},
            {5, "PCX11+"},
            {6, "PCX20V2"},
            {10, "PCXC"},
            {15, "PCXPCMCIA"},
            {16, "PCXPCMCIA_AD"},
            {17, "PCXPCMCIA_V2"},
            {20, "PCX801"},
            {21, "PCX821"},
            {22, "PCX800"},
            {23, "PCX820"},
            {24, "PCX440"},
            {26, "PCX822"},
            {27, "PCX442"},
            {30, "LCM220"},
            {31, "LCM440"},
            {33, "LCM440 V2"},
            {34, "LCM220 V2"},
            {35, "LCM200 V2"},
            {36, "LCM420 V2"},
            {40, "PCX11+24"},
            {41, "PCX924"},
            {42, "PCX22"},
            {51, "PCX924-Mic"},
            {69, "PCX442HR"},
            {71, "PCX924HR"},
            {73, "PCX22HR"},
            {74, "PCX924HR-Mic"},
            {91, "PCX881_LiveWire"},
            {93, "PCX1221_LiveWire"},
            {95, "PCX2121_LiveWire"},
            {128, "Sound Blaster"},
            {129, "VPCX Wave Card"},
            {130, "VPX PC Card"},
            {131, "VPCX DirectSound Card"},
            {150, "VX 222"},
            {155, "VX 820"},
            {170, "VX Pocket"},
            {176, "VX Pocket 440"},
            {180, "PCXPCMCIA_V3"},
            {181, "PCXPCMCIA_240"},
            {182, "PCXPCMCIA_440"},
            {200, "NCX 220"},
            {205, "NCX 220"},
            {201, "NCX 400"},
            {206, "NCX 400"},
            {202, "NCX 040"},
            {207, "NCX 040"},
            {203, "NCX 200"},
            {208, "NCX 200"},
            {204, "NCX 020"},
            {209, "NCX 020"},
            {250, "PCX3"},
            {251, "PCX5"},
            {252, "PCX7"},
        };
        for (const Modele& m : kModeles)
            if (m.code == Code)
                return QString::fromLatin1(m.nom);
        return QStringLiteral("# %1").arg(Code);
    });
}

QString LibBus(int16_t Code)
{
    return nommer("LibBus", [&] {
        static constexpr const char* kBus[] = {"ISA", "PCI", "PCCard", "Ethernet", "USB", "PCI Express"};
        if (Code >= 1 && Code <= 6)
            return QString::fromLatin1(kBus[Code - 1]);
        return QStringLiteral("Unknow");
    });
}

QString LibPlayRecordFormat(int32_t Masque)
{
    return nommer("LibPlayRecordFormat", [&] {
        static constexpr Mot kMots[] = {
            {65536, " PCM multichannel/"}, {16384, " WMA/"},  {8192, " ACC/"},        {4096, " GSM/"},
            {2048, " MPEG L3/"},           {1024, " CELP/"},  {512, " PCM 24 bits/"}, {256, " PCM 16 bits/"},
            {128, " PCM 8 bits/"},         {64, " MPEG L2/"}, {32, " MPEG L1/"},
        };
        return motsDuMasque(Masque, kMots);
    });
}

QString LibPlayEffect(int32_t Masque)
{
    return nommer("LibPlayEffect", [&] {
        static constexpr Mot kMots[] = {
            {256, " EQ Linear/"},
            {128, " EQ/"},
            {64, " Maximizer/"},
            {32, " Sample rate PCM converter/"},
            {16, " EQ MPEG/"},
            {8, " Scrub/"},
            {4, " Sample rate converter/"},
            {2, " Pitch shifting/"},
            {1, " Time stretching/"},
        };
        return motsDuMasque(Masque, kMots);
    });
}

QString LibRecordEffect(int32_t Masque)
{
    return nommer("LibRecordEffect", [&] {
        static constexpr Mot kMots[] = {{128, " EQ/"}, {64, " Maximizer/"}, {4, " Sample rate converter/"}};
        return motsDuMasque(Masque, kMots);
    });
}

QString LibDSP(int32_t Masque)
{
    return nommer("LibDSP", [&] {
        static constexpr Mot kMots[] = {
            {2048, " Internal Files can be accessed/"},
            {8, " Return Time-Code data/"},
            {4, " Conversion/"},
            {2, " Record/"},
            {1, " Play/"},
        };
        return motsDuMasque(Masque, kMots);
    });
}

QString LibInputInfo(int32_t Masque)
{
    return nommer("LibInputInfo", [&] {
        static constexpr Mot kMots[] = {
            {1048576, nullptr},       {524288, nullptr},         {262144, " Audio over IP/"},
            {131072, " Ethersound/"}, {65536, " Micro Mixed/"},  {4096, " Micro Compressor/"},
            {1024, " CD Level/"},     {512, " Micro Level/"},    {256, " Line In Level/"},
            {64, " Cobranet/"},       {32, " CD Analog Input/"}, {16, " Level/"},
            {8, " Analog Micro/"},    {4, " Digital/"},          {2, " Digital Synchro/"},
            {1, " Analog/"},
        };
        return motsDuMasque(Masque, kMots);
    });
}

QString LibOutputInfo(int32_t Masque)
{
    return nommer("LibOutputInfo", [&] {
        static constexpr Mot kMots[] = {
            {262144, " Audio Over IP/"},
            {64, " Cobranet/"},
            {16, " Audio Level/"},
            {2, " Digital/"},
            {1, " Analog/"},
        };
        return motsDuMasque(Masque, kMots);
    });
}

QString TexteSimple(float Valeur)
{
    return QString::number(static_cast<double>(Valeur), 'g', 7);
}

} // namespace vl::sound
