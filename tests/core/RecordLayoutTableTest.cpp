#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "core/Lib_Data_Layouts.h"
#include "support/Golden.h"

using namespace vl::core;

// Every record type against its stored layout. The golden file holds, for every file
// number that has a current record, the record's type and length and each member in
// order: offset, width, kind, number of texts and name. It was written from the file
// formats the other programs sharing the base read, not from the field tables of the
// code, so a member moved, resized or retyped in either place fails here.
//
// After a change of layout that is meant: VL_UPDATE_GOLDEN=1 ctest -R RecordLayoutTableTest
// rewrites tests/fixtures/core/record_layouts.txt; review its diff.
namespace {

using K = rec::Kind;

const char* kindName(K k)
{
    switch (k) {
    case K::Text:
        return "Text";
    case K::Texts:
        return "Texts";
    case K::I16:
        return "I16";
    case K::I32:
        return "I32";
    case K::F32:
        return "F32";
    case K::Gap:
        return "Gap";
    }
    return "?";
}

bool estTexte(K k)
{
    return k == K::Text || k == K::Texts;
}

// The record type's own name, without its namespace.
QString typeName(const rec::RecordBuffer& r)
{
    int status = 0;
    const char* mangled = typeid(r).name();
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
    const QString full = QString::fromLatin1(status == 0 && d ? d.get() : mangled);
    return full.mid(full.lastIndexOf(QLatin1Char(':')) + 1);
}

QString dumpLayouts()
{
    QString out = QStringLiteral("# file number, record type, record length\n"
                                 "#   member: offset width kind count name\n");
    for (int fichier = 0; fichier < kNbFichiersBTR; ++fichier) {
        const rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
        if (r == nullptr)
            continue;
        out += QStringLiteral("file %1 %2 length %3\n")
                   .arg(fichier, 2, 10, QLatin1Char('0'))
                   .arg(typeName(*r))
                   .arg(r->length());
        for (const rec::Field& f : r->fields())
            out += QStringLiteral("  %1 %2 %3 %4 %5\n")
                       .arg(f.offset, 5)
                       .arg(f.width, 4)
                       .arg(QLatin1String(kindName(f.kind)), -5)
                       .arg(f.count, 2)
                       .arg(QLatin1String(f.name));
    }
    return out;
}

} // namespace

TEST(RecordLayoutTableTest, EveryLayoutMatchesTheStoredFormats)
{
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("core/record_layouts.txt"), dumpLayouts()));
}

// What every layout does with its bytes, from the code's own tables: members exactly cover
// the record of the catalogue's length; blank texts, zero numbers and gaps; members written
// out and read back at their offsets, gap bytes always zero.
TEST(RecordLayoutTableTest, EveryRecordStoresItsMembersAtTheirOffsetsAndZeroInGaps)
{
    int types = 0;
    for (int fichier = 0; fichier < kNbFichiersBTR; ++fichier) {
        rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
        if (r == nullptr)
            continue;
        SCOPED_TRACE(fichier);
        ++types;
        const int longueur = r->length();
        EXPECT_EQ(longueur, catalogueLongueurEnreg(fichier));
        const auto champs = r->fields();
        uint32_t fin = 0;
        for (const rec::Field& f : champs) {
            EXPECT_EQ(f.offset, fin) << "hole or overlap before " << f.name;
            fin = f.offset + f.width;
        }
        EXPECT_EQ(fin, static_cast<uint32_t>(longueur));

        // The current record of the process is put back as it was.
        const QByteArray avant(reinterpret_cast<const char*>(r->data()), longueur);

        r->clear();
        const QByteArray blanc = r->stored(static_cast<std::size_t>(longueur));
        for (const rec::Field& f : champs)
            EXPECT_EQ(blanc.mid(f.offset, f.width), QByteArray(f.width, estTexte(f.kind) ? ' ' : '\0'))
                << "blank record, member " << f.name;

        for (const rec::Field& f : champs)
            for (int b = 0; b < f.width; ++b)
                r->data()[f.offset + b] =
                    static_cast<uint8_t>(f.kind == K::Gap ? 0xAA : 'a' + (f.offset + b) % 26);
        const QByteArray image = r->stored(static_cast<std::size_t>(longueur));
        for (const rec::Field& f : champs) {
            QByteArray attendu(f.width, '\0');
            if (f.kind != K::Gap)
                for (int b = 0; b < f.width; ++b)
                    attendu[b] = static_cast<char>('a' + (f.offset + b) % 26);
            EXPECT_EQ(image.mid(f.offset, f.width), attendu) << "stored member " << f.name;
        }

        r->clear();
        const QByteArray plein(longueur, 'Z');
        r->readStored(reinterpret_cast<const uint8_t*>(plein.constData()),
                      static_cast<std::size_t>(plein.size()));
        for (const rec::Field& f : champs)
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r->data()) + f.offset, f.width),
                      QByteArray(f.width, f.kind == K::Gap ? '\0' : 'Z'))
                << "member read " << f.name;

        std::copy(avant.begin(), avant.end(), r->data());
    }
    EXPECT_GT(types, 0);
}
