// The program started on a site whose run root is read-only for its user.
#include "MainWindowTestSupport.h"

#include "core/Lib_Systeme_Fichier.h"
#include "platform/interaction/UnattendedInteraction.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <grp.h>
#include <unistd.h>

using namespace vl::mainwindow;

namespace {

// Answers every box as a user who closes it would, and notes the first line of each.
class Notes : public vl::interaction::UnattendedInteraction {
public:
    QStringList boxes;
    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        boxes << prompt.section(QLatin1Char('\n'), 0, 0).trimmed();
        return UnattendedInteraction::msgBox(prompt, style, title);
    }
};

// The start-up, in a process of its own whose user cannot write the run root: it writes
// the boxes it met and how the start-up ended to its marker file.
TEST(ReadOnlyRootHelper, StartUp)
{
    const QString marqueur = qEnvironmentVariable("VL_READONLY_MARKER");
    if (marqueur.isEmpty())
        GTEST_SKIP() << "runs only in the process of the read-only root test";
    QFile f(marqueur);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    if (vl::core::RacineEcrivable()) {
        f.write("writable\n");
        return;
    }
    Notes notes;
    vl::interaction::ScopedInteraction scoped(notes);
    vl::process::RecordingTermination fin;
    vl::process::ScopedTermination t(fin);
    QElapsedTimer chrono;
    chrono.start();
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.Form_Initialize();
    main.Load();
    const bool base = main.etapesAnnoncees().contains(QStringLiteral("Library: Pervasive: Open"));
    f.write("database=" + QByteArray::number(base ? 1 : 0) + " ms=" + QByteArray::number(chrono.elapsed()) +
            "\n");
    for (const QString& b : notes.boxes)
        f.write(b.toUtf8() + '\n');
}

void droits(const QString& racine, bool ecriture)
{
    const auto dossier = ecriture ? QFileDevice::Permissions(0x7755) : QFileDevice::Permissions(0x5555);
    const auto fichier = ecriture ? QFileDevice::Permissions(0x6644) : QFileDevice::Permissions(0x4444);
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile::setPermissions(p, it.fileInfo().isDir() ? dossier : fichier);
    }
    QFile::setPermissions(racine, dossier);
}

// The root cannot be written: the user is told so once, naming the folder, before any
// other box; the log says nothing of its own failures; the start goes on to the database
// (whose files, that cannot be written either, then say so themselves), without waiting
// for an earlier copy that a lock it cannot make would suggest.
TEST(ReadOnlyRoot, ToldOnceAndTheStartGoesOn)
{
    vl::test::TempRoot root;
    const QString err = vl::test::makeDefaultSite(root.path());
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    QTemporaryDir ailleurs;
    const QString marqueur = ailleurs.path() + QStringLiteral("/marker.txt");
    const QString runtime = ailleurs.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    const bool superutilisateur = ::geteuid() == 0;
    // As the superuser, the start runs as "nobody", for whom the rights hold.
    constexpr uid_t kPersonne = 65534;
    if (superutilisateur) {
        ASSERT_EQ(::chown(runtime.toLocal8Bit().constData(), kPersonne, kPersonne), 0);
        QFile::setPermissions(ailleurs.path(), QFileDevice::Permissions(0x7777));
    }
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    droits(root.path(), false);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VL_READONLY_MARKER"), marqueur);
    env.insert(QStringLiteral("VELMORA_ROOT"), root.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), ailleurs.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (superutilisateur) {
        p.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kPersonne) != 0 || ::setuid(kPersonne) != 0)
                ::_exit(97);
        });
    }
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ReadOnlyRootHelper.*")});
    ASSERT_TRUE(p.waitForStarted());
    const bool fini = p.waitForFinished(180000);
    if (!fini) {
        p.kill();
        p.waitForFinished();
    }
    droits(root.path(), true);
    ASSERT_TRUE(fini);
    if (p.exitCode() == 97)
        GTEST_SKIP() << "cannot run as another user here";
    QFile f(marqueur);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "exit " << p.exitCode();
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty());
    if (lignes.first() == QLatin1String("writable"))
        GTEST_SKIP() << "the rights do not hold for this user";
    const QStringList boites = lignes.mid(1);
    ASSERT_FALSE(boites.isEmpty());
    EXPECT_EQ(boites.first(), QStringLiteral("Le dossier de travail du programme ne peut pas être écrit :"));
    EXPECT_EQ(boites.filter(QStringLiteral("ne peut pas être écrit")).size(), 1);
    EXPECT_EQ(boites.filter(QStringLiteral("TraceLogForce")), QStringList());
    EXPECT_TRUE(lignes.first().startsWith(QLatin1String("database=1 "))) << lignes.first().toStdString();
    const int ms = lignes.first().section(QStringLiteral("ms="), 1).toInt();
    EXPECT_LT(ms, 5000);
    EXPECT_EQ(p.exitCode(), 0);
}

} // namespace
