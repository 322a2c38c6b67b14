#include "core/Lib_Public_Station.h"

#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"

#include <utility>

namespace vl::core {

namespace {

// Positions in the category's data block, counted from 1.
constexpr qsizetype kPositionActive = 622;
constexpr qsizetype kPositionStations = 808;

QString blocCategorie()
{
    return std::as_const(Current<21>()).dataBlock();
}

QChar caractere(const QString& texte, qsizetype position)
{
    if (position < 1 || position > texte.size())
        raiseVbError(vberr::InvalidProcedureCall);
    return texte.at(position - 1);
}

} // namespace

QString TestValiditeZoneChaine(const QString& Zone)
{
    QString flags(10, u'N');
    try {
        for (int i = 0; i < 5 && i < Zone.size(); ++i) {
            switch (Zone.at(i).unicode()) {
            case u'O':
                flags[i] = u'O';
                break;
            case u'1':
                flags[i + 5] = u'O';
                break;
            case u'2':
                flags[i] = u'O';
                flags[i + 5] = u'O';
                break;
            default:
                break;
            }
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:TestValiditeZoneChaine"));
    }
    return flags;
}

bool EstCeQueLaStationDuMorceauEstActive(int16_t NoStation, const QString& Zone, const QString& Appelant)
{
    try {
        const int station = NoStation <= 0 ? 1 : (NoStation > 10 ? 10 : NoStation);
        return TestValiditeZoneChaine(Zone).at(station - 1) != u'N';
    } catch (const std::exception& e) {
        trapError(e, Appelant + QStringLiteral(">Lib_Public:EstCeQueLaStationDuMorceauEstActive"));
    }
    return false;
}

bool EstCeQueLaCategorieEstActive()
{
    try {
        const QChar c = caractere(blocCategorie(), kPositionActive);
        return c == u'O' || c == u'o' || c == u'Y' || c == u'y';
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:EstCeQueLaCategorieEstActive"));
    }
    return true;
}

bool EstCeQueLaStationDeLaCategorieEstActive(int16_t NoStation, const QString& Appelant)
{
    try {
        if (NoStation <= 0 || NoStation > 10)
            return true;
        return caractere(blocCategorie(), kPositionStations + NoStation) != u'N';
    } catch (const std::exception& e) {
        trapError(e, Appelant +
                         QStringLiteral(">Lib_Public:EstCeQueLaStationDeLaCategorieEstActive |NoStation: ") +
                         QString::number(NoStation));
    }
    return true;
}

} // namespace vl::core
