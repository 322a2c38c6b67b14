#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Proprietes.h"
#include "core/forms/Frm_Main.h"
#include "platform/ui/Menu.h"
#include "sound/conversion/Lib_Convert.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <cmath>

namespace vl::sound {

using namespace vl::core;

namespace {

constexpr Module kConvert{"Lib_Convert"};
constexpr int16_t kFichierSons = 26;
constexpr int16_t kPlayerSonde = 3;

// The parameters of each item of the sound-type menu.
const ParametresSon kNormes[4] = {
    {QStringLiteral("0"), QStringLiteral("48000"), QStringLiteral("256"), QStringLiteral("0"),
     QStringLiteral("0")},
    {QStringLiteral("6"), QStringLiteral("48000"), QStringLiteral("16"), QStringLiteral("2"),
     QStringLiteral("0")},
    {QStringLiteral("3"), QStringLiteral("44100"), QStringLiteral("16"), QStringLiteral("2"),
     QStringLiteral("0")},
    {QStringLiteral("7"), QStringLiteral("32000"), QStringLiteral("16"), QStringLiteral("2"),
     QStringLiteral("0")},
};

// The first checked item of the sound-type menu, -1 when none is.
int normeCochee()
{
    auto& f = vl::mainwindow::Frm_Main::instance();
    for (int i = 0; i < 4; ++i) {
        const vl::ui::Menu* item = f.Mnu(QStringLiteral("MnuTypeSon(%1)").arg(i));
        if (item && item->Checked())
            return i;
    }
    return -1;
}

bool natureAvecDonneesSon(const QString& nature)
{
    static const QStringList kNatures = {QStringLiteral("JIN"), QStringLiteral("LIN"), QStringLiteral("RUB"),
                                         QStringLiteral("INF"), QStringLiteral("EMI"), QStringLiteral("ANN"),
                                         QStringLiteral("CHR"), QStringLiteral("SPE")};
    return (nature >= QLatin1String("000") && nature <= QLatin1String("999")) || kNatures.contains(nature);
}

// The stored format code of a song's sound-data record in the current station, lower case;
// nothing when the record cannot be read.
std::optional<QString> formatStocke(const QString& SongId, const QString& appelant)
{
    QString cle = SongId;
    const int32_t station = vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1;
    if (AppelBase(PbINoBase, station, kFichierSons, 5, 0, cle, appelant) != 0)
        return std::nullopt;
    return QString(Current<kFichierSons>().formatCode()).toLower();
}

void ecrire(const ParametresSon& p, QString& a, QString& b, QString& c, QString& d, QString& e)
{
    a = p[0];
    b = p[1];
    c = p[2];
    d = p[3];
    e = p[4];
}

} // namespace

bool FautIlConvertirLeSon(const QString& SongId, const QString& FichierSon, int32_t& DureeMs)
{
    const Identity id = kConvert("FautIlConvertirLeSon");
    bool resultat = true;
    bool wave = false;
    guard(id, [&] {
        const QString nature = SongId.left(3);
        if (!SongId.trimmed().isEmpty() && natureAvecDonneesSon(nature)) {
            const auto format = formatStocke(SongId, id.text());
            wave = format && (*format == QLatin1String("wav") || *format == QLatin1String("w48") ||
                              *format == QLatin1String("w44") || *format == QLatin1String("w32"));
        }
    });
    guard(id, [&] {
        const int32_t sortie = PbLNaturePipeOut[static_cast<size_t>(PbINoTrancheConvert)];
        if (sortie == kNatureDirectX) {
            Amp3dj& c = Amp3dj1(PbINoTrancheConvert);
            if (c.LoadSoundFast(kPlayerSonde, FichierSon) == 0) {
                const int32_t nature = c.GetSoundFormat(kPlayerSonde);
                const int32_t frequence = c.GetSoundSampleRate(kPlayerSonde);
                const int32_t canaux = c.GetSoundChannels(kPlayerSonde);
                switch (normeCochee()) {
                case 0: {
                    if (wave || nature != 2 || frequence != 48000 || canaux != 2)
                        break;
                    DureeMs = c.GetSoundDuration(kPlayerSonde);
                    if (DureeMs < 1)
                        break;
                    StructureInformationsFichier infos;
                    InformationsFichier(FichierSon, infos, false, true);
                    if (infos.Taille < 1)
                        break;
                    if (std::abs(double(DureeMs) - double(infos.Taille) / 32.0) < 10)
                        resultat = false;
                    break;
                }
                case 1:
                case 2:
                case 3: {
                    static const int32_t kFrequences[] = {0, 48000, 44100, 32000};
                    if (wave && nature == 1 && frequence == kFrequences[normeCochee()] && canaux == 2 &&
                        c.GetSoundBitsPerSample(kPlayerSonde) == 16)
                        resultat = false;
                    break;
                }
                default:
                    break;
                }
            }
            c.CloseSound(kPlayerSonde);
        } else if (sortie == kNaturePCX) {
            if (wave)
                return;
            EclateRepFicExt(FichierSon);
            const QString ext = PbRepFicExt.Ext.toLower();
            if (ext != QLatin1String(".mp2") && ext != QLatin1String(".s48") && ext != QLatin1String(".aud"))
                return;
            StructureInformationsFichier infos;
            InformationsFichier(FichierSon, infos, false, true);
            int32_t frequence = 0;
            DureeMs = VerificationDureeSon(FichierSon, frequence, false);
            if (infos.Taille > 0 && std::abs(double(DureeMs) - double(infos.Taille) / 32.0) < 10)
                resultat = false;
        }
    });
    return resultat;
}

void ParametresConversion(const QString& SongId, QString& Param1, QString& Param2, QString& Param3,
                          QString& Param4, QString& Param5)
{
    const Identity id = kConvert("ParametresConversion");
    guard(id, [&] {
        const int norme = normeCochee();
        if (norme >= 0)
            ecrire(kNormes[norme], Param1, Param2, Param3, Param4, Param5);
        const QString nature = SongId.left(3);
        if (nature == QLatin1String("PUB")) {
            ecrire(kNormes[0], Param1, Param2, Param3, Param4, Param5);
            return;
        }
        if (!natureAvecDonneesSon(nature))
            return;
        const auto format = formatStocke(SongId, id.text());
        if (!format)
            return;
        if (*format == QLatin1String("wav"))
            ecrire(norme >= 1 ? kNormes[norme] : kNormes[1], Param1, Param2, Param3, Param4, Param5);
        else if (*format == QLatin1String("w48"))
            ecrire(kNormes[1], Param1, Param2, Param3, Param4, Param5);
        else if (*format == QLatin1String("w44"))
            ecrire(kNormes[2], Param1, Param2, Param3, Param4, Param5);
        else if (*format == QLatin1String("w32"))
            ecrire(kNormes[3], Param1, Param2, Param3, Param4, Param5);
        else
            ecrire(kNormes[0], Param1, Param2, Param3, Param4, Param5);
    });
}

} // namespace vl::sound
