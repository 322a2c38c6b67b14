// The simple editor's label: the energy of the announced sound, read from its energy file (or
// built from WAV files that Python's own wave module writes), and the scroll bars laid out
// from it.
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "sound/diffuseur/Lib_Diffuseur.h"
#include "sound/editeursimple/Lib_EditeurSimple.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "support/TempRoot.h"

#include <QFileInfo>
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

// Writes an energy file of `valeurs` values, all 40, built for `duree` ms, with Python's struct
// module: the handler then reads it as it stands.
void ecrireEnergie(const QString& hote, int valeurs, int duree)
{
    const QString script = QStringLiteral(
        "import sys\n"
        "n,d=int(sys.argv[2]),int(sys.argv[3]);o=open(sys.argv[1],'wb')\n"
        "for r in range((n+3999)//4000):\n"
        " k=min(4000,n-r*4000)\n"
        " o.write(b'%010d%010d%010d'%(d,n,k)+bytes([40])*k+b' '*(4066-k))\n");
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"), script, hote, QString::number(valeurs), QString::number(duree)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << "python3 could not write the energy file: " << p.readAllStandardError().toStdString();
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
    const Cas cas[] = {
        {100000, 4, 25000, 32}, {1000, 1, 1000, 1}, {32766, 1, 32766, 32}, {40000, 2, 20000, 32}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeurs);
        const QString f = vl::paths::toLogical(root_.hostPath(QStringLiteral("s%1.s48").arg(c.valeurs)));
        ecrireEnergie(root_.hostPath(QStringLiteral("s%1.gpx").arg(c.valeurs)), c.valeurs, c.valeurs * 24);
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

TEST_F(EditeurSimple, AWavSoundGetsItsEnergyFileBuiltAndReadThroughTheSharedValues)
{
    // 16-bit at 8000 Hz: 192 frames per value; block 1 at magnitude 8175 gives 64, block 2 at
    // magnitude 48 gives 0, read back as 1.
    const QString f = ecrireWav(root_, QStringLiteral("p.wav"), 8000, 2, 384,
                                QStringLiteral("8175 if i<192 else -48"));
    annoncer(f, 1000); // no energy file: stored duration 0, more than 96 ms away
    EXPECT_EQ(AffichageES.NbValeurs, 2);
    EXPECT_EQ(AffichageES.Valeurs, (std::vector<int16_t>{64, 1}));
    EXPECT_EQ(PbLNbEnergie, 2);
    EXPECT_EQ(PbTabEnergie, (std::vector<uint8_t>{0, 64, 1}));
    EXPECT_TRUE(QFileInfo::exists(root_.hostPath(QStringLiteral("p.gpx"))));
}

TEST_F(EditeurSimple, ASoundWithoutEnergyClearsThePicturesAndRedrawsOnlyTheMarks)
{
    root_.writeFile(QStringLiteral("not-a-wav.wav"), QByteArray("ID3\x03 not a wave file", 20));
    for (const QString& f : {vl::paths::toLogical(root_.hostPath(QStringLiteral("absent.wav"))),
                             vl::paths::toLogical(root_.hostPath(QStringLiteral("not-a-wav.wav")))}) {
        SCOPED_TRACE(f.toStdString());
        vl::interaction::ScriptedInteraction script;
        vl::interaction::ScopedInteraction scoped(script);
        if (f.endsWith(QStringLiteral("not-a-wav.wav")))
            script.expectMsgBox(QStringLiteral("Le fichier n'est pas un fichier Wave:\r\n\r\n") + f,
                                vl::interaction::vbOK);
        AffichageES.Redessins.clear();
        annoncer(f, 5000);
        EXPECT_EQ(script.pending(), 0);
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
