// The started program on the default site with the fixture library: a song's three-minute
// house sound made by the program's own converter, announced to the simple editor's label,
// gets its energy file built beside it (read back by a Python reader) and its waveform drawn.
// With VL_SHOT_DIR set, the drawing is saved there as a PNG to be looked at.
#include "FixtureLibraryRun.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFixtures.h"
#include "platform/converter/Converter.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/VbColor.h"
#include "sound/diffuseur/Lib_Diffuseur.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/editeursimple/Lib_EditeurSimple.h"
#include "sound/pointeurs/Lib_Pointeurs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

using namespace vl::mainwindow;
using vl::test::audio::run;

namespace {

class EnergieProgramme : public vl::test::FixtureLibraryRun {
protected:
    void SetUp() override
    {
        vl::audio::engine().setSinkFactory(vl::audio::nullSinks());
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        Frm_Main_Evenements::instance().Form_Initialize();
        Frm_Main_Evenements::instance().Load();
    }
    void TearDown() override { vl::audio::engine().setSinkFactory({}); }
};

TEST_F(EnergieProgramme, TheSimpleEditorsLabelReadsTheEnergyOfAConvertedSongAndItsWaveformIsDrawn)
{
    const QString code = QStringLiteral("00000002");
    const QString son = vl::sound::DetermineFichierSonServeur(code);
    ASSERT_FALSE(son.isEmpty());
    ASSERT_TRUE(son.endsWith(QStringLiteral(".s48"), Qt::CaseInsensitive)) << son.toStdString();
    const QString hote = vl::paths::toHost(son);
    QDir().mkpath(QFileInfo(hote).path());
    // Three minutes of a song-like sound, then the program's converter makes the house sound.
    const QString source = QFileInfo(hote).path() + QStringLiteral("/source.wav");
    const auto r = run(QStringLiteral("sox"), {QStringLiteral("-n"),        QStringLiteral("-r"),
                                               QStringLiteral("44100"),     QStringLiteral("-c"),
                                               QStringLiteral("2"),         QStringLiteral("-b"),
                                               QStringLiteral("16"),        source,
                                               QStringLiteral("synth"),     QStringLiteral("180"),
                                               QStringLiteral("pinknoise"), QStringLiteral("sine"),
                                               QStringLiteral("330"),       QStringLiteral("tremolo"),
                                               QStringLiteral("0.2"),       QStringLiteral("80"),
                                               QStringLiteral("fade"),      QStringLiteral("q"),
                                               QStringLiteral("20"),        QStringLiteral("180"),
                                               QStringLiteral("30"),        QStringLiteral("vol"),
                                               QStringLiteral("0.8")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const vl::converter::Outcome fait =
        vl::converter::convert({vl::paths::toLogical(source), son, vl::converter::Encoding{}, {}});
    ASSERT_TRUE(fait.ok()) << fait.reason.toStdString();
    int32_t frequence = 0;
    const int32_t duree = vl::sound::VerificationDureeSon(son, frequence, false);
    EXPECT_NEAR(duree, 180000, 48);

    // The background form's label announces the sound to the simple editor.
    vl::sound::AffichageES.FichierSon = son;
    vl::sound::SonEnEdition.Duree = duree;
    Frm_MainBis_Evenements::instance().LabelCodeMorceauES.setCaption(code);
    const int32_t n = vl::sound::PbLNbEnergie;
    EXPECT_EQ(n, static_cast<int32_t>(QFileInfo(hote).size() / 768));
    EXPECT_EQ(vl::sound::AffichageES.NbValeurs, n);
    const QString gpx =
        QFileInfo(hote).path() + u'/' + QFileInfo(hote).completeBaseName() + QStringLiteral(".gpx");
    ASSERT_TRUE(QFileInfo::exists(gpx));

    // An independent reader: the records of the energy file against the level words.
    const char* lecteur = R"(
import sys, struct
d = open(sys.argv[1], 'rb').read(); s = open(sys.argv[2], 'rb').read()
n = len(s) // 768
def niveau(k):
    a, = struct.unpack('>H', s[k*768+763:k*768+765]); b, = struct.unpack('>H', s[k*768+766:k*768+768])
    return round((a + b) / 2 * 100 / 65535)
attendu = [niveau(k) for k in range(n)]
assert len(d) == (n + 3999) // 4000 * 4096, 'size'
lus = []
for r in range(len(d) // 4096):
    b = d[r*4096:(r+1)*4096]
    assert int(b[0:10]) == int(sys.argv[3]), 'duree'
    assert int(b[10:20]) == n, 'total'
    k = int(b[20:30]); lus += list(b[30:30+k])
    assert b[30+k:] == b' ' * (4066 - k), 'blanks'
assert lus == attendu, 'values'
print(n, max(lus))
)";
    const auto p = run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(lecteur), gpx,
                                                   hote, QString::number(duree)});
    EXPECT_EQ(p.exitCode, 0) << p.err.toStdString();
    EXPECT_EQ(p.out.trimmed().split(' ').value(0).toInt(), n);
    EXPECT_GT(p.out.trimmed().split(' ').value(1).toInt(), 10) << "the sound is not silent";

    // The waveform of the whole sound, 1000 x 120 pixels.
    vl::ui::Form form(QStringLiteral("FrmTest"));
    vl::ui::PictureBox image(form, QStringLiteral("PictureMP2"));
    image.Move(0, 0, 1000 * 15.0, 120 * 15.0);
    image.setBackColor(0x202020);
    float echelle = 0;
    const int32_t vert = 0x40C040;
    const float level = 0;
    vl::sound::EnergieAffiche(image, n, echelle, 0, vl::sound::PbTabEnergie, vert, level);
    EXPECT_FLOAT_EQ(echelle, 1000.0f / static_cast<float>(n));
    const QImage dessin = image.Picture().toImage();
    ASSERT_EQ(dessin.size(), QSize(1000, 120));
    // The fades in and out: the curve is low at the ends and high in the middle.
    const auto hauteur = [&](int x) {
        int h = 0;
        for (int y = 0; y < dessin.height(); ++y)
            h += dessin.pixelColor(x, y) == vl::ui::colorFromVb(vert) ? 1 : 0;
        return h;
    };
    EXPECT_LT(hauteur(5), hauteur(500));
    EXPECT_LT(hauteur(995), hauteur(500));
    if (const QByteArray dossier = qgetenv("VL_SHOT_DIR"); !dossier.isEmpty()) {
        EXPECT_TRUE(dessin.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/s21a-energy-curve.png")));
    }
}

} // namespace
