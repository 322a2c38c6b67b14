#include "core/LIB_KWS.h"

#include <algorithm>
#include <cstring>

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Conversion.h"
#include "platform/clock/Clock.h"

namespace vl::core {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_KWS:") + QLatin1String(procedure);
}

QString n2(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

// The code and web id of a mirrored record; false for a record the journal leaves out.
bool codeEtWebId(int16_t fichier, QString& code, int32_t& webId)
{
    switch (fichier) {
    case 1:
        code = Current<1>().code();
        webId = CVL(Current<1>().webId());
        return true;
    case 2:
        code = Current<2>().code();
        webId = CVL(Current<2>().webId());
        return true;
    case 3:
        code = Current<3>().code();
        webId = CVL(Current<3>().webId());
        return true;
    case 4:
        code = Current<4>().code();
        webId = CVL(Current<4>().webId());
        return true;
    case 5: {
        const RecordEnteteContrat& r = Current<5>();
        if (r.kind() != QLatin1String("  ") && r.kind() != QLatin1String(" F"))
            return false;
        code = r.campaignId();
        webId = CVL(r.webId());
        return true;
    }
    case 6: {
        const RecordEnteteSpot& r = Current<6>();
        code = r.campaignId() + r.messageNumber();
        webId = CVL(r.webId());
        return true;
    }
    case 20:
        code = Current<20>().code();
        webId = CVL(Current<20>().webId());
        return true;
    case 22: {
        const RecordMorceau& r = Current<22>();
        code = r.code();
        if (code.startsWith(QLatin1String("VER")) || code.startsWith(QLatin1String("VEE")) ||
            code.startsWith(QLatin1String("VEW")))
            return false;
        webId = CVL(r.webId());
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void CreateRecord(int16_t NoBase, int16_t NoStation, int16_t NoFichier, int16_t OP)
{
    const QString ident = identite("CreateRecord");
    try {
        QString code;
        int32_t webId = 0;
        if (!codeEtWebId(NoFichier, code, webId))
            return;
        if (OP == 4 && webId == 0)
            return;
        const int16_t fichierJournal = (NoFichier == 6 && PbBSauvegardeCanevas) ? 99 : NoFichier;
        QString blanc = QStringLiteral(" ");
        const QString cleJournal =
            QString(QLatin1Char(fichierJournal <= 19 || fichierJournal == 99 ? 'P' : 'M')) +
            n2(fichierJournal) + n2(NoStation) + Calibre(code, blanc, 10);
        QString cle = cleJournal;
        BTRieve(NoBase, 5, cle, 0, 8, NoStation, ident);
        const bool existe = PbIStatus == 0;
        RecordJournalKWS& j = Current<8>();
        j.kind() = cleJournal.mid(0, 1);
        j.fileNumber() = cleJournal.mid(1, 2);
        j.station() = cleJournal.mid(3, 2);
        j.code() = cleJournal.mid(5, 10);
        const QDateTime maintenant = vl::clock::Now();
        j.date() = D2S(maintenant);
        j.time() = maintenant.toString(QStringLiteral("HHmmss"));
        bool supprimer = false;
        if (webId == 0) {
            j.action() = "C";
        } else if (!existe) {
            j.action() = OP == 2 ? "C" : OP == 3 ? "M" : "S";
        } else if (OP == 2) {
            j.action() = "C";
        } else if (OP == 3) {
            j.action() = "M";
        } else if (j.action() == QLatin1String("C")) {
            supprimer = true;
        } else {
            j.action() = "S";
        }
        j.webId() = webId;
        // Written straight to the engine: the journal must not journal itself.
        const int16_t op = supprimer ? 4 : existe ? 3 : 2;
        const int32_t taille = std::max<int32_t>(PbILongueurData[8], catalogueLongueurEnreg(8));
        for (int essai = 1; essai <= 99; ++essai) {
            j.attempt() = n2(essai);
            std::vector<uint8_t> donnees(static_cast<std::size_t>(taille));
            j.writeStored(donnees.data(), donnees.size());
            std::array<uint8_t, 255> tamponCle{};
            const QByteArray c = op == 2 ? QByteArray(15, ' ') : rec::toAnsi(cleJournal);
            std::memcpy(tamponCle.data(), c.constData(), std::min<qsizetype>(c.size(), 255));
            int32_t lg = PbILongueurData[8];
            // The lookup went through station 1 for a station below 1: so does the write.
            BlocPosition& bloc = PbSBlocPosition.at(NoBase).at(std::max<int16_t>(NoStation, 1)).at(8);
            const int16_t status = BTRCALL(op, bloc.data(), donnees.data(), &lg, tamponCle.data(), 255, 0);
            PbILongueurData[8] = static_cast<int16_t>(lg > 0 ? lg : catalogueLongueurEnreg(8));
            if (status != 5)
                break;
        }
        PbIStatus = 0;
    } catch (const std::exception& e) {
        trapError(e, ident);
    }
}

QString StatusLib(const QString& Lettre)
{
    try {
        if (Lettre == QLatin1String("C"))
            return QStringLiteral("Créé");
        if (Lettre == QLatin1String("M"))
            return QStringLiteral("Modifié");
        if (Lettre == QLatin1String("S"))
            return QStringLiteral("Supprimé");
        if (Lettre == QLatin1String("O"))
            return QStringLiteral("Synchronisé");
        if (Lettre == QLatin1String("N"))
            return QStringLiteral("Non synchronisé");
        return QStringLiteral("Inconnu: ") + Lettre;
    } catch (const std::exception& e) {
        trapError(e, identite("StatusLib"));
    }
    return {};
}

} // namespace vl::core
