#include "core/Lib_Data_Layouts.h"

#include "platform/reset/ResetRegistry.h"

namespace vl::core {

namespace {

struct CurrentRecords {
    RecordCommercial r1;
    RecordSecteurActivite r2;
    RecordClient r3;
    RecordProduit r4;
    RecordEnteteContrat r5;
    RecordEnteteSpot r6;
    RecordPassageSpot r7;
    RecordJournalKWS r8;
    RecordPubProgrammee r10;
    RecordTiersCampagne r12;
    RecordTiersSpot r13;
    RecordTiersMessage r14;
    RecordTiersProduit r15;
    RecordTiersClient r16;
    RecordPlanification r17;
    RecordLogPub r18;
    RecordTeleTiers r19;
    RecordArtiste r20;
    RecordCode r21;
    RecordMorceau r22;
    RecordPile r23;
    RecordPile r24;
    RecordPriorite r25;
    RecordMagnetophone r26;
    RecordConducteurPub r27;
    RecordEvenementDiffuse r28;
    RecordCleMorceau r29;
    RecordSquelette r30;
    RecordPointeur r31;
    RecordRenseignement r32;
    RecordHistoArtiste r33;
    RecordHistoMorceau r34;
    RecordHistoEvenement r35;
    RecordSponsor r36;
    RecordInfoSon r37;
    RecordMorceauNonDiffuse r40;
    RecordConvertEntete r41;
    RecordConvertDetail r42;
    RecordPodcastEmission r43;
    RecordPodcastArticle r44;
    RecordPodcastImage r45;
    RecordEquivalence r46;
    RecordHistoDiffusion r47;
    RecordTitre r48;
    RecordGSelectorEquivalence r52;
    RecordConducteurMusical r53;
    RecordHistoTheorique r54;
    RecordConsolidation r60;
    std::array<rec::RecordBuffer*, kNbFichiersBTR> parFichier{};
    CurrentRecords()
    {
        parFichier[1] = &r1;
        parFichier[2] = &r2;
        parFichier[3] = &r3;
        parFichier[4] = &r4;
        parFichier[5] = &r5;
        parFichier[6] = &r6;
        parFichier[7] = &r7;
        parFichier[8] = &r8;
        parFichier[10] = &r10;
        parFichier[12] = &r12;
        parFichier[13] = &r13;
        parFichier[14] = &r14;
        parFichier[15] = &r15;
        parFichier[16] = &r16;
        parFichier[17] = &r17;
        parFichier[18] = &r18;
        parFichier[19] = &r19;
        parFichier[20] = &r20;
        parFichier[21] = &r21;
        parFichier[22] = &r22;
        parFichier[23] = &r23;
        parFichier[24] = &r24;
        parFichier[25] = &r25;
        parFichier[26] = &r26;
        parFichier[27] = &r27;
        parFichier[28] = &r28;
        parFichier[29] = &r29;
        parFichier[30] = &r30;
        parFichier[31] = &r31;
        parFichier[32] = &r32;
        parFichier[33] = &r33;
        parFichier[34] = &r34;
        parFichier[35] = &r35;
        parFichier[36] = &r36;
        parFichier[37] = &r37;
        parFichier[40] = &r40;
        parFichier[41] = &r41;
        parFichier[42] = &r42;
        parFichier[43] = &r43;
        parFichier[44] = &r44;
        parFichier[45] = &r45;
        parFichier[46] = &r46;
        parFichier[47] = &r47;
        parFichier[48] = &r48;
        parFichier[52] = &r52;
        parFichier[53] = &r53;
        parFichier[54] = &r54;
        parFichier[60] = &r60;
    }
};

CurrentRecords& records()
{
    static CurrentRecords r;
    return r;
}

const vl::reset::Registration kReset("Lib_Data_Layouts", vl::reset::Stage::Values,
                                     [] { ResetCurrentRecords(); });

}  // namespace

rec::RecordBuffer* CurrentRecordBuffer(int fichier)
{
    if (fichier < 0 || fichier >= kNbFichiersBTR) return nullptr;
    return records().parFichier[fichier];
}

void ResetCurrentRecords()
{
    for (rec::RecordBuffer* r : records().parFichier)
        if (r) r->clear();
}

}  // namespace vl::core
