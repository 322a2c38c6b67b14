#pragma once
#include "core/ConfigTestSupport.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Site.h"
#include "mainwindow/Lib_Main.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"

#include <QProcess>

namespace vl::test {

// A run on the one-base fixture site: the site is read, the settings window and the
// reference-list window start unloaded, and nothing is remembered from another test.
class SettingsTest : public RunTest {
protected:
    SettingsTest()
    {
        root_.copyFixture(QStringLiteral("sites/one-base"), QString());
        vl::core::PbBFrmSetupEnChargement = true; // the site's own trace lines
        vl::core::InitGeneralPath(-1);
        vl::core::InitGeneralSite(-1);
        vl::core::PbBFrmSetupEnChargement = false;
        vl::core::ListeLogTemp().clear();
    }
    vl::settings::FrmSetup& setup() { return vl::settings::FrmSetup::instance(); }

    // Writes a settings file given as lines (CRLF, Windows-1252 is ASCII here).
    void ecrireIni(const QString& logical, const QStringList& lignes)
    {
        writeLogical(logical, (lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    QString lire(const QString& logical, const QString& section, const QString& cle)
    {
        return vl::core::LectureIni(logical, section, cle, QStringLiteral("<absent>"));
    }
    // Asks Python's own INI reader for a value of a file we wrote: the independent check
    // that the other programs of the site can read it. Each file is read once.
    QString lirePython(const QString& logical, const QString& section, const QString& cle)
    {
        const QString h = host(logical);
        const QDateTime date = QFileInfo(h).lastModified();
        if (!lusParPython_.contains(h) || datesPython_.value(h) != date) {
            QProcess p;
            p.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import configparser,sys\n"
                                    "c=configparser.RawConfigParser(strict=False,interpolation=None)\n"
                                    "c.optionxform=str\nc.read(sys.argv[1],encoding='cp1252')\n"
                                    "for s in c.sections():\n"
                                    "  for k,v in c.items(s): sys.stdout.write(s+'\\t'+k+'\\t'+v+'\\n')"),
                     h});
            p.waitForFinished();
            QMap<QString, QString> valeurs;
            for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
                const QStringList c = l.split(QLatin1Char('\t'));
                if (c.size() == 3)
                    valeurs[c[0] + QLatin1Char('|') + c[1]] = c[2];
            }
            lusParPython_[h] = valeurs;
            datesPython_[h] = date;
        }
        return lusParPython_[h].value(section + QLatin1Char('|') + cle, QStringLiteral("<absent>"));
    }
    QMap<QString, QMap<QString, QString>> lusParPython_;
    QMap<QString, QDateTime> datesPython_;
    QString posteIni() { return vl::settings::FichierSettingsPoste(); }
    QString configBase(const QString& nom) { return vl::settings::FichierConfigBase(0, nom); }
    QString localBase(const QString& nom) { return vl::settings::FichierLocalBase(0, nom); }
    // The trace lines kept so far, without their time stamps.
    QStringList traces() const
    {
        QStringList t;
        for (const QString& l : vl::core::ListeLogTemp())
            t << l.mid(12);
        for (const QString& l : vl::settings::FrmSetup::instance().ListeLog)
            t << l.mid(12);
        return t;
    }
};

} // namespace vl::test
