#pragma once
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/text/Cp1252.h"
#include "support/ScriptedUser.h"
#include "support/TempRoot.h"
#include "support/Templates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace vl::test {

// The three-station music library of the base tools, opened as the program opens a base,
// in a run root of its own: station 1 chosen in the search bar's station list, the sound
// folders of the natures it holds, a fake clock, and a scripted user that fails the test on
// any prompt it was not told about.
class Bibliotheque : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace vl::core;
        PbBFrmSetupEnChargement = true;
        PbINoBase = 0;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].NbStation = 3;
        const QString dossier = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        QDir().mkpath(dossier);
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        ASSERT_EQ(copyFixtureLibrary(dossier), QString()) << "the base tools must be built";
        const char* const dossiers[] = {"Musique",  "Jingles",    "Liners", "Rubriques", "Infos", "Emissions",
                                        "Annonces", "Chroniques", "Speak",  "PreEcoute", "Pub"};
        for (int t = 0; t < 11; ++t)
            PbSDossierSon[0][static_cast<size_t>(t)][0] =
                QStringLiteral("C:\\Sons\\") + QLatin1String(dossiers[t]) + QLatin1Char('\\');
        auto& stations = vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
        stations.Clear();
        for (const char* s : {"Radio Nord", "Radio Sud", "Radio Est"})
            stations.AddItem(QString::fromLatin1(s));
        stations.setListIndex(0);
        PervasiveOuvertureFichiers(0, 1, 3);
        ASSERT_TRUE(PbBBaseOuverte[0]);
        reportedErrors().clear();
    }
    void TearDown() override { vl::core::PervasiveFermetureFichiers(0, 1, vl::core::kNbStationsBTR); }

    // What the sqlite3 tool answers on a database file of the base (a file name such as
    // "ZEREA26.bt6").
    QString sqlite(const QString& fichier, const QString& sql) const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"),
                {root_.hostPath(QStringLiteral("C/Velmora/Data/") + fichier), sql});
        p.waitForFinished(30000);
        return vl::text::fromCp1252(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    }
    // Writes a host file of the run root at a logical path.
    void ecrire(const QString& logique, const QByteArray& octets) const
    {
        const QString h = vl::paths::toHost(logique);
        QDir().mkpath(QFileInfo(h).absolutePath());
        QFile f(h);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    // A wave file of 48000 Hz, 16 bits, stereo, of `ms` milliseconds of silence.
    static QByteArray wave(int ms)
    {
        const uint32_t donnees = static_cast<uint32_t>(ms) * 192;
        QByteArray b("RIFF");
        const auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        const auto u16 = [&](uint16_t v) {
            b.append(static_cast<char>(v & 0xFF));
            b.append(static_cast<char>(v >> 8));
        };
        u32(36 + donnees);
        b.append("WAVEfmt ");
        u32(16);
        u16(1);
        u16(2);
        u32(48000);
        u32(192000);
        u16(4);
        u16(16);
        b.append("data");
        u32(donnees);
        b.append(QByteArray(static_cast<int>(donnees), '\0'));
        return b;
    }
    // Inserts a record into a file of a station through the database call.
    static void inserer(int16_t fichier, int16_t station, const QString& cle)
    {
        QString c = cle;
        vl::core::BTRieve(0, 2, c, 0, fichier, station, QStringLiteral("Test:Inserer"));
        ASSERT_EQ(vl::core::PbIStatus, 0) << fichier;
    }

    TempRoot root_;
    ScriptedUser user_;
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
    vl::clock::FakeClock clock_{5'000'000, QDateTime(QDate(2026, 12, 16), QTime(9, 5, 3))};
    vl::clock::ScopedClock scopedClock_{clock_};
};

} // namespace vl::test
