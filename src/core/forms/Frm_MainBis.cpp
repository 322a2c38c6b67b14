#include "core/forms/Frm_MainBis.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <utility>

namespace vl::mainwindow {

namespace {
Frm_MainBis::Fabrique& fabrique()
{
    static Frm_MainBis::Fabrique f = nullptr;
    return f;
}
} // namespace

void Frm_MainBis::setFabrique(Fabrique f)
{
    fabrique() = f;
}

namespace {
Frm_MainBis*& instanceFrm_MainBis()
{
    static Frm_MainBis* form = nullptr;
    return form;
}

// A new run starts without the window: the next use makes it as designed.
const vl::reset::Registration kResetFrm_MainBis("Frm_MainBis window", vl::reset::Stage::Windows,
                                                [] { delete std::exchange(instanceFrm_MainBis(), nullptr); });
} // namespace

Frm_MainBis& Frm_MainBis::instance()
{
    // Lives until the end of the run, like the program's other windows.
    Frm_MainBis*& form = instanceFrm_MainBis();
    if (!form)
        form = fabrique() ? fabrique()() : new Frm_MainBis();
    return *form;
}

Frm_MainBis::Frm_MainBis()
    : vl::ui::Form(QStringLiteral("Frm_MainBis")), TimerMain(*this, QStringLiteral("TimerMain"), 100, true),
      TimerPtx(*this, QStringLiteral("TimerPtx"), 100, true),
      TimerConvert(*this, QStringLiteral("TimerConvert"), 500, true),
      Timer30s(*this, QStringLiteral("Timer30s"), 1000, true),
      TimerActivite(*this, QStringLiteral("TimerActivite"), 10000, true),
      TimerUDP(*this, QStringLiteral("TimerUDP"), 5000, true),
      TimerFlash(*this, QStringLiteral("TimerFlash"), 100, false),
      TimerFocus(*this, QStringLiteral("TimerFocus"), 200, false),
      TimerFormat(*this, QStringLiteral("TimerFormat"), 4000, false),
      LabelCodeMorceau(*this, QStringLiteral("LabelCodeMorceau")),
      LabelCodeMorceauES(*this, QStringLiteral("LabelCodeMorceauES")),
      LabelCodeMorceauPreEcoute(*this, QStringLiteral("LabelCodeMorceauPreEcoute")),
      LabelFichierSonPreEcoute(*this, QStringLiteral("LabelFichierSonPreEcoute")),
      LabelStreamStatus(*this, QStringLiteral("LabelStreamStatus"), QStringLiteral("1")),
      LabelPipeStatus(*this, QStringLiteral("LabelPipeStatus"), QStringLiteral("1"))
{
    setCaption(QStringLiteral("Blind Main Form"));
    for (size_t i = 0; i < timerCart_.size(); ++i) {
        timerCart_[i] = std::make_unique<vl::ui::Timer>(*this, QStringLiteral("TimerCart"), 200, false);
        timerCart_[i]->setIndex(static_cast<int>(i));
        labelCartSongId_[i] = std::make_unique<vl::ui::Label>(*this, QStringLiteral("LabelCartSongId"));
        labelCartSongId_[i]->setIndex(static_cast<int>(i));
        labelCartSoundFile_[i] = std::make_unique<vl::ui::Label>(*this, QStringLiteral("LabelCartSoundFile"));
        labelCartSoundFile_[i]->setIndex(static_cast<int>(i));
        labelCartSoundDuration_[i] =
            std::make_unique<vl::ui::Label>(*this, QStringLiteral("LabelCartSoundDuration"));
        labelCartSoundDuration_[i]->setIndex(static_cast<int>(i));
    }
    for (size_t i = 0; i < listeSteps_.size(); ++i)
        listeSteps_[i] = vl::ui::DataList(QStringLiteral("ListeSteps"), i == 3);
}

Frm_MainBis::~Frm_MainBis() = default;

vl::ui::DataList& Frm_MainBis::ListeVersionSonCodes(int index)
{
    if (index != 0)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return listeVersionSonCodes_[0];
}

vl::ui::DataList& Frm_MainBis::ListeSteps(int index)
{
    if (index < 1 || index > 3)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return listeSteps_[static_cast<size_t>(index)];
}

vl::ui::DataList& Frm_MainBis::ListeArtisteLibelle(int index)
{
    if (index != 0)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return listeArtisteLibelle_[0];
}

namespace {
template <class T> T& element(std::array<std::unique_ptr<T>, 8>& a, int index)
{
    if (index < 0 || index > 7)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return *a[static_cast<size_t>(index)];
}
} // namespace

vl::ui::Timer& Frm_MainBis::TimerCart(int index)
{
    return element(timerCart_, index);
}
vl::ui::ImageList& Frm_MainBis::ImageListIcones(int index)
{
    if (index != 0)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return imageListIcones_[0];
}
vl::ui::Label& Frm_MainBis::LabelCartSongId(int index)
{
    return element(labelCartSongId_, index);
}
vl::ui::Label& Frm_MainBis::LabelCartSoundFile(int index)
{
    return element(labelCartSoundFile_, index);
}
vl::ui::Label& Frm_MainBis::LabelCartSoundDuration(int index)
{
    return element(labelCartSoundDuration_, index);
}

} // namespace vl::mainwindow
