#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Timer.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace vl::mainwindow {

// The hidden background form's controls: its timers, its hidden lists used as data by the
// whole program, its signal labels, pictures and image lists. What its timers and labels
// do lives with the background form's own handlers, which make the one instance.
class Frm_MainBis : public vl::ui::Form {
public:
    static Frm_MainBis& instance();
    // The background form's handlers give the one instance its behaviour: they make it.
    using Fabrique = Frm_MainBis* (*)();
    static void setFabrique(Fabrique f);
    ~Frm_MainBis() override;

    // ---- Hidden work lists (plain data, with the list boxes' order and lookup) ------------------
    vl::ui::DataList ListeTriee{QStringLiteral("ListeTriee"), true};
    vl::ui::DataList ListeTrieeBis{QStringLiteral("ListeTrieeBis"), true};
    vl::ui::DataList ListeTrieeTer{QStringLiteral("ListeTrieeTer"), true};
    vl::ui::DataList ListeBis{QStringLiteral("ListeBis")};
    vl::ui::DataList Liste{QStringLiteral("Liste")};
    vl::ui::DataList ListeCategories{QStringLiteral("ListeCategories"), true};
    vl::ui::DataList ListeCategorieInactive{QStringLiteral("ListeCategorieInactive")};
    std::array<vl::ui::DataList, 11> ListeEquivalence;
    std::array<vl::ui::DataList, 11> ListeEquivalenceLib;
    vl::ui::DataList& ListeVersionSonCodes(int index);
    vl::ui::DataList ListeDoubleClick{QStringLiteral("ListeDoubleClick"), true};
    vl::ui::DataList ListeCutSound{QStringLiteral("ListeCutSound"), true};
    // Steps 1 (the marked segments), 2 (the queue of steps to play: start in characters
    // 1-10, length in 11-20, ms) and 3 (sorted work list).
    vl::ui::DataList& ListeSteps(int index);
    vl::ui::DataList ListeCategoriesCorrigerDuree{QStringLiteral("ListeCategoriesCorrigerDuree")};
    vl::ui::DataList ListeArtistesCorrigerDuree{QStringLiteral("ListeArtistesCorrigerDuree")};
    // One entry per possible station; its selection marks stations for other procedures.
    vl::ui::DataList ListeStations{QStringLiteral("ListeStations")};
    vl::ui::DataList ListeDeleteFiles{QStringLiteral("ListeDeleteFiles")};
    vl::ui::DataList& ListeArtisteLibelle(int index);
    // The queue of change notices: due time "YYYYMMDDhhmmss" then the 8-character song
    // code; sorted, so the first line is the next one to send.
    vl::ui::DataList ListeUDP{QStringLiteral("ListeUDP"), true};

    // ---- Pictures other windows borrow -----------------------------------------------------
    // The VU-meter surfaces of the DirectX outputs 0 to 3.
    vl::ui::ControlArray<vl::ui::PictureBox> PictureVuMetre{
        *this, QStringLiteral("PictureVuMetre"), {0, 1, 2, 3}};
    // The cartridge buttons' pictures, copied onto the main window's buttons at start-up.
    vl::ui::ControlArray<vl::ui::PictureBox> PictureButtonStop{
        *this, QStringLiteral("PictureButtonStop"), {4}};
    vl::ui::ControlArray<vl::ui::PictureBox> PictureButtonPlay{
        *this, QStringLiteral("PictureButtonPlay"), {4}};
    vl::ui::ControlArray<vl::ui::PictureBox> PictureButtonPause{
        *this, QStringLiteral("PictureButtonPause"), {4}};
    vl::ui::ControlArray<vl::ui::PictureBox> PictureButtonEject{
        *this, QStringLiteral("PictureButtonEject"), {4}};
    // The screen capture's drawing surface.
    vl::ui::PictureBox PicturePrint{*this, QStringLiteral("PicturePrint")};
    // The grids' drag picture, the hand pointer, and a scratch picture for loading and
    // saving song, artist and advertising pictures.
    vl::ui::PictureBox ImageDragAndDrop{*this, QStringLiteral("ImageDragAndDrop")};
    vl::ui::PictureBox ImageHand{*this, QStringLiteral("ImageHand")};
    vl::ui::PictureBox ImageTemp{*this, QStringLiteral("ImageTemp")};
    // The pre-listen buttons' pictures, the conversion pop-up's icons, the clock skeleton's
    // timing and line icons.
    vl::ui::ImageList ImageListPreEcoute{QStringLiteral("ImageListPreEcoute")};
    vl::ui::ImageList ImageListPopup{QStringLiteral("ImageListPopup")};
    vl::ui::ImageList ImageListTiming{QStringLiteral("ImageListTiming")};
    vl::ui::ImageList& ImageListIcones(int index);

    // ---- Timers ---------------------------------------------------------------------------
    vl::ui::Timer TimerMain;
    vl::ui::Timer TimerPtx;
    vl::ui::Timer TimerConvert;
    vl::ui::Timer Timer30s;
    vl::ui::Timer TimerActivite;
    // Sends one queued change notice per tick (5000 ms; 100 ms once a quit was refused).
    vl::ui::Timer TimerUDP;
    // Flashes the window while an incident is unread.
    vl::ui::Timer TimerFlash;
    vl::ui::Timer TimerFocus;
    vl::ui::Timer TimerFormat;
    vl::ui::Timer& TimerCart(int index);

    // ---- Signal labels: a new caption runs the label's handler at once ----------------------
    vl::ui::Label LabelCodeMorceau;
    vl::ui::Label LabelCodeMorceauES;
    vl::ui::Label LabelCodeMorceauPreEcoute;
    vl::ui::Label LabelFichierSonPreEcoute;
    vl::ui::Label LabelStreamStatus;
    vl::ui::Label LabelPipeStatus;
    vl::ui::Label& LabelCartSongId(int index);
    vl::ui::Label& LabelCartSoundFile(int index);
    vl::ui::Label& LabelCartSoundDuration(int index);

protected:
    Frm_MainBis();

    std::array<vl::ui::DataList, 1> listeVersionSonCodes_;
    std::array<vl::ui::DataList, 4> listeSteps_;
    std::array<vl::ui::DataList, 1> listeArtisteLibelle_;
    std::array<vl::ui::ImageList, 1> imageListIcones_{vl::ui::ImageList(QStringLiteral("ImageListIcones"))};
    std::array<std::unique_ptr<vl::ui::Timer>, 8> timerCart_;
    std::array<std::unique_ptr<vl::ui::Label>, 8> labelCartSongId_;
    std::array<std::unique_ptr<vl::ui::Label>, 8> labelCartSoundFile_;
    std::array<std::unique_ptr<vl::ui::Label>, 8> labelCartSoundDuration_;
};

} // namespace vl::mainwindow
