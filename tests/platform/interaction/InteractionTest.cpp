#include "platform/interaction/QtInteraction.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vl::interaction;

TEST(ScriptedInteraction, AnswersPromptsInOrderAndKeepsATranscript)
{
    ScriptedInteraction user;
    user.expectMsgBox(QStringLiteral("quitter"), vbYes, QStringLiteral("Velmora"), vbYesNo + vbQuestion)
        .expectInput(QStringLiteral("Nom"), QStringLiteral("Jazz"))
        .expectInput(QStringLiteral("Code"), std::nullopt);
    ScopedInteraction scope(user);

    EXPECT_EQ(current().msgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYesNo + vbQuestion,
                               QStringLiteral("Velmora 3")),
              vbYes);
    EXPECT_EQ(current().inputBox(QStringLiteral("Nom de la liste"), {}, {}), QStringLiteral("Jazz"));
    EXPECT_FALSE(current().inputBox(QStringLiteral("Code"), {}, QStringLiteral("X")).has_value());
    EXPECT_TRUE(user.allAnswered());
    EXPECT_TRUE(user.failures().isEmpty());
    ASSERT_EQ(user.transcript().size(), 3);
    EXPECT_EQ(user.transcript().at(0), QStringLiteral("MsgBox [Velmora 3] Voulez-vous quitter le programme ? -> 6"));
}

TEST(ScriptedInteraction, UnexpectedPromptFailsAndAnswersPrudently)
{
    struct Case { int style; int answer; };
    const Case cases[] = {{vbOKOnly, vbOK}, {vbYesNo, vbNo}, {vbYesNoCancel, vbCancel}, {vbOKCancel, vbCancel}};
    for (const Case& c : cases) {
        ScriptedInteraction user;
        QStringList seen;
        user.onFailure = [&](const QString& p) { seen << p; };
        EXPECT_EQ(user.msgBox(QStringLiteral("Supprimer ?"), c.style, QStringLiteral("T")), c.answer);
        EXPECT_EQ(seen.size(), 1);
        EXPECT_EQ(user.failures().size(), 1);
    }
}

TEST(ScriptedInteraction, MismatchedTextOrKindIsAFailure)
{
    ScriptedInteraction user;
    user.expectMsgBox(QStringLiteral("Enregistrer"), vbYes).expectFolder(QStringLiteral("Dossier"), QStringLiteral("/x"));
    EXPECT_EQ(user.msgBox(QStringLiteral("Supprimer ?"), vbYesNo, {}), vbNo);
    EXPECT_EQ(user.failures().size(), 1);
    // The unmatched step stays at the head of the script.
    EXPECT_EQ(user.pending(), 2);
    FileDialogRequest r;
    r.title = QStringLiteral("Ouvrir");
    EXPECT_TRUE(user.openFileName(r).isEmpty());
    EXPECT_EQ(user.failures().size(), 2);
}

TEST(ScriptedInteraction, PopupTriggersTheChosenEnabledAction)
{
    QMenu menu;
    int fired = -1;
    for (int i = 0; i < 3; ++i)
        QObject::connect(menu.addAction(QStringLiteral("A%1").arg(i)), &QAction::triggered, [&fired, i] { fired = i; });
    menu.actions().at(2)->setEnabled(false);

    ScriptedInteraction user;
    user.expectPopup(QStringLiteral("01"), 1).expectPopup(QStringLiteral("01"), 2).expectPopup({}, -1);
    EXPECT_EQ(user.popupMenu(&menu, {}, QStringLiteral("01")), 1);
    EXPECT_EQ(fired, 1);
    fired = -1;
    EXPECT_EQ(user.popupMenu(&menu, {}, QStringLiteral("01")), -1);  // disabled: nothing happens
    EXPECT_EQ(fired, -1);
    EXPECT_EQ(user.popupMenu(&menu, {}, QStringLiteral("02")), -1);
    EXPECT_TRUE(user.failures().isEmpty());
}

TEST(ScriptedInteraction, ModalWindowIsPlayedByTheScript)
{
    QWidget window;
    ScriptedInteraction user;
    user.expectModal(QStringLiteral("FrmSelectBase"), [](QWidget* w) {
        w->setProperty("choice", 2);
        return 1;
    });
    EXPECT_EQ(user.showModal(&window, QStringLiteral("FrmSelectBase")), 1);
    EXPECT_EQ(window.property("choice").toInt(), 2);
}

TEST(ScopedInteraction, RestoresThePreviousService)
{
    Interaction* before = &current();
    {
        ScriptedInteraction a;
        ScopedInteraction sa(a);
        EXPECT_EQ(&current(), &a);
        {
            ScriptedInteraction b;
            ScopedInteraction sb(b);
            EXPECT_EQ(&current(), &b);
        }
        EXPECT_EQ(&current(), &a);
    }
    EXPECT_EQ(&current(), before);
}

TEST(QtInteraction, SystemFiltersBecomeQtFilters)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"Sons (*.s48;*.wav)|*.s48;*.wav|Tous|*.*", "Sons (*.s48;*.wav) (*.s48 *.wav);;Tous (*)"},
        {"Images|*.jpg;*.png", "Images (*.jpg *.png)"},
        {"", ""},
        {"Sans motif", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtFilterFromSystemFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(QtInteraction, RefusesSchemesOtherThanWebAndMissingDocuments)
{
    QtInteraction real;
    EXPECT_FALSE(real.openUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(real.openUrl(QStringLiteral("smb://server/share/x")));
    EXPECT_FALSE(real.openUrl(QStringLiteral("/no/such/document.txt")));
    EXPECT_FALSE(real.openInTextEditor(QStringLiteral("/no/such/file.log")));
}

#include "platform/interaction/French.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

TEST(French, StandardButtonsReadInFrench)
{
    ASSERT_TRUE(vl::interaction::installFrenchTranslations(*QApplication::instance()));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuler"));
}

#include <QLabel>
#include <QTimer>

// A text with markup, as a server could send it, shows as typed: no link to follow.
TEST(QtInteraction, MessageBoxShowsItsTextAsPlainText)
{
    const QString texte = QStringLiteral("Erreur: <a href=\"file:///etc/passwd\">ouvrir</a> <b>gras</b>");
    QString vu;
    Qt::TextFormat format = Qt::AutoText;
    bool lienOuvrable = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        for (QLabel* l : box->findChildren<QLabel*>()) {
            if (l->text() == texte) {
                vu = l->text();
                lienOuvrable = l->openExternalLinks() && l->textFormat() != Qt::PlainText;
            }
        }
        box->button(QMessageBox::Ok)->click();
    });
    QtInteraction real;
    EXPECT_EQ(real.msgBox(texte, vbExclamation | vbOKOnly, QStringLiteral("Titre")), vbOK);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(vu, texte);
    EXPECT_FALSE(lienOuvrable);
}
