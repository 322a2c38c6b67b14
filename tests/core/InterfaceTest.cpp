#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "support/TempRoot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

using namespace vl::core;

TEST(Interface, SelectItemOnListsAndCombos)
{
    vl::ui::Form form(QStringLiteral("FrmTest"));
    vl::ui::ListBox liste(form, QStringLiteral("List1"));
    vl::ui::ComboBox combo(form, QStringLiteral("Combo1"), vl::ui::vbComboDropdownList);
    for (const char* item : {"Abc", "ab", "xyz"}) {
        liste.AddItem(QString::fromLatin1(item));
        combo.AddItem(QString::fromLatin1(item));
    }
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{&liste, &combo}) {
        EXPECT_EQ(SelectItem(*c, QString(), false), -1) << "nothing selected yet";
        EXPECT_EQ(SelectItem(*c, QStringLiteral("ab"), false), 0);
        EXPECT_EQ(SelectItem(*c, QStringLiteral("ab"), true), 1);
        EXPECT_EQ(SelectItem(*c, QStringLiteral("XY"), false), 2);
        EXPECT_EQ(SelectItem(*c, QStringLiteral("nope"), false), -1);
        EXPECT_EQ(SelectItem(*c, QString(), true), 2) << "the current index, unchanged";
    }
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(clicks, 3);

    vl::ui::TextBox texte(form, QStringLiteral("Text1"));
    PbLErrNumber = 0;
    EXPECT_EQ(SelectItem(texte, QStringLiteral("a"), true), -1);
    EXPECT_EQ(PbLErrNumber, 5);
    EXPECT_TRUE(reportedErrors().last().contains(QStringLiteral("Lib_Public:SelectItem")));
}

TEST(Interface, ExpandComboWidensTheDropDownList)
{
    vl::ui::ScopedScreen screen(QSize(1920, 1080), 15);
    EXPECT_EQ(LargeurListeDeroulante(101, 0), 152);
    EXPECT_EQ(LargeurListeDeroulante(101, 1), 177);
    EXPECT_EQ(LargeurListeDeroulante(101, 2), 202);
    EXPECT_EQ(LargeurListeDeroulante(101, 4), 404);
    EXPECT_EQ(LargeurListeDeroulante(101, 7), 101);

    vl::ui::Form form(QStringLiteral("FrmTest"));
    vl::ui::ComboBox combo(form, QStringLiteral("Combo1"));
    combo.setWidth(101 * 15);
    ExpandCombo(combo, 0, 0);
    auto* qt = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->view()->minimumWidth(), 152);
    const int visibles = qt->maxVisibleItems();
    ExpandCombo(combo, 1, 2);
    EXPECT_EQ(qt->view()->minimumWidth(), 152) << "mode 1 leaves the width";
    EXPECT_EQ(qt->maxVisibleItems(), 30);
    EXPECT_NE(visibles, 30);
}

TEST(Interface, SablierSettingsPointerAndKeys)
{
    vl::ui::Form form(QStringLiteral("FrmTest"));
    SablierOn(form);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    SablierOff(form);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);

    vl::ui::ControlArray<vl::ui::Label> labels(form, QStringLiteral("Label1"), {0, 1, 3});
    bool main = true;
    int16_t index = 3;
    SettingsPointer(labels, QStringLiteral("Un"), main, index);
    EXPECT_EQ(labels[3].ToolTipText(), QStringLiteral("Un"));
    EXPECT_EQ(labels[3].widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(labels[0].ToolTipText().isEmpty());
    main = false;
    index = -1;
    SettingsPointer(labels, QStringLiteral("Tous"), main, index);
    for (int i : {0, 1, 3})
        EXPECT_EQ(labels[i].ToolTipText(), QStringLiteral("Tous"));
    EXPECT_NE(labels[0].widget()->cursor().shape(), Qt::PointingHandCursor);

    const struct {
        int16_t mask;
        bool shift, ctrl, alt;
    } keys[] = {
        {6, false, true, true}, {1, true, false, false}, {7, true, true, true}, {0, false, false, false}};
    for (const auto& k : keys) {
        TouchesEnfoncees(k.mask);
        EXPECT_EQ(PbBShift, k.shift) << k.mask;
        EXPECT_EQ(PbBCtrl, k.ctrl) << k.mask;
        EXPECT_EQ(PbBAlt, k.alt) << k.mask;
    }
}

TEST(Interface, FolderSelectAnswersALogicalFolderAndMakesIt)
{
    vl::test::TempRoot root;
    vl::interaction::ScriptedInteraction user;
    vl::interaction::ScopedInteraction scoped(user);
    const QString chosen = root.hostPath(QStringLiteral("D/Data/Nouveau"));
    user.expectFolder(QStringLiteral("Sélectionnez un dossier: "), chosen);
    user.expectFolder(QStringLiteral("Dossier des sons"), QString());
    const QString answer = FolderSelect(nullptr, QStringLiteral("C:\\Data\\Song.s48"), QString());
    EXPECT_EQ(answer, vl::paths::toLogical(chosen) + u'\\');
    EXPECT_TRUE(QDir(chosen).exists()) << "a folder typed into the picker is made";
    EXPECT_EQ(FolderSelect(nullptr, QStringLiteral("C:\\Data\\"), QStringLiteral("Dossier des sons")),
              QStringLiteral("*"));
    EXPECT_TRUE(user.allAnswered());
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join(u'\n').toStdString();
    ASSERT_GE(user.transcript().size(), 2);
    EXPECT_TRUE(user.transcript().at(0).contains(QStringLiteral("C:\\Data")))
        << user.transcript().at(0).toStdString();
}

TEST(Interface, OpenFileFilters)
{
    EXPECT_EQ(FormatsVideosAutorises(2), QString());
    const QStringList video = FormatsVideosAutorises(1).split(u'|');
    ASSERT_EQ(video.size(), 4);
    EXPECT_EQ(video[3], QStringLiteral("*.*"));
    EXPECT_EQ(FormatsVideosAutorises(0).split(u'|').size(), 10);
    const QStringList sons = FormatsSonsAutorises().split(u'|');
    ASSERT_EQ(sons.size(), 28);
    EXPECT_EQ(sons[0], QStringLiteral("Formats autorisés (") + sons[1] + u')');
    EXPECT_TRUE(sons[1].contains(QStringLiteral("*.svx ;")));
    EXPECT_EQ(sons[6], QStringLiteral("WAV (*.wav)"));
    EXPECT_EQ(sons[7], QStringLiteral("*.wav;*.wave"));
    EXPECT_EQ(sons[26], QStringLiteral("Tous les fichiers (*.*)"));
    EXPECT_FALSE(FormatsSonsAutorises().endsWith(u'|'));
}
