#pragma once
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/forms/TamponLigne.h"
#include "grids/GrillesTestSupport.h"
#include "skeleton/FrmMusSquelette.h"
#include "support/Templates.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

namespace vl::test {

// The skeleton window on the one-base fixture site, from the look a new workstation has,
// with no error reported. With ouvrirBase() a base made by the empty-base tool is open on
// station 1 (files 21, 22 and 30 among the others).
class SqueletteTest : public GrillesTest {
protected:
    void TearDown() override
    {
        if (baseOuverte_)
            vl::core::PervasiveFermetureFichiers(0, 1, vl::core::kNbStationsBTR);
        GrillesTest::TearDown();
    }

    static vl::skeleton::FrmMusSquelette& fenetre()
    {
        vl::skeleton::FrmMusSquelette& f = vl::skeleton::FrmMusSquelette::instance();
        f.Load();
        return f;
    }
    static vl::spread::Spread& grille() { return fenetre().fpSpreadSquelette; }
    static vl::skeleton::TypeTamponLigne& tampon(int sheet) { return vl::skeleton::TamponSheet(sheet); }
    static QStringList erreurs() { return vl::core::reportedErrors(); }

    void ouvrirBase()
    {
        const QString data = host(vl::core::PbTBase[0].DossierData);
        QDir().mkpath(data);
        // The site's own file 0 is left as it is; the others are made.
        copyEmptyBase(data, 1);
        vl::core::PbTBase[0].NbStation = 1;
        vl::core::PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(vl::core::PbBBaseOuverte[0]);
        baseOuverte_ = true;
        vl::core::reportedErrors().clear();
    }
    // Inserts the current record of a file on station 1.
    static void inserer(int16_t fichier, QString cle)
    {
        vl::core::BTRieve(0, 2, cle, 0, fichier, 1, QStringLiteral("Test:Inserer"));
        ASSERT_EQ(vl::core::PbIStatus, 0) << fichier << " " << cle.toStdString();
    }
    static void categorie(const QString& code, const QString& libelle)
    {
        vl::core::RecordCode& r = vl::core::Current<21>();
        r.clear();
        r.kind() = QStringLiteral("CATEG");
        r.code() = code;
        r.label() = libelle;
        inserer(21, QStringLiteral("CATEG") + code);
    }
    static void morceau(const QString& code, const QString& titre)
    {
        vl::core::RecordMorceau& m = vl::core::Current<22>();
        m.clear();
        m.code() = code;
        m.title() = titre;
        inserer(22, code);
    }

    // A row's texts, by column, for what a display routine and the timing pass write.
    static void cellules(int row, std::initializer_list<std::pair<int, const char*>> textes)
    {
        for (const auto& [c, t] : textes)
            grille().SetText(c, row, QString::fromUtf8(t));
    }

    // The answer of the sqlite3 program to a query on a database file, trimmed.
    static QString sqlite(const QString& fichier, const QString& requete)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), fichier, requete});
        if (!p.waitForFinished(30000))
            return QStringLiteral("<sqlite3 did not answer>");
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private:
    bool baseOuverte_ = false;
};

} // namespace vl::test
