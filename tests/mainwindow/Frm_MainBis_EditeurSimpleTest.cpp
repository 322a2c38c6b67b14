// The simple editor's label: the energy of the announced sound, read from WAV files that
// Python's own wave module writes, and the scroll bars laid out from it.
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/paths/Paths.h"
#include "sound/editeursimple/Lib_EditeurSimple.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "support/TempRoot.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace vl::mainwindow;
using namespace vl::sound;

// Writes a mono WAV with Python's wave module: `frames` frames at `rate` Hz, `width`
// bytes per sample, the sample values given by a Python expression of the frame index i.
QString ecrireWav(const vl::test::TempRoot& root, const QString& nom, int rate, int width, int frames,
                  const QString& expression)
{
    const QString chemin = root.hostPath(nom);
    const QString script =
        QStringLiteral(
            "import wave,struct,sys\n"
            "w=wave.open(sys.argv[1],'wb');w.setnchannels(1);w.setsampwidth(%1);w.setframerate(%2)\n"
            "fmt='<h' if %1==2 else '<B'\n"
            "w.writeframes(b''.join(struct.pack(fmt,int(%4)) for i in range(%3)));w.close()\n")
            .arg(width)
            .arg(rate)
            .arg(frames)
            .arg(expression);
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, chemin});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << "python3 could not write the WAV: " << p.readAllStandardError().toStdString();
    return vl::paths::toLogical(chemin);
}

class EditeurSimple : public ::testing::Test {
protected:
    EditeurSimple()
    {
        ControlesPages::instance().PictureBMPTravail.setWidth(1000);
        ControlesPages::instance().VScrollZoom.setMin(1);
    }
    void annoncer(const QString& fichier, int32_t duree)
    {
        AffichageES.FichierSon = fichier;
        SonEnEdition.Duree = duree;
        Frm_MainBis_Evenements::instance().LabelCodeMorceauES.setCaption(QString());
        Frm_MainBis_Evenements::instance().LabelCodeMorceauES.setCaption(QStringLiteral("00001234"));
    }
    vl::test::TempRoot root_;
};

TEST_F(EditeurSimple, LayoutFollowsTheNumberOfEnergyValues)
{
    struct Cas {
        int valeurs;
        int diviseur, maxLateral, maxZoom;
    };
    // 8-bit mono at 1000 Hz: 24 frames per energy value.
    const Cas cas[] = {
        {100000, 4, 25000, 32}, {1000, 1, 1000, 1}, {32766, 1, 32766, 32}, {40000, 2, 20000, 32}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeurs);
        const QString f = ecrireWav(root_, QStringLiteral("s%1.wav").arg(c.valeurs), 1000, 1, 24 * c.valeurs,
                                    QStringLiteral("128+(i%50)"));
        AffichageES.Redessins.clear();
        annoncer(f, c.valeurs * 24);
        EXPECT_EQ(AffichageES.NbValeurs, c.valeurs);
        EXPECT_EQ(AffichageES.Diviseur, c.diviseur);
        EXPECT_EQ(ControlesPages::instance().HScrollESLateral.Min(), 1);
        EXPECT_EQ(ControlesPages::instance().HScrollESLateral.Max(), c.maxLateral);
        EXPECT_EQ(ControlesPages::instance().VScrollZoom.Max(), c.maxZoom);
        EXPECT_EQ(AffichageES.MarqueDebut, 0);
        EXPECT_EQ(AffichageES.MarqueFin, c.valeurs * 24);
        EXPECT_DOUBLE_EQ(AffichageES.MsParValeur, 24.0);
        EXPECT_EQ(AffichageES.Redessins, QStringList{QStringLiteral("Spectre")});
    }
}

TEST_F(EditeurSimple, EnergyIsThePeakOfEachSlice)
{
    // 16-bit at 8000 Hz: 192 frames per value; slice 0 peaks at 1000, slice 1 at -20000.
    const QString f =
        ecrireWav(root_, QStringLiteral("p.wav"), 8000, 2, 384,
                  QStringLiteral("(1000 if i==5 else 10) if i<192 else (-20000 if i==300 else 0)"));
    int32_t n = 0;
    std::vector<int16_t> v;
    EXPECT_TRUE(EnergieLit(n, f, 48, v));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(v, (std::vector<int16_t>{1000, 20000}));
}

TEST_F(EditeurSimple, ASoundWithoutEnergyClearsThePicturesAndRedrawsOnlyTheMarks)
{
    root_.writeFile(QStringLiteral("not-a-wav.wav"), QByteArray("ID3\x03 not a wave file", 20));
    for (const QString& f : {vl::paths::toLogical(root_.hostPath(QStringLiteral("absent.wav"))),
                             vl::paths::toLogical(root_.hostPath(QStringLiteral("not-a-wav.wav")))}) {
        SCOPED_TRACE(f.toStdString());
        AffichageES.Redessins.clear();
        annoncer(f, 5000);
        EXPECT_EQ(AffichageES.NbValeurs, 0);
        EXPECT_EQ(AffichageES.Redessins,
                  (QStringList{QStringLiteral("Effacer"), QStringLiteral("Pointeur 0"),
                               QStringLiteral("Pointeur 4"), QStringLiteral("Pointeur 1"),
                               QStringLiteral("Pointeur 5"), QStringLiteral("Pointeur 7")}));
    }
}

TEST_F(EditeurSimple, TheSameSoundAnnouncedAgainIsRedrawnAndAnEmptyCaptionDoesNothing)
{
    const QString f = ecrireWav(root_, QStringLiteral("r.wav"), 1000, 1, 2400, QStringLiteral("128"));
    annoncer(f, 2400);
    annoncer(f, 2400);
    EXPECT_EQ(AffichageES.Redessins, (QStringList{QStringLiteral("Spectre"), QStringLiteral("Spectre")}));
    Frm_MainBis_Evenements::instance().LabelCodeMorceauES.setCaption(QStringLiteral("   "));
    EXPECT_EQ(AffichageES.Redessins.size(), 2);
}

} // namespace
