#include "PcxTestSupport.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "settings/FrmSetup.h"
#include "sound/pcx/PCX_VL.h"
#include "support/Golden.h"

using namespace vl::sound;

namespace {

class PcxErreurs : public vl::test::PcxRun {
protected:
    PcxErreurs()
    {
        PbSngVersionDriver = 2.1f;
        PbSngVersionTools = 5.9f;
    }
    // The library holds Code as its pending error, as after a failed call.
    void enAttente(int16_t Code)
    {
        if (Code == 0)
            return;
        outils.failOn(QStringLiteral("TOOLPipeStart"), 0, Code);
        outils.TOOLPipeStart(0, 0);
    }
};

TEST_F(PcxErreurs, EachCodeGetsItsHeadingGroupLinesAndDetailAsTheFlagsAsk)
{
    outils.setErrorText(-23804, "No more audio output   ");
    outils.setErrorText(-30694, "");
    // Library texts are 8-bit.
    outils.setErrorText(-24560, "Synchro d\xe9"
                                "faillante");
    // A text that fills the whole buffer without its NUL is not taken.
    outils.setErrorText(-23285, QByteArray(600, 'z'));
    const struct {
        const char* cas;
        int16_t code;
        const char* operation;
        bool detail;
        bool incident;
        bool numerique; // the first digital output is active on the settings page
    } cas[] = {
        {"ordinary code, incident", -24571, "TOOLPipeStart |Out", true, true, false},
        {"not an incident", -24571, "TOOLPipeSetLevel |Out| ANALOG", true, false, false},
        {"no pending error", 0, "TOOLPipeStop |In", true, true, false},
        {"no detail asked", -23804, "TOOLStreamGetStatus |Out", false, true, false},
        {"detail asked", -23804, "TOOLAllocatePipeEx |Out", true, true, false},
        {"heading only", -29183, "TOOLPlayFile", false, true, false},
        {"detail, no group", -29183, "TOOLPlayFile", true, true, false},
        {"group line only", -27380, "TOOLStreamStart |Out", true, true, false},
        {"group line only", -23538, "TOOLPipeSetLevel |In", true, true, false},
        {"library says no incident", -30195, "TOOLPlayFile", true, true, false},
        {"success in fact, empty text", -30694, "TOOLStreamStop", true, true, false},
        {"synchro advice, 8-bit text", -24560, "TOOLPipeSetClockEx |Out", true, true, false},
        {"digital mode warning", -29694, "TOOLPipeSetClockEx |Out", true, true, true},
        {"digital output off", -29694, "TOOLPipeSetClockEx |Out", true, true, false},
        {"positive warning code", 9218, "TOOLPipeSetLevel |Out| ANALOG", true, false, false},
        {"text without its end", -23285, "TOOLAllocatePipeEx |In", true, true, false},
    };
    QString dump;
    auto& setup = vl::settings::FrmSetup::instance();
    for (const auto& c : cas) {
        const int avant = static_cast<int>(lignes().size());
        const int incidentsAvant = static_cast<int>(trace.incidents().size());
        (*setup.CheckSortieNumerique)(0).setValue(c.numerique ? 1 : 0);
        enAttente(c.code);
        int16_t resultat = 0;
        bool incident = c.incident;
        GestionErreurPCXTools(2, 5, QStringLiteral("Lib_PCX_VL:Essai"), QString::fromLatin1(c.operation),
                              c.detail, resultat, incident);
        dump += QStringLiteral("== %1: code %2, detail %3, incident %4\n")
                    .arg(QString::fromLatin1(c.cas))
                    .arg(c.code)
                    .arg(c.detail)
                    .arg(c.incident);
        for (const QString& l : lignes().mid(avant))
            dump += l + u'\n';
        dump += QStringLiteral("-> PbLErreurPCX %1, result %2, incident %3, incident lines %4, text \"%5\"\n")
                    .arg(PbLErreurPCX)
                    .arg(resultat)
                    .arg(incident)
                    .arg(trace.incidents().size() - incidentsAvant)
                    .arg(PbSErreurPCX[0]);
    }
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("sound/pcx/reporter.log"), dump));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(PcxErreurs, WhileQuittingTheLibraryIsNotAskedAndTheLastCodeStays)
{
    enAttente(-24571);
    PbLErreurPCX = -23804;
    vl::core::PbBFermetureEnCours = true;
    int16_t resultat = 0;
    bool incident = true;
    GestionErreurPCXTools(0, 0, QStringLiteral("M:P"), QStringLiteral("TOOLUnregister"), false, resultat,
                          incident);
    vl::core::PbBFermetureEnCours = false;
    EXPECT_EQ(PbLErreurPCX, -23804);
    EXPECT_EQ(outils.calls(QStringLiteral("TOOLGetLastError")), 0);
    EXPECT_TRUE(lignes().isEmpty()) << lignes().join('\n').toStdString();
    EXPECT_TRUE(incident);
}

TEST_F(PcxErreurs, ParameterErrorsOfTwoCallsNameTheirParameter)
{
    const struct {
        int32_t code;
        const char* operation;
        const char* ajout; // nullptr: the text stays as it was
    } cas[] = {
        {-29439, "TOOLStreamSetRecordFormatEx |In", "Invalid Handle Pipe"},
        {-29439, "TOOLPlayFile", "Invalid Handle Pipe"},
        {-29437, "toolstreamsetrecordformat", "Invalid parameter Mono/Strereo"},
        {-29437, "TOOLPlayFile |Out", "Invalid File Name"},
        {-29430, "TOOLStreamSetRecordFormatEx", "Invalid Frequency"},
        {-29430, "TOOLPLAYFILE", "Invalid Loop Position"},
        {-29418, "TOOLPlayFile", "Invalid End Position"},
        {-29413, "TOOLPlayFile", "Invalid Curve"},
        {-29418, "TOOLStreamSetRecordFormatEx", nullptr}, // an empty cell
        {-29429, "TOOLPlayFile", nullptr},                // 0x8D0B has no name
        {-29440, "TOOLPlayFile", nullptr},
        {-29439, "TOOLRecordFile", nullptr},
        {-29439, "Err: TOOLPlayFile", nullptr},
    };
    for (const auto& c : cas) {
        QString texte = QStringLiteral("Err: ");
        GestionErreurPCXToolsInfoParametres(c.code, QString::fromLatin1(c.operation), texte);
        EXPECT_EQ(texte, c.ajout ? QStringLiteral("Err: \r\n") + QString::fromLatin1(c.ajout)
                                 : QStringLiteral("Err: "))
            << c.code << " " << c.operation;
    }
}

} // namespace
