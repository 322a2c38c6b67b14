#pragma once
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace vl::test {

// Collects the trace lines written while it lives, as the loaded settings window does,
// and the main window's first incident list. No box may come up meanwhile. Make it
// after the test's run root: an incident line writes the day's file at once, into a
// log folder of its own under that root.
class TraceCapture {
public:
    TraceCapture() : before_(vl::core::PbBFrmSetupCharge), scoped_(user_)
    {
        static int serie = 0;
        user_.onFailure = [](const QString& prompt) { ADD_FAILURE() << prompt.toStdString(); };
        vl::core::PbBFrmSetupCharge = true;
        dossierLog_ = vl::core::PbTBase[0].DossierLogHisto;
        vl::core::PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\LogHisto%1\\").arg(++serie);
        vl::settings::FrmSetup::instance().ListeLog.clear();
        vl::mainwindow::Frm_Main::instance().ListeIncidents(0).clear();
    }
    ~TraceCapture()
    {
        vl::settings::FrmSetup::instance().ListeLog.clear();
        vl::core::PbBFrmSetupCharge = before_;
        vl::core::PbTBase[0].DossierLogHisto = dossierLog_;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Every line of the run so far: those already in the day's file, then those waiting.
    QStringList lines() const
    {
        QStringList all;
        const auto dossier = vl::paths::tryToHost(vl::core::PbTBase[0].DossierLogHisto);
        if (dossier) {
            for (const QString& nom :
                 QDir(*dossier).entryList({QStringLiteral("*.Log")}, QDir::Files, QDir::Name)) {
                QFile f(QDir(*dossier).filePath(nom));
                if (f.open(QIODevice::ReadOnly))
                    all +=
                        vl::text::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            }
        }
        return all + vl::settings::FrmSetup::instance().ListeLog;
    }
    QStringList& incidents() const { return vl::mainwindow::Frm_Main::instance().ListeIncidents(0); }
    // The lines whose text (after the stamp) is exactly `text`.
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& l : lines())
            if (l.endsWith(text))
                ++n;
        return n;
    }
    bool has(const QString& text) const { return count(text) > 0; }
    bool hasIncident(const QString& text) const
    {
        for (const QString& l : incidents())
            if (l.contains(text))
                return true;
        return false;
    }
    vl::interaction::ScriptedInteraction& user() { return user_; }

private:
    bool before_;
    QString dossierLog_;
    vl::interaction::ScriptedInteraction user_;
    vl::interaction::ScopedInteraction scoped_;
};

// Database files of base 0 on the real record engine, made empty in the data folder of
// a fresh run root and opened for the stations given; closed again at the end.
class BaseDeTest : public ::testing::Test {
protected:
    BaseDeTest(std::initializer_list<int16_t> fichiers, int16_t stations)
        : fichiers_(fichiers), stations_(stations)
    {
    }
    void SetUp() override
    {
        vl::core::InitGeneralData();
        vl::core::PbBCatalogueCharge = true;
        vl::core::PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        vl::core::PbTBase[0].NbStation = stations_;
        QDir().mkpath(root.hostPath(QStringLiteral("C/Velmora/Data")));
        for (int16_t f : fichiers_)
            for (int16_t s = 1; s <= stations_; ++s) {
                vl::core::InitStructureFichierBTR(f, true);
                vl::core::CreationStructureVide(vl::core::PbTBase[0].DossierData +
                                                vl::core::NomFichierBTR(f, s - 1));
                vl::core::FichierPervasiveOuvrir(0, s, s, f, 0);
                ASSERT_TRUE(vl::core::PbBFichierOuvert[0][s][f]) << f << " " << s;
            }
        vl::core::PbBUtilitairesEnCours = true; // the test's own writes keep no change journal
    }
    void TearDown() override
    {
        for (int16_t f : fichiers_)
            vl::core::FichierPervasiveFermer(0, 1, stations_, f);
    }
    // The host path of a station's copy of a file.
    QString fichierHote(int16_t fichier, int16_t station) const
    {
        return vl::paths::toHost(vl::core::PbTBase[0].DossierData +
                                 vl::core::NomFichierBTR(fichier, station - 1));
    }

    TempRoot root;
    TraceCapture trace;
    vl::process::RecordingTermination termination;
    vl::process::ScopedTermination scopedTermination{termination};

private:
    std::vector<int16_t> fichiers_;
    int16_t stations_;
};

// The output lines of a Python program given the texts as arguments: the second oracle
// for calendars, text encodings and identifier forms.
inline QStringList pythonLines(const QString& program, const QStringList& args = {})
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), program} + args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Characters given by their Windows-1252 codes.
inline QString octets(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes)
        s += QChar(vl::text::cp1252ToUnicode(static_cast<uint8_t>(c)));
    return s;
}

} // namespace vl::test
