#include "core/Globals.h"

namespace vl::core {

QString PbSDossierProgramme;
int16_t PbIInstance = 0;
QString PbSFormatDate = QStringLiteral("dd/MM/yyyy");

bool PbBFermetureEnCours = false;
bool PbBQuitterConfirme = false;
bool PbBFrmMainCharge = false;
bool PbBFrmSetupEnChargement = false;
bool PbBFrmSetupCharge = false;
bool PbBFrmMsgCharge = false;
bool PbBUtilitaireEnCours = false;

bool PbBInitEnCours = false;
bool PbBStopSuppression = false;
bool PbBSuppressionMusEnCours = false;
bool PbBSuppressionPubEnCours = false;
bool PbBSuppressionListeEnCours = false;
int16_t PbINbBase = 1;
int32_t PbLHandlePCXTools = 0;
std::array<QString, kNbPlagesCodes> TexteMusCodeMin;
std::array<QString, kNbPlagesCodes> TexteMusCodeMax;

int16_t PbINoBase = 0;
QString PbSDossierSettings;
StructureVersionOS PbVersionOS;
int32_t PbLVersionWindows = 0;

std::array<std::array<std::array<QString, kNbSeries>, kNbTypesSon>, kNbBasesMax> PbSDossierSon;

int32_t PbLLookStyle = 0;
int32_t PbLLookCadreLarge = 0;
float PbFEchelleEcran = 1.0f;

} // namespace vl::core
