#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

// Every test runs headless: the offscreen platform needs no display, and a test
// that would block on a real dialog fails instead through the scripted interaction.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    return RUN_ALL_TESTS();
}
