#include "settings/FrmSetup.h"

#include "core/Lib_Public_Erreur.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ScrollBar.h"

#include <initializer_list>

// The board controls of the audio pages: what the PCX boards are asked for on each output
// and on the input, and the recorder's settings read at every recording start.
namespace vl::settings {

namespace {

using vl::ui::ComboBox;
using vl::ui::ControlArray;
using vl::ui::ListBox;

constexpr const char* kFormats[] = {"MPEG Layer 1",     "MPEG Layer 2",     "MPEG Layer 3",
                                    "Linéaire  8 bits", "Linéaire 16 bits", "Linéaire 24 bits"};
constexpr const char* kClocks[] = {"Digital",  "Digital Synchro", "Word Clock", "Cobranet Clock", "No Clock",
                                   "8000 Hz",  "11025 Hz",        "16000 Hz",   "22050 Hz",       "24000 Hz",
                                   "32000 Hz", "44100 Hz",        "48000 Hz",   "64000 Hz",       "88200 Hz",
                                   "96000 Hz", "176400 Hz",       "192000 Hz",  "Audio over IP"};
constexpr const char* kSources[] = {"Data: entrée analogique", "Data/Clock: même entrée",
                                    "Data/Clock: 2 entrées différentes", "Data/Clock: connecteur de synchro",
                                    "Data: Audio over IP"};

template <class T, class F> std::unique_ptr<ControlArray<T>> elements(const QString& nom, int n, F fabrique)
{
    std::unique_ptr<ControlArray<T>> a;
    if (n == 1)
        a = std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{0});
    else
        a = std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{0, 1, 2, 3, 4});
    return a;
}

void remplir(ComboBox& c, std::initializer_list<const char*> lignes)
{
    for (const char* l : lignes)
        c.AddItem(QString::fromUtf8(l));
}

} // namespace

