#include "UtilitairesTest.h"
#include "core/Lib_Public_Texte.h"
#include "core/Lib_Systeme_Texte.h"
#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

using namespace vl::core;

using vl::test::octets;
using vl::test::pythonLines;

TEST(Texte, RemoveAccentFoldsAndBlanksPunctuation)
{
    EXPECT_EQ(RemoveAccent(QStringLiteral("  ")), QString());
    EXPECT_EQ(RemoveAccent(QString()), QString());
    EXPECT_EQ(RemoveAccent(QStringLiteral("Émile Zoé")), QStringLiteral("Emile Zoe"));
    EXPECT_EQ(RemoveAccent(QStringLiteral("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿ")),
              QStringLiteral("AAAAAACEEEEIIIINOOOOOUUUUYaaaaaaceeeeiiiinooooouuuuyy"));
    EXPECT_EQ(RemoveAccent(QStringLiteral("ÆæØøßÐðÞþ°«» é ")), QStringLiteral("ÆæØøßÐðÞþ°«» e "));
    // Outside the 8-bit range: letters fold the same way, signs stay; the length never changes.
    EXPECT_EQ(RemoveAccent(QStringLiteral("Šőž € “x”")), QStringLiteral("Soz € “x”"));

    const QString phrase = QStringLiteral("Rock & Roll: l'été @ 20h");
    EXPECT_EQ(RemoveAccent(phrase, true, false, false), QStringLiteral("Rock  Roll l ete  20h"));
    EXPECT_EQ(RemoveAccent(phrase, true, true, true), QStringLiteral("Rock  Roll: l ete @ 20h"));
    EXPECT_EQ(RemoveAccent(phrase), QStringLiteral("Rock & Roll: l'ete @ 20h"));
    const std::pair<const char*, const char*> runs[] = {
        {"a  b", "a b"}, {"a   b", "a  b"}, {"a    b", "a  b"}, {"a+-b", "a b"}, {"\"q\"", " q "}};
    for (const auto& [in, out] : runs)
        EXPECT_EQ(RemoveAccent(QString::fromLatin1(in), true), QString::fromLatin1(out)) << in;
}

TEST(Texte, ClearChaineBlanksInThePlaceOfTheCaller)
{
    QString t = QStringLiteral("a\tüûéŒ\x01ýÿþèàçôâëù");
    const QString r = ClearChaine(t);
    EXPECT_EQ(r, QStringLiteral("a  ûéŒ    èàçôâëù"));
    EXPECT_EQ(t, r);
}

TEST(Texte, RemplaceLettreAccentueeEncodesTowardsWebForms)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Pâques & Noël"), QStringLiteral("P") + octets({195, 162}) +
                                              QStringLiteral("ques &amp; No") + octets({195, 171}) +
                                              QStringLiteral("l")},
        {QStringLiteral("©"), QStringLiteral("&amp;#xA9;")},
        {QStringLiteral("à"), QStringLiteral("&amp;aagrave;")},
        {QStringLiteral("<"), QStringLiteral("&lt;")},
        {QStringLiteral("Hey!"), QStringLiteral("Hey")},
        {QStringLiteral("'"), octets({194, 180})},
        {octets({146}), QStringLiteral("&apos;")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a  b")},
        {QStringLiteral("100% Æ €"), QStringLiteral("100&#37; &AElig; &euro;")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemplaceLettreAccentuee(in, 0), out) << in.toStdString();
}

TEST(Texte, RemplaceLettreAccentueeDecodesAndOtherValuesOnlyBlankControls)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("&amp;lt;"), QStringLiteral("<")},
        {QStringLiteral("&amp;#xA9;"), QStringLiteral("&#xA9;")},
        {octets({195, 142}), QStringLiteral("î")},
        {octets({226, 128, 153}), QStringLiteral("'")},
        {QStringLiteral("P") + octets({195, 162}) + QStringLiteral("ques"), QStringLiteral("Pâques")},
        {QStringLiteral("&quot;x&quot;\t&euro;"), QStringLiteral("\"x\" €")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemplaceLettreAccentuee(in, -1), out) << in.toStdString();
    EXPECT_EQ(RemplaceLettreAccentuee(QStringLiteral("é&\n"), 1), QStringLiteral("é& "));
}

TEST(Texte, EncodedPagesReadBackAsUtf8ByPython)
{
    // What the page writer puts out: the encoded text written as 8-bit bytes. Python reads
    // those bytes as UTF-8 and finds the accented letters back.
    const QString source = QStringLiteral("Pâques à Noël, ça où îles ôté");
    const QByteArray bytes = vl::text::toCp1252(RemplaceLettreAccentuee(source, 0));
    const QStringList out =
        pythonLines(QStringLiteral("import sys\nprint(bytes.fromhex(sys.argv[1]).decode('utf-8'))"),
                    {QString::fromLatin1(bytes.toHex())});
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], QStringLiteral("Pâques &amp;aagrave; Noël, ça où îles ôté"));
}

TEST(Texte, Utf8EncodeSystemAgreesWithPython)
{
    EXPECT_EQ(UTF8_Encode_System(QStringLiteral("Noël & co")),
              QStringLiteral("No") + octets({195, 171}) + QStringLiteral("l et co"));
    EXPECT_EQ(UTF8_Encode_System(QString()), QString());
    EXPECT_EQ(UTF8_Encode_System(QStringLiteral("   ")), QStringLiteral("   "));

    // Python's UTF-8 encoder and Windows-1252 decoder give the same byte image; the five
    // bytes the code page leaves undefined stand for the control characters of that number.
    const QStringList texts = {QStringLiteral("Noël & co"), QStringLiteral("Águila – “€” ©™ ÿ"),
                               QStringLiteral("日本 🎵 Ž")};
    const QStringList out = pythonLines(
        QStringLiteral(
            "import sys\n"
            "for t in sys.argv[1:]:\n"
            "  b = t.encode('utf-8')\n"
            "  s = ''.join(chr(x) if x in (0x81,0x8d,0x8f,0x90,0x9d) else bytes([x]).decode('cp1252')"
            " for x in b)\n"
            "  print(s.replace('& ', 'et ').encode('utf-8').hex())\n"),
        texts);
    ASSERT_EQ(out.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(UTF8_Encode_System(texts[i]), QString::fromUtf8(QByteArray::fromHex(out[i].toLatin1())))
            << texts[i].toStdString();
        // Written out as 8-bit text, the image is exactly the UTF-8 of the text.
        QString expected = texts[i];
        expected.replace(QStringLiteral("& "), QStringLiteral("et "));
        EXPECT_EQ(vl::text::toCp1252(UTF8_Encode_System(texts[i])), expected.toUtf8());
    }
}

TEST(Texte, CharsetAndTextAfterColon)
{
    const std::pair<const char*, const char*> charsets[] = {
        {"Unicode (UTF-8)", "UTF-8"}, {"Western European (ISO)", "ISO"},
        {"US-ASCII", "UTF-8"},        {"Latin ()", ""},
        {"Latin (ISO", "UTF-8"},      {"a) (b)", "b"}};
    for (const auto& [in, out] : charsets)
        EXPECT_EQ(CharsetDuTexte(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(TexteApresDeuxPoints(QStringLiteral("French (France): fr-fr")), QStringLiteral("fr-fr"));
    EXPECT_EQ(TexteApresDeuxPoints(QStringLiteral(" word ")), QStringLiteral(" word "));
    EXPECT_EQ(TexteApresDeuxPoints(QStringLiteral("a: b :c ")), QStringLiteral("b :c"));
}
