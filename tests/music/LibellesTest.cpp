// The labels of a category code and of a song code, read from a real base.
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "grids/GrillesTestSupport.h"
#include "music/Lib_Library.h"
#include "support/Templates.h"

#include <QDir>

namespace vl::test {
namespace {

using vl::core::Current;

class Libelles : public GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        const QString data = host(vl::core::PbTBase[0].DossierData);
        QDir().mkpath(data);
        copyEmptyBase(data, 1);
        vl::core::PbTBase[0].NbStation = 1;
        vl::core::PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(vl::core::PbBBaseOuverte[0]);
        vl::core::reportedErrors().clear();
    }
    void TearDown() override
    {
        vl::core::PervasiveFermetureFichiers(0, 1, vl::core::kNbStationsBTR);
        GrillesTest::TearDown();
    }
    static void inserer(int16_t fichier, QString cle)
    {
        vl::core::BTRieve(0, 2, cle, 0, fichier, 1, QStringLiteral("Test:Inserer"));
        ASSERT_EQ(vl::core::PbIStatus, 0);
    }
};

// A category's trimmed label; a blank label or a missing category gives the code as asked.
TEST_F(Libelles, CategoryLabel)
{
    for (const auto& [code, libelle] : {std::pair{"POP01", "  Pop actuelle "}, std::pair{"VIDE1", ""}}) {
        vl::core::RecordCode& r = Current<21>();
        r.clear();
        r.kind() = QStringLiteral("CATEG");
        r.code() = QString::fromLatin1(code);
        r.label() = QString::fromUtf8(libelle);
        inserer(21, QStringLiteral("CATEG") + QString::fromLatin1(code));
    }
    const std::pair<const char*, const char*> cas[] = {{"POP01", "Pop actuelle"},
                                                       {"VIDE1", "Catégorie: VIDE1"},
                                                       {"ABSEN", "Catégorie: ABSEN"},
                                                       {"     ", "Catégorie:      "}};
    for (const auto& [code, attendu] : cas)
        EXPECT_EQ(vl::music::LibCategorie(0, 1, QString::fromLatin1(code)), QString::fromUtf8(attendu))
            << code;
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// A song's trimmed title, with its version text when asked; nothing for a blank code or a
// song that is not there; a song without a title is named by its code.
TEST_F(Libelles, SongTitle)
{
    const struct {
        const char *code, *titre, *version;
    } morceaux[] = {{"00000001", " Envole-moi ", "Live"}, {"00000002", "", ""}};
    for (const auto& m : morceaux) {
        vl::core::RecordMorceau& r = Current<22>();
        r.clear();
        r.code() = QString::fromLatin1(m.code);
        r.title() = QString::fromUtf8(m.titre);
        r.versionLabel() = QString::fromUtf8(m.version);
        inserer(22, QString::fromLatin1(m.code));
    }
    const struct {
        const char* code;
        int16_t version;
        const char* attendu;
    } cas[] = {{"00000001", 0, "Envole-moi"},
               {"00000001", -1, "Envole-moi [Live]"},
               {"00000002", 0, "Morceau: 00000002"},
               {"00000009", 0, ""},
               {"        ", 0, ""}};
    for (const auto& k : cas) {
        int16_t version = k.version;
        EXPECT_EQ(vl::music::LibMorceau(0, 1, QString::fromLatin1(k.code), version),
                  QString::fromUtf8(k.attendu))
            << k.code << " " << k.version;
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

} // namespace
} // namespace vl::test