void FrmSetup::construireControlesPCX(vl::ui::Container& c)
{
    const int liste = vl::ui::vbComboDropdownList;
    auto listeFormats = [&c](const QString& nom) {
        return [&c, nom](int) {
            auto l = std::make_unique<ListBox>(c, nom, false, vl::ui::vbMultiSelectSimple);
            for (const char* f : kFormats)
                l->AddItem(QString::fromUtf8(f));
            return l;
        };
    };
    ListeFormatsOut = elements<ListBox>(QStringLiteral("ListeFormatsOut"), 5,
                                        listeFormats(QStringLiteral("ListeFormatsOut")));
    ListeFormatsIn = elements<ListBox>(QStringLiteral("ListeFormatsIn"), 1,
                                       listeFormats(QStringLiteral("ListeFormatsIn")));
    auto combo = [&c, liste](const QString& nom, std::initializer_list<const char*> lignes) {
        return [&c, liste, nom, lignes](int) {
            auto b = std::make_unique<ComboBox>(c, nom, liste);
            for (const char* l : lignes)
                b->AddItem(QString::fromUtf8(l));
            return b;
        };
    };
    ComboSortieNumeriqueClock =
        elements<ComboBox>(QStringLiteral("ComboSortieNumeriqueClock"), 5, [&c, liste](int) {
            auto b = std::make_unique<ComboBox>(c, QStringLiteral("ComboSortieNumeriqueClock"), liste);
            for (const char* l : kClocks)
                b->AddItem(QString::fromUtf8(l));
            return b;
        });
    ComboClockNoBoardOut = elements<ComboBox>(QStringLiteral("ComboClockNoBoardOut"), 5,
                                              combo(QStringLiteral("ComboClockNoBoardOut"), {}));
    ComboClockUEROut = elements<ComboBox>(QStringLiteral("ComboClockUEROut"), 5,
                                          combo(QStringLiteral("ComboClockUEROut"), {}));
    ComboSortieNumeriqueFormat =
        elements<ComboBox>(QStringLiteral("ComboSortieNumeriqueFormat"), 5,
                           combo(QStringLiteral("ComboSortieNumeriqueFormat"), {"AES/EBU", "SP/DIF"}));
    CommandReInitPipeOut =
        elements<vl::ui::CommandButton>(QStringLiteral("CommandReInitPipeOut"), 5, [&c](int) {
            return std::make_unique<vl::ui::CommandButton>(c, QStringLiteral("CommandReInitPipeOut"),
                                                           QStringLiteral("Re-Init"));
        });
    auto curseur = [&c](const QString& nom, int min, int max) {
        return [&c, nom, min, max](int) {
            auto s = std::make_unique<vl::ui::ScrollBar>(c, nom, vl::ui::ScrollBar::Slider);
            s->setMin(min);
            s->setMax(max);
            return s;
        };
    };
    SliderAnalogLevelIn = elements<vl::ui::ScrollBar>(
        QStringLiteral("SliderAnalogLevelIn"), 1, curseur(QStringLiteral("SliderAnalogLevelIn"), -100, 0));
    SliderDigitalLevelIn = elements<vl::ui::ScrollBar>(
        QStringLiteral("SliderDigitalLevelIn"), 1, curseur(QStringLiteral("SliderDigitalLevelIn"), -100, 18));
    for (const char* l : kClocks)
        ComboEntreeeNumeriqueClock->AddItem(QString::fromUtf8(l));
    for (const char* l : kSources)
        ComboDigitalInputSource->AddItem(QString::fromUtf8(l));

    ComboRecorderStartConditionOnStart =
        std::make_unique<ComboBox>(c, QStringLiteral("ComboRecorderStartConditionOnStart"), liste);
    remplir(*ComboRecorderStartConditionOnStart, {"Non", "Oui"});
    ComboRecorderStartConditionSeuilStart =
        std::make_unique<ComboBox>(c, QStringLiteral("ComboRecorderStartConditionSeuilStart"));
    ComboRecorderStartConditionSeuilEnd =
        std::make_unique<ComboBox>(c, QStringLiteral("ComboRecorderStartConditionSeuilEnd"));
    ComboRecordFormatCompression =
        std::make_unique<ComboBox>(c, QStringLiteral("ComboRecordFormatCompression"), liste);
    remplir(*ComboRecordFormatCompression, {"MPEG", "Linéaire"});
    ComboRecordFormatLayer = std::make_unique<ComboBox>(c, QStringLiteral("ComboRecordFormatLayer"), liste);
    remplir(*ComboRecordFormatLayer, {"Layer 2", "Layer 3"});
    ComboRecordFormatBitRate = std::make_unique<ComboBox>(c, QStringLiteral("ComboRecordFormatBitRate"));
    ComboRecordFormatFrequence = std::make_unique<ComboBox>(c, QStringLiteral("ComboRecordFormatFrequence"));
    TexteRecorderStartConditionStartDuration =
        std::make_unique<vl::ui::TextBox>(c, QStringLiteral("TexteRecorderStartConditionStartDuration"));
    TexteRecorderStartConditionEndDuration =
        std::make_unique<vl::ui::TextBox>(c, QStringLiteral("TexteRecorderStartConditionEndDuration"));
    TexteRecorderStartPos = std::make_unique<vl::ui::TextBox>(c, QStringLiteral("TexteRecorderStartPos"));
    TexteRecorderEndPos = std::make_unique<vl::ui::TextBox>(c, QStringLiteral("TexteRecorderEndPos"));
    TexteRecorderStartPosCut =
        std::make_unique<vl::ui::TextBox>(c, QStringLiteral("TexteRecorderStartPosCut"));
    FrameRecorderStartCondition = std::make_unique<vl::ui::Frame>(
        c, QStringLiteral("FrameRecorderStartCondition"), QStringLiteral("Départ"));
    FrameRecorderOverWrite = std::make_unique<vl::ui::Frame>(c, QStringLiteral("FrameRecorderOverWrite"),
                                                             QStringLiteral("Fichier existant"));
    vl::ui::Container& depart = *FrameRecorderStartCondition;
    vl::ui::Container& ecrasement = *FrameRecorderOverWrite;
    OptionRecorderStartCondition = std::make_unique<ControlArray<vl::ui::OptionButton>>(
        QStringLiteral("OptionRecorderStartCondition"),
        [&depart](int) {
            return std::make_unique<vl::ui::OptionButton>(depart,
                                                          QStringLiteral("OptionRecorderStartCondition"));
        },
        std::initializer_list<int>{0, 1, 2});
    OptionRecorderOverWrite =
        elements<vl::ui::OptionButton>(QStringLiteral("OptionRecorderOverWrite"), 5, [&ecrasement](int) {
            return std::make_unique<vl::ui::OptionButton>(ecrasement,
                                                          QStringLiteral("OptionRecorderOverWrite"));
        });

    // What the board controls do is the sound engine's business; while the window loads
    // its values, they do nothing.
    MoteurSonPage& m = moteurSonPage();
    auto appel = [](const char* nom, auto&& f) {
        if (!PbBInModeChargement)
            vl::core::guard(QStringLiteral("FrmSetup:") + QString::fromLatin1(nom), f);
    };
    CommandReInitPipeOut->on(&vl::ui::Control::Click, [&m, appel](int i) {
        appel("CommandReInitPipeOut_Click", [&] {
            if (m.ReInitSortiePCX)
                m.ReInitSortiePCX(static_cast<int16_t>(i));
        });
    });
    (*CommandReInitPipeIn)(0).Click = [&m, appel] {
        appel("CommandReInitPipeIn_Click", [&] {
            if (m.ReInitEntreePCX)
                m.ReInitEntreePCX();
        });
    };
    SliderAnalogLevelIn->on(&vl::ui::ScrollBar::Scroll, [this, &m, appel](int) {
        appel("SliderAnalogLevelIn_Scroll", [&] {
            if (m.NiveauEntreePCX)
                m.NiveauEntreePCX(false, static_cast<float>((*SliderAnalogLevelIn)(0).Value()));
        });
    });
    SliderDigitalLevelIn->on(&vl::ui::ScrollBar::Scroll, [this, &m, appel](int) {
        appel("SliderDigitalLevelIn_Scroll", [&] {
            if (m.NiveauEntreePCX)
                m.NiveauEntreePCX(true, static_cast<float>((*SliderDigitalLevelIn)(0).Value()));
        });
    });
    SliderDigitalLevelOut->on(&vl::ui::ScrollBar::Scroll, [this, &m, appel](int i) {
        appel("SliderDigitalLevelOut_Scroll", [&] {
            if (m.NiveauNumeriqueSortiePCX)
                m.NiveauNumeriqueSortiePCX(static_cast<int16_t>(i),
                                           static_cast<float>((*SliderDigitalLevelOut)(i).Value()));
        });
    });
    CheckNumeriqueIn->Click = [this, &m, appel] {
        appel("CheckNumeriqueIn_Click", [&] {
            if (m.EntreeNumeriquePCX)
                m.EntreeNumeriquePCX(CheckNumeriqueIn->Value() == vl::ui::vbChecked);
        });
    };
    ComboDigitalInputSource->Click = [this, &m, appel] {
        appel("ComboDigitalInputSource_Click", [&] {
            if (m.SourceNumeriquePCX)
                m.SourceNumeriquePCX(ComboDigitalInputSource->ListIndex());
        });
    };
}

} // namespace vl::settings
