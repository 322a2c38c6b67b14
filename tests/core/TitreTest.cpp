#include "core/Lib_Public_Titre.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

QString pad(const QString& s, int width, QChar fill = u' ')
{
    return s + QString(width - s.size(), fill);
}

} // namespace

TEST(Titre, TitreDuMorceauModes)
{
    const QString hello = pad(QStringLiteral("Hello"), 40);
    struct Case {
        QString titre, complement;
        bool avec, brut;
        QString attendu;
    };
    const Case cases[] = {
        {hello, pad(QStringLiteral("Radio Edit"), 20), true, false, QStringLiteral("Hello [Radio Edit]")},
        {hello, pad(QString(), 20), true, false, hello},
        {hello, QString(20, QChar(u'\0')), true, false, hello},
        {hello, QStringLiteral("Live") + QString(16, QChar(u'\0')), true, false,
         QStringLiteral("Hello [Live]")},
        {pad(QStringLiteral("Rock\\Pop"), 40), pad(QString(), 20), true, false,
         pad(QStringLiteral("Rock/Pop"), 40)},
        {pad(QStringLiteral("Rock\\Pop"), 40), QStringLiteral("A\\B"), true, false,
         QStringLiteral("Rock/Pop [A/B]")},
        {pad(QStringLiteral("Rock\\Pop"), 40), QStringLiteral("Mix"), true, true,
         pad(QStringLiteral("Rock/Pop"), 40)},
        {hello, QStringLiteral("Radio Edit"), false, false, hello},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitreDuMorceau(c.titre, c.complement, c.avec, c.brut), c.attendu)
            << c.titre.toStdString() << "|" << c.complement.toStdString();
}

TEST(Titre, EnteteFichierXMLTextsAndWhatAnXmlParserMakesOfThem)
{
    EXPECT_EQ(EnteteFichierXML(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_EQ(EnteteFichierXML(1), QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>"));
    EXPECT_EQ(EnteteFichierXML(2), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    for (int16_t k : {4, -1, 100})
        EXPECT_EQ(EnteteFichierXML(k), QString()) << k;

    // Each declaration opens a document that a parser accepts, with the encoding it names.
    for (int16_t k : {0, 1, 2}) {
        QXmlStreamReader r(EnteteFichierXML(k) + QStringLiteral("\n<a/>"));
        while (!r.atEnd())
            r.readNext();
        EXPECT_FALSE(r.hasError()) << k << r.errorString().toStdString();
    }
    // The feed's root element carries the Atom and iTunes namespaces.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(EnteteFichierXML(2) + u'\n' + EnteteFichierXML(3) +
                                   QStringLiteral("<channel><atom:link href=\"x\"/>"
                                                  "<itunes:author>A</itunes:author></channel></rss>"),
                               true));
    const QDomElement rss = doc.documentElement();
    EXPECT_EQ(rss.tagName(), QStringLiteral("rss"));
    EXPECT_EQ(rss.attribute(QStringLiteral("version")), QStringLiteral("2.0"));
    EXPECT_EQ(
        doc.elementsByTagNameNS(QStringLiteral("http://www.w3.org/2005/Atom"), QStringLiteral("link")).size(),
        1);
    EXPECT_EQ(doc.elementsByTagNameNS(QStringLiteral("http://www.itunes.com/dtds/podcast-1.0.dtd"),
                                      QStringLiteral("author"))
                  .size(),
              1);
}
