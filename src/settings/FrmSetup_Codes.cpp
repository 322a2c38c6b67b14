#include "settings/FrmSetup_Codes.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"

namespace vl::settings {

namespace {

constexpr const char* kCles[kNbPlagesCodes] = {
    "Art",    "CatMus", "CatJin", "CatLin", "CatRub", "CatInf", "Hor",    "Exc",    "Pre",
    "MorMus", "MorJin", "MorLin", "MorRub", "MorInf", "Gpe",    "Aut",    "Com",    "Int",
    "Bnk",    "Suj",    "Alb",    "Dis",    "Lot",    "Deb",    "Fin",    "Not",    "Lab",
    "Spo",    "MorEmi", "MorAnn", "MorChr", "MorSpe", "CatEmi", "CatAnn", "CatChr", "CatSpe"};

QString natureCategorie(int slot)
{
    switch (slot) {
    case 1:
        return QStringLiteral("000");
    case 2:
        return QStringLiteral("JIN");
    case 3:
        return QStringLiteral("LIN");
    case 4:
        return QStringLiteral("RUB");
    case 5:
        return QStringLiteral("INF");
    case 32:
        return QStringLiteral("EMI");
    case 33:
        return QStringLiteral("ANN");
    case 34:
        return QStringLiteral("CHR");
    case 35:
        return QStringLiteral("SPE");
    default:
        return {};
    }
}

} // namespace

QString CleSettingsCodes(int Slot)
{
    return Slot >= 0 && Slot < kNbPlagesCodes ? QLatin1String(kCles[Slot]) : QString();
}

bool EstSlotCategorie(int Slot)
{
    return !natureCategorie(Slot).isEmpty();
}

void InitSettingsCodes()
{
    using namespace vl::core;
    const int16_t base = (PbINoBase >= 0 && PbINoBase < kNbBasesMax) ? PbINoBase : 0;
    const QString fichier = outils::checkRep(PbTBase[base].DossierConfig) + QStringLiteral("QZ_PRG.ini");
    for (int n = 0; n < kNbPlagesCodes; ++n) {
        try {
            const QString nature = natureCategorie(n);
            QString defaut = QStringLiteral("00001ZZZZZ");
            if (n == 1)
                defaut = QStringLiteral("00001000ZZ");
            else if (!nature.isEmpty())
                defaut = nature + QStringLiteral("01") + nature + QStringLiteral("ZZ");
            QString zero = QStringLiteral("0");
            const QString v =
                Calibre(LectureIni(fichier, QStringLiteral("Mus_Numerotation"), CleSettingsCodes(n), defaut),
                        zero, 10);
            if (nature.isEmpty()) {
                TexteMusCodeMin[n] = v.mid(0, 5);
                TexteMusCodeMax[n] = v.mid(5, 5);
            } else {
                TexteMusCodeMin[n] = v.mid(3, 2);
                TexteMusCodeMax[n] = v.mid(8, 2);
            }
        } catch (const std::exception& e) {
            trapError(e, QStringLiteral("FrmSetup:InitSettingsCodes"));
        }
    }
}

} // namespace vl::settings
