#include "core/Edition.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Edition, ProgramNameFollowsTheEdition)
{
    vl::setEdition(vl::Edition::Sound);
    EXPECT_TRUE(vl::isSoundEdition());
    EXPECT_EQ(vl::programName(), QStringLiteral("VL3_Library_Sound"));
    vl::setEdition(vl::Edition::Library);
    EXPECT_FALSE(vl::isSoundEdition());
    EXPECT_EQ(vl::programName(), QStringLiteral("VL3_Library"));
}

TEST(Edition, VersionIsTheBuildTime)
{
    const QString text = vl::buildVersionText();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{4}\\.\\d{4}$")).match(text).hasMatch())
        << text.toStdString();
    EXPECT_EQ(text.left(4).toInt(), vl::buildVersionMajor());
    EXPECT_EQ(text.mid(5, 4).toInt(), vl::buildVersionMinor());
    EXPECT_EQ(text.mid(10, 4).toInt(), vl::buildVersionRevision());
    const int mmdd = vl::buildVersionMinor();
    EXPECT_TRUE(QDate(vl::buildVersionMajor(), mmdd / 100, mmdd % 100).isValid());
    EXPECT_LT(vl::buildVersionRevision() / 100, 24);
    EXPECT_LT(vl::buildVersionRevision() % 100, 60);
}
