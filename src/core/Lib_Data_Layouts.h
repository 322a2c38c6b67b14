#pragma once
#include "core/Lib_Data_BTRieve_Catalogue.h"
#include "core/Lib_Data_Records.h"

// The stored layout of every record type of the database, one field table each, and the
// one current record per file number that every subsystem fills before a write and reads
// after a read. Members named unusedNNN belong to the programs that share the file;
// members named zoneNNN are written by this system with a meaning it does not settle.
namespace vl::core {

// clang-format off
// File 1: 300 bytes.
#define VL_LAYOUT_RecordCommercial(F) \
    F(Text, code, 0, 8, 1) \
    F(Text, surname, 8, 30, 1) \
    F(Text, firstName, 38, 30, 1) \
    F(Text, webLogin, 68, 30, 1) \
    F(Text, unused98, 98, 5, 1) \
    F(Text, webPassword, 103, 30, 1) \
    F(Text, email, 133, 50, 1) \
    F(Text, telephone1, 183, 15, 1) \
    F(Text, telephone2, 198, 15, 1) \
    F(Text, webSyncState, 213, 1, 1) \
    F(Text, webId, 214, 4, 1) \
    F(Text, webSyncFlag, 218, 1, 1) \
    F(Text, reserve, 219, 81, 1)

VL_RECORD(RecordCommercial, 300, VL_LAYOUT_RecordCommercial);

// File 2: 100 bytes.
#define VL_LAYOUT_RecordSecteurActivite(F) \
    F(Text, code, 0, 10, 1) \
    F(Text, label, 10, 30, 1) \
    F(Text, webSyncState, 40, 1, 1) \
    F(Text, webId, 41, 4, 1) \
    F(Text, webSyncFlag, 45, 1, 1) \
    F(Text, reserve, 46, 54, 1)

VL_RECORD(RecordSecteurActivite, 100, VL_LAYOUT_RecordSecteurActivite);

// File 3: 900 bytes.
#define VL_LAYOUT_RecordClient(F) \
    F(Text, code, 0, 8, 1) \
    F(Text, name, 8, 30, 1) \
    F(Text, address1, 38, 30, 1) \
    F(Text, address2, 68, 30, 1) \
    F(Text, postcode, 98, 5, 1) \
    F(Text, town, 103, 30, 1) \
    F(Text, contactPerson, 133, 30, 1) \
    F(Text, zone163, 163, 30, 1) \
    F(Text, zone193, 193, 30, 1) \
    F(Text, zone223, 223, 30, 1) \
    F(Text, zone253, 253, 5, 1) \
    F(Text, zone258, 258, 30, 1) \
    F(Text, zone288, 288, 30, 1) \
    F(Text, telephone1, 318, 15, 1) \
    F(Text, fax, 333, 15, 1) \
    F(Text, director, 348, 30, 1) \
    F(Text, advertisingManager, 378, 30, 1) \
    F(Text, zone408, 408, 5, 1) \
    F(Text, zone413, 413, 5, 1) \
    F(Text, zone418, 418, 11, 1) \
    F(Text, zone429, 429, 2, 1) \
    F(Text, businessSectorCode, 431, 10, 1) \
    F(Text, salespersonCode, 441, 8, 1) \
    F(Text, creationYearMonth, 449, 6, 1) \
    F(Text, zone455, 455, 8, 1) \
    F(Text, zone463, 463, 1, 1) \
    F(Text, zone464, 464, 2, 1) \
    F(Text, zone466, 466, 8, 1) \
    F(Text, email, 474, 50, 1) \
    F(Text, maxBookingsPerBreak, 524, 2, 1) \
    F(Text, zone526, 526, 150, 1) \
    F(Texts, telephones2to5, 676, 60, 4) \
    F(Text, zone736, 736, 1, 1) \
    F(Gap, gap737, 737, 3, 1) \
    F(I32, zone740, 740, 4, 1) \
    F(Text, webSyncState, 744, 1, 1) \
    F(Text, webId, 745, 4, 1) \
    F(Text, webSyncFlag, 749, 1, 1) \
    F(Text, reserve, 750, 150, 1)

VL_RECORD(RecordClient, 900, VL_LAYOUT_RecordClient);

// File 4: 100 bytes.
#define VL_LAYOUT_RecordProduit(F) \
    F(Text, code, 0, 10, 1) \
    F(Text, label, 10, 30, 1) \
    F(Text, exclusiveProduct, 40, 1, 1) \
    F(Gap, gap41, 41, 1, 1) \
    F(I16, maxBroadcastsPerBreak, 42, 2, 1) \
    F(Text, colour, 44, 10, 1) \
    F(Text, nomenclatureMark, 54, 1, 1) \
    F(Text, nomenclatureFamily, 55, 2, 1) \
    F(Text, nomenclatureClass, 57, 2, 1) \
    F(Text, nomenclatureSector, 59, 2, 1) \
    F(Text, nomenclatureVariety, 61, 2, 1) \
    F(Text, zone63, 63, 12, 1) \
    F(Text, notAdjacent, 75, 1, 1) \
    F(Text, hiddenColumn76, 76, 1, 1) \
    F(Gap, gap77, 77, 3, 1) \
    F(I32, hiddenColumn80, 80, 4, 1) \
    F(Text, webSyncState, 84, 1, 1) \
    F(Text, webId, 85, 4, 1) \
    F(Text, webSyncFlag, 89, 1, 1) \
    F(Text, reserve, 90, 10, 1)

VL_RECORD(RecordProduit, 100, VL_LAYOUT_RecordProduit);

// File 5: 150 bytes.
#define VL_LAYOUT_RecordEnteteContrat(F) \
    F(Text, kind, 0, 2, 1) \
    F(Text, clientCode, 2, 8, 1) \
    F(Text, campaignId, 10, 6, 1) \
    F(Text, zone16, 16, 10, 1) \
    F(Text, salespersonCode, 26, 8, 1) \
    F(Text, exclusionCode, 34, 5, 1) \
    F(Text, label, 39, 40, 1) \
    F(Text, startDate, 79, 8, 1) \
    F(Text, recurringCampaign, 87, 1, 1) \
    F(I16, weekCount, 88, 2, 1) \
    F(I16, messageCount, 90, 2, 1) \
    F(Text, promotionFlag, 92, 1, 1) \
    F(Text, stationsActive, 93, 5, 1) \
    F(Text, endDate, 98, 8, 1) \
    F(Text, startHour, 106, 2, 1) \
    F(Text, endHour, 108, 2, 1) \
    F(Text, promotionActive, 110, 1, 1) \
    F(Text, zone111, 111, 1, 1) \
    F(Text, zone112, 112, 1, 1) \
    F(Gap, gap113, 113, 3, 1) \
    F(I32, zone116, 116, 4, 1) \
    F(Text, creationDate, 120, 8, 1) \
    F(Text, timeBandImposed, 128, 1, 1) \
    F(Text, promotionGroup, 129, 1, 1) \
    F(Text, zone130, 130, 1, 1) \
    F(Gap, gap131, 131, 1, 1) \
    F(I32, zone132, 132, 4, 1) \
    F(Text, typeWeekCount, 136, 1, 1) \
    F(Text, colourIndex, 137, 1, 1) \
    F(Text, webSyncState, 138, 1, 1) \
    F(Text, webId, 139, 4, 1) \
    F(Text, webSyncFlag, 143, 1, 1) \
    F(Text, vipCampaign, 144, 1, 1) \
    F(Text, zone145, 145, 1, 1) \
    F(Gap, gap146, 146, 4, 1)

VL_RECORD(RecordEnteteContrat, 150, VL_LAYOUT_RecordEnteteContrat);

// File 6: 400 bytes.
#define VL_LAYOUT_RecordEnteteSpot(F) \
    F(Text, campaignId, 0, 6, 1) \
    F(Text, messageNumber, 6, 2, 1) \
    F(Text, label, 8, 40, 1) \
    F(Text, productCode, 48, 10, 1) \
    F(Text, productLabel, 58, 30, 1) \
    F(I16, floatingSpotsToPlan, 88, 2, 1) \
    F(I16, templateEntryMode, 90, 2, 1) \
    F(Text, zone92, 92, 1, 1) \
    F(Gap, gap93, 93, 1, 1) \
    F(I16, zone94, 94, 2, 1) \
    F(Text, zone96, 96, 200, 1) \
    F(I16, rotationCount, 296, 2, 1) \
    F(I16, positionInBreak, 298, 2, 1) \
    F(Text, unused300, 300, 8, 1) \
    F(I16, voiceStart, 308, 2, 1) \
    F(I16, voiceEnd, 310, 2, 1) \
    F(Text, lastEntryMode, 312, 1, 1) \
    F(Text, dedicatedBreak, 313, 1, 1) \
    F(Text, zone314, 314, 10, 1) \
    F(F32, soundDurationSeconds, 324, 4, 1) \
    F(Text, durationType, 328, 1, 1) \
    F(Text, zone329, 329, 1, 1) \
    F(I16, floatingSpotsPlanned, 330, 2, 1) \
    F(Text, importedFromExchange, 332, 1, 1) \
    F(Gap, gap333, 333, 3, 1) \
    F(I32, exchangeMessageId, 336, 4, 1) \
    F(I32, zone340, 340, 4, 1) \
    F(Text, zone344, 344, 20, 1) \
    F(Text, automaticInsertion, 364, 1, 1) \
    F(Text, maxPerDay, 365, 2, 1) \
    F(Text, importedFromSecondSystem, 367, 1, 1) \
    F(I32, secondSystemMessageId, 368, 4, 1) \
    F(Text, webSyncState, 372, 1, 1) \
    F(Text, webId, 373, 4, 1) \
    F(Text, webSyncFlag, 377, 1, 1) \
    F(Text, zone378, 378, 1, 1) \
    F(Text, reserve, 379, 21, 1)

VL_RECORD(RecordEnteteSpot, 400, VL_LAYOUT_RecordEnteteSpot);

// File 7: 100 bytes.
#define VL_LAYOUT_RecordPassageSpot(F) \
    F(Text, campaignId, 0, 6, 1) \
    F(Text, messageNumber, 6, 2, 1) \
    F(Text, date, 8, 8, 1) \
    F(Text, level, 16, 1, 1) \
    F(Text, startHour, 17, 2, 1) \
    F(Text, subDivision, 19, 2, 1) \
    F(Text, endHour, 21, 2, 1) \
    F(Text, numberPassages, 23, 2, 1) \
    F(Text, productCode, 25, 10, 1) \
    F(Text, zone35, 35, 8, 1) \
    F(Text, copyDate, 43, 8, 1) \
    F(Text, copyLevel, 51, 1, 1) \
    F(Text, copyStartHour, 52, 2, 1) \
    F(Text, copySubDivision, 54, 2, 1) \
    F(I16, gridValue, 56, 2, 1) \
    F(Gap, gap58, 58, 2, 1) \
    F(I32, zone60, 60, 4, 1) \
    F(I16, zone64, 64, 2, 1) \
    F(Text, unused66, 66, 8, 1) \
    F(Text, zone74, 74, 1, 1) \
    F(Text, zone75, 75, 1, 1) \
    F(Text, zone76, 76, 1, 1) \
    F(Gap, gap77, 77, 3, 1) \
    F(I32, zone80, 80, 4, 1) \
    F(Text, reserve, 84, 16, 1)

VL_RECORD(RecordPassageSpot, 100, VL_LAYOUT_RecordPassageSpot);

// File 8: 1000 bytes.
#define VL_LAYOUT_RecordJournalKWS(F) \
    F(Text, kind, 0, 1, 1) \
    F(Text, fileNumber, 1, 2, 1) \
    F(Text, station, 3, 2, 1) \
    F(Text, code, 5, 10, 1) \
    F(Text, date, 15, 8, 1) \
    F(Text, time, 23, 6, 1) \
    F(Text, attempt, 29, 2, 1) \
    F(Text, action, 31, 1, 1) \
    F(I32, webId, 32, 4, 1) \
    F(Text, unused36, 36, 64, 1) \
    F(Gap, gap100, 100, 900, 1)

VL_RECORD(RecordJournalKWS, 1000, VL_LAYOUT_RecordJournalKWS);

// File 10: 400 bytes.
#define VL_LAYOUT_RecordPubProgrammee(F) \
    F(Text, date, 0, 8, 1) \
    F(Text, hour, 8, 2, 1) \
    F(Text, minute, 10, 2, 1) \
    F(Text, keyEnd, 12, 2, 1) \
    F(Text, unused14, 14, 386, 1)

VL_RECORD(RecordPubProgrammee, 400, VL_LAYOUT_RecordPubProgrammee);

// File 12: 300 bytes.
#define VL_LAYOUT_RecordTiersCampagne(F) \
    F(Text, unused0, 0, 3, 1) \
    F(Text, unused3, 3, 15, 1) \
    F(Text, unused18, 18, 50, 1) \
    F(Text, unused68, 68, 8, 1) \
    F(Text, unused76, 76, 8, 1) \
    F(Text, unused84, 84, 50, 1) \
    F(Text, unused134, 134, 1, 1) \
    F(Text, unused135, 135, 1, 1) \
    F(Text, unused136, 136, 6, 1) \
    F(Text, unused142, 142, 1, 1) \
    F(Text, unused143, 143, 15, 1) \
    F(Text, unused158, 158, 15, 1) \
    F(Text, unused173, 173, 50, 1) \
    F(Text, unused223, 223, 8, 1) \
    F(Text, unused231, 231, 8, 1) \
    F(Text, unused239, 239, 61, 1)

VL_RECORD(RecordTiersCampagne, 300, VL_LAYOUT_RecordTiersCampagne);

// File 13: 300 bytes.
#define VL_LAYOUT_RecordTiersSpot(F) \
    F(Text, systemCode, 0, 3, 1) \
    F(Text, unused3, 3, 15, 1) \
    F(Text, unused18, 18, 15, 1) \
    F(Text, exchangeMessageId, 33, 15, 1) \
    F(Text, unused48, 48, 8, 1) \
    F(Text, unused56, 56, 4, 1) \
    F(Text, unused60, 60, 4, 1) \
    F(I16, unused64, 64, 2, 1) \
    F(I16, unused66, 66, 2, 1) \
    F(Text, unused68, 68, 1, 1) \
    F(Text, unused69, 69, 50, 1) \
    F(Text, unused119, 119, 50, 1) \
    F(Text, unused169, 169, 15, 1) \
    F(Text, unused184, 184, 6, 1) \
    F(Text, unused190, 190, 3, 1) \
    F(Text, localSoundCode, 193, 8, 1) \
    F(Text, localLabel, 201, 50, 1) \
    F(Text, unused251, 251, 1, 1) \
    F(Text, unused252, 252, 3, 1) \
    F(Text, unused255, 255, 1, 1) \
    F(Text, unused256, 256, 1, 1) \
    F(Text, unused257, 257, 1, 1) \
    F(Text, unused258, 258, 1, 1) \
    F(Text, unused259, 259, 2, 1) \
    F(Text, unused261, 261, 39, 1)

VL_RECORD(RecordTiersSpot, 300, VL_LAYOUT_RecordTiersSpot);

// File 14: 300 bytes.
#define VL_LAYOUT_RecordTiersMessage(F) \
    F(Text, systemCode, 0, 3, 1) \
    F(Text, exchangeMessageId, 3, 15, 1) \
    F(Text, unused18, 18, 1, 1) \
    F(Text, unused19, 19, 6, 1) \
    F(Text, unused25, 25, 3, 1) \
    F(Text, unused28, 28, 50, 1) \
    F(Text, unused78, 78, 50, 1) \
    F(I16, unused128, 128, 2, 1) \
    F(Text, unused130, 130, 15, 1) \
    F(Text, unused145, 145, 1, 1) \
    F(Text, unused146, 146, 14, 1) \
    F(Text, unused160, 160, 10, 1) \
    F(Text, localSoundCode, 170, 8, 1) \
    F(Text, localLabel, 178, 40, 1) \
    F(Text, unused218, 218, 82, 1)

VL_RECORD(RecordTiersMessage, 300, VL_LAYOUT_RecordTiersMessage);

// File 15: 100 bytes.
#define VL_LAYOUT_RecordTiersProduit(F) \
    F(Text, unused0, 0, 3, 1) \
    F(Text, nationalNomenclature, 3, 50, 1) \
    F(Text, ownProductCode, 53, 10, 1) \
    F(Text, unused63, 63, 30, 1) \
    F(Text, unused93, 93, 7, 1)

VL_RECORD(RecordTiersProduit, 100, VL_LAYOUT_RecordTiersProduit);

// File 16: 100 bytes.
#define VL_LAYOUT_RecordTiersClient(F) \
    F(Text, unused0, 0, 3, 1) \
    F(Text, unused3, 3, 50, 1) \
    F(Text, unused53, 53, 8, 1) \
    F(Text, unused61, 61, 39, 1)

VL_RECORD(RecordTiersClient, 100, VL_LAYOUT_RecordTiersClient);

// File 17: 1000 bytes.
#define VL_LAYOUT_RecordPlanification(F) \
    F(Text, date, 0, 8, 1) \
    F(Text, hour, 8, 2, 1) \
    F(Text, minute, 10, 2, 1) \
    F(Text, keyEnd, 12, 2, 1) \
    F(Text, unused14, 14, 2, 1) \
    F(Text, unused16, 16, 2, 1) \
    F(Text, unused18, 18, 2, 1) \
    F(Text, unused20, 20, 40, 1) \
    F(Text, unused60, 60, 40, 1) \
    F(I16, unused100, 100, 2, 1) \
    F(I16, unused102, 102, 2, 1) \
    F(Text, unused104, 104, 40, 1) \
    F(I32, unused144, 144, 4, 1) \
    F(Text, unused148, 148, 40, 1) \
    F(Text, unused188, 188, 6, 1) \
    F(Text, unused194, 194, 3, 1) \
    F(Text, unused197, 197, 8, 1) \
    F(Text, unused205, 205, 8, 1) \
    F(Text, unused213, 213, 10, 1) \
    F(Text, unused223, 223, 1, 1) \
    F(I16, unused224, 224, 2, 1) \
    F(Text, unused226, 226, 1, 1) \
    F(Text, unused227, 227, 8, 1) \
    F(Text, unused235, 235, 40, 1) \
    F(Text, unused275, 275, 40, 1) \
    F(Gap, gap315, 315, 1, 1) \
    F(I16, unused316, 316, 2, 1) \
    F(I16, unused318, 318, 2, 1) \
    F(I16, unused320, 320, 2, 1) \
    F(Text, unused322, 322, 5, 1) \
    F(Gap, gap327, 327, 1, 1) \
    F(I16, unused328, 328, 2, 1) \
    F(I16, unused330, 330, 2, 1) \
    F(Text, unused332, 332, 5, 1) \
    F(Text, unused337, 337, 5, 1) \
    F(Text, unused342, 342, 1, 1) \
    F(Text, unused343, 343, 1, 1) \
    F(I32, unused344, 344, 4, 1) \
    F(I16, unused348, 348, 2, 1) \
    F(Gap, gap350, 350, 2, 1) \
    F(I32, unused352, 352, 4, 1) \
    F(I32, unused356, 356, 4, 1) \
    F(I16, unused360, 360, 2, 1) \
    F(I16, unused362, 362, 2, 1) \
    F(I16, unused364, 364, 2, 1) \
    F(Gap, gap366, 366, 2, 1) \
    F(I32, unused368, 368, 4, 1) \
    F(I32, unused372, 372, 4, 1) \
    F(I32, unused376, 376, 4, 1) \
    F(Text, unused380, 380, 1, 1) \
    F(Gap, gap381, 381, 3, 1) \
    F(I32, unused384, 384, 4, 1) \
    F(Text, unused388, 388, 1, 1) \
    F(Text, unused389, 389, 3, 1) \
    F(I16, unused392, 392, 2, 1) \
    F(Text, unused394, 394, 1, 1) \
    F(Text, unused395, 395, 1, 1) \
    F(I32, unused396, 396, 4, 1) \
    F(Text, unused400, 400, 40, 1) \
    F(I32, unused440, 440, 4, 1) \
    F(Text, unused444, 444, 40, 1) \
    F(Text, unused484, 484, 2, 1) \
    F(Text, unused486, 486, 2, 1) \
    F(Text, unused488, 488, 2, 1) \
    F(Text, unused490, 490, 2, 1) \
    F(Text, unused492, 492, 2, 1) \
    F(Text, unused494, 494, 1, 1) \
    F(Text, unused495, 495, 1, 1) \
    F(Text, unused496, 496, 1, 1) \
    F(Text, unused497, 497, 1, 1) \
    F(Text, unused498, 498, 1, 1) \
    F(Text, unused499, 499, 1, 1) \
    F(Text, unused500, 500, 1, 1) \
    F(Text, unused501, 501, 1, 1) \
    F(Text, unused502, 502, 1, 1) \
    F(Text, unused503, 503, 1, 1) \
    F(Text, unused504, 504, 255, 1) \
    F(Gap, gap759, 759, 1, 1) \
    F(I32, unused760, 760, 4, 1) \
    F(I32, unused764, 764, 4, 1) \
    F(I32, unused768, 768, 4, 1) \
    F(I32, unused772, 772, 4, 1) \
    F(I32, unused776, 776, 4, 1) \
    F(I16, unused780, 780, 2, 1) \
    F(I16, unused782, 782, 2, 1) \
    F(I16, unused784, 784, 2, 1) \
    F(I16, unused786, 786, 2, 1) \
    F(I16, unused788, 788, 2, 1) \
    F(Text, unused790, 790, 1, 1) \
    F(Text, unused791, 791, 1, 1) \
    F(Text, unused792, 792, 1, 1) \
    F(Text, unused793, 793, 1, 1) \
    F(Text, unused794, 794, 1, 1) \
    F(Text, unused795, 795, 1, 1) \
    F(Text, unused796, 796, 1, 1) \
    F(Text, unused797, 797, 203, 1)

VL_RECORD(RecordPlanification, 1000, VL_LAYOUT_RecordPlanification);

// File 18: 250 bytes.
#define VL_LAYOUT_RecordLogPub(F) \
    F(Text, broadcastDate, 0, 8, 1) \
    F(Text, broadcastHour, 8, 2, 1) \
    F(Text, broadcastMinute, 10, 2, 1) \
    F(Text, broadcastSecond, 12, 2, 1) \
    F(Text, unused14, 14, 8, 1) \
    F(Text, unused22, 22, 8, 1) \
    F(Text, clientCode, 30, 8, 1) \
    F(Text, unused38, 38, 8, 1) \
    F(Text, itemLabel, 46, 40, 1) \
    F(Text, unused86, 86, 6, 1) \
    F(Text, unused92, 92, 3, 1) \
    F(Gap, gap95, 95, 1, 1) \
    F(I32, unused96, 96, 4, 1) \
    F(I32, unused100, 100, 4, 1) \
    F(I32, unused104, 104, 4, 1) \
    F(I32, durationMsFallback, 108, 4, 1) \
    F(I32, durationMs, 112, 4, 1) \
    F(Text, unused116, 116, 8, 1) \
    F(Text, unused124, 124, 2, 1) \
    F(Text, unused126, 126, 2, 1) \
    F(Text, unused128, 128, 1, 1) \
    F(Text, unused129, 129, 118, 1) \
    F(Gap, gap247, 247, 3, 1)

VL_RECORD(RecordLogPub, 250, VL_LAYOUT_RecordLogPub);

// File 19: 1000 bytes.
#define VL_LAYOUT_RecordTeleTiers(F) \
    F(Text, code, 0, 8, 1) \
    F(Text, unused8, 8, 10, 1) \
    F(Text, unused18, 18, 50, 1) \
    F(Text, unused68, 68, 15, 1) \
    F(Text, unused83, 83, 50, 1) \
    F(Text, unused133, 133, 50, 1) \
    F(Text, unused183, 183, 50, 1) \
    F(Text, unused233, 233, 10, 1) \
    F(Gap, gap243, 243, 1, 1) \
    F(I32, unused244, 244, 4, 1) \
    F(I32, unused248, 248, 4, 1) \
    F(I32, unused252, 252, 4, 1) \
    F(Text, unused256, 256, 1, 1) \
    F(Text, unused257, 257, 14, 1) \
    F(Text, unused271, 271, 5, 1) \
    F(Text, unused276, 276, 5, 1) \
    F(Text, unused281, 281, 1, 1) \
    F(Text, unused282, 282, 1, 1) \
    F(Text, unused283, 283, 8, 1) \
    F(Texts, unused291, 291, 75, 15) \
    F(Text, unused366, 366, 10, 1) \
    F(Text, unused376, 376, 624, 1)

VL_RECORD(RecordTeleTiers, 1000, VL_LAYOUT_RecordTeleTiers);

// File 20: 300 bytes.
#define VL_LAYOUT_RecordArtiste(F) \
    F(Text, code, 0, 5, 1) \
    F(Text, sortLabel, 5, 10, 1) \
    F(Text, name, 15, 30, 1) \
    F(Text, hasCount, 45, 1, 1) \
    F(Text, detailCount, 46, 4, 1) \
    F(Text, detailTotal, 50, 8, 1) \
    F(Text, protectedArtist, 58, 1, 1) \
    F(Text, separationDays, 59, 2, 1) \
    F(Text, separationHours, 61, 2, 1) \
    F(Text, separationMinutes, 63, 2, 1) \
    F(Text, webSiteAddress, 65, 80, 1) \
    F(Text, oldQuotaFlag, 145, 1, 1) \
    F(Text, exportLabel, 146, 30, 1) \
    F(Text, maxPlaysPerDay, 176, 2, 1) \
    F(Text, socialLinksKnown, 178, 1, 1) \
    F(Text, catalogueLinksKnown, 179, 1, 1) \
    F(Text, webSyncState, 180, 1, 1) \
    F(Text, webId, 181, 4, 1) \
    F(Text, zone185, 185, 5, 1) \
    F(Text, zone190, 190, 1, 1) \
    F(Gap, gap191, 191, 1, 1) \
    F(I16, broadcastCount, 192, 2, 1) \
    F(Text, musicStoryId, 194, 12, 1) \
    F(Text, gSelectorId, 206, 10, 1) \
    F(Text, lastSaveDate, 216, 8, 1) \
    F(Text, zone224, 224, 2, 1) \
    F(Text, excludeSacemReport, 226, 1, 1) \
    F(Text, exclusionCode, 227, 5, 1) \
    F(Text, forbiddenSeparationActive, 232, 1, 1) \
    F(Text, forbiddenSeparationDays, 233, 2, 1) \
    F(Text, forbiddenSeparationHours, 235, 2, 1) \
    F(Text, forbiddenSeparationMinutes, 237, 2, 1) \
    F(Texts, forbiddenArtists, 239, 25, 5) \
    F(Text, musicQuota, 264, 1, 1) \
    F(Texts, defaultVoices, 265, 5, 5) \
    F(Texts, defaultSonorities, 270, 5, 5) \
    F(Texts, groups, 275, 25, 5)

VL_RECORD(RecordArtiste, 300, VL_LAYOUT_RecordArtiste);

// File 21: 980 bytes.
#define VL_LAYOUT_RecordCode(F) \
    F(Text, kind, 0, 5, 1) \
    F(Text, code, 5, 5, 1) \
    F(Text, label, 10, 30, 1) \
    F(Text, dataBlock, 40, 940, 1)

VL_RECORD(RecordCode, 980, VL_LAYOUT_RecordCode);

// File 22: 900 bytes.
#define VL_LAYOUT_RecordMorceau(F) \
    F(Text, code, 0, 8, 1) \
    F(Texts, artistCodes, 8, 10, 2) \
    F(Text, albumCode, 18, 5, 1) \
    F(Text, title, 23, 40, 1) \
    F(Text, lotCode, 63, 5, 1) \
    F(Text, categoryCode, 68, 5, 1) \
    F(Text, zone73, 73, 5, 1) \
    F(Text, voiceCode, 78, 5, 1) \
    F(Text, sonorityCode, 83, 5, 1) \
    F(Text, reinsertionCoefficient, 88, 3, 1) \
    F(Text, colour, 91, 1, 1) \
    F(Texts, power, 92, 3, 3) \
    F(Text, style, 95, 1, 1) \
    F(Text, type, 96, 1, 1) \
    F(Texts, tempo, 97, 3, 3) \
    F(Text, bpm, 100, 3, 1) \
    F(Text, durationLow, 103, 4, 1) \
    F(Text, musicQuota, 107, 1, 1) \
    F(Text, exclusionCode, 108, 5, 1) \
    F(Texts, subjects, 113, 75, 15) \
    F(Text, releaseYear, 188, 4, 1) \
    F(Text, introSeconds, 192, 3, 1) \
    F(Text, startCode, 195, 5, 1) \
    F(Text, endCode, 200, 5, 1) \
    F(Text, zone205, 205, 1, 1) \
    F(Text, unused206, 206, 1, 1) \
    F(Text, soundLongerThan1s, 207, 1, 1) \
    F(Text, zone208, 208, 10, 1) \
    F(Text, recordLabelCode, 218, 5, 1) \
    F(Text, distributorCode, 223, 5, 1) \
    F(Text, zone228, 228, 1, 1) \
    F(Text, protectedSong, 229, 1, 1) \
    F(Text, separationDays, 230, 2, 1) \
    F(Text, separationHours, 232, 2, 1) \
    F(Text, separationMinutes, 234, 2, 1) \
    F(Text, webSyncState, 236, 1, 1) \
    F(Text, webId, 237, 4, 1) \
    F(Text, webSiteScenario, 241, 1, 1) \
    F(Text, webTvScenario, 242, 1, 1) \
    F(Text, zone243, 243, 10, 1) \
    F(Text, gSelectorGuid, 253, 36, 1) \
    F(Text, reserve, 289, 69, 1) \
    F(Texts, activeWeeks, 358, 53, 53) \
    F(Text, theoreticalDurationActive, 411, 1, 1) \
    F(Text, theoreticalDuration, 412, 4, 1) \
    F(Texts, headerFooterCodes, 416, 16, 2) \
    F(Text, hasExportLabel, 432, 1, 1) \
    F(Text, validityDate, 433, 1, 1) \
    F(Text, validityWeek, 434, 1, 1) \
    F(Text, pitchToTheoretical, 435, 1, 1) \
    F(Text, protectedAir, 436, 1, 1) \
    F(Text, weeksOfMonth, 437, 5, 1) \
    F(Text, unused442, 442, 3, 1) \
    F(Text, soundChangeDate, 445, 8, 1) \
    F(Text, stationsActive, 453, 5, 1) \
    F(Text, podcastActive, 458, 1, 1) \
    F(Text, soundChangeTime, 459, 6, 1) \
    F(Text, durationHigh, 465, 2, 1) \
    F(Text, broadcastCounterActive, 467, 1, 1) \
    F(Text, maxSoundBroadcasts, 468, 1, 1) \
    F(Text, soundBroadcasts, 469, 1, 1) \
    F(Text, zone470, 470, 8, 1) \
    F(Texts, performers, 478, 50, 10) \
    F(Text, noteDate, 528, 8, 1) \
    F(Text, videoLinked, 536, 1, 1) \
    F(Text, onAirSource, 537, 1, 1) \
    F(Text, screenContent, 538, 1, 1) \
    F(Text, unused539, 539, 8, 1) \
    F(Text, permanentValidity, 547, 1, 1) \
    F(Text, validityStart, 548, 8, 1) \
    F(Text, validityEnd, 556, 8, 1) \
    F(Text, creationDate, 564, 8, 1) \
    F(Text, zone572, 572, 1, 1) \
    F(Text, tooOldTestActive, 573, 1, 1) \
    F(Text, tooOldDays, 574, 2, 1) \
    F(Text, tooOldHours, 576, 2, 1) \
    F(Text, tooOldMinutes, 578, 2, 1) \
    F(Text, unused580, 580, 10, 1) \
    F(Text, freeList1Value, 590, 15, 1) \
    F(Text, freeList2Value, 605, 15, 1) \
    F(Text, freeList3Value, 620, 15, 1) \
    F(Text, timeBands, 635, 9, 1) \
    F(Text, liveRecording, 644, 1, 1) \
    F(Texts, forbiddenSongs, 645, 40, 5) \
    F(Text, forbiddenSeparationActive, 685, 1, 1) \
    F(Text, forbiddenSeparationDays, 686, 2, 1) \
    F(Text, forbiddenSeparationHours, 688, 2, 1) \
    F(Text, forbiddenSeparationMinutes, 690, 2, 1) \
    F(Text, openAirSong, 692, 1, 1) \
    F(Texts, authors, 693, 50, 10) \
    F(Texts, composers, 743, 50, 10) \
    F(Text, associationNumber, 793, 2, 1) \
    F(Text, associationId, 795, 10, 1) \
    F(Text, versionLabel, 805, 20, 1) \
    F(Text, zone825, 825, 1, 1) \
    F(Text, gSelectorId, 826, 10, 1) \
    F(Text, unused836, 836, 10, 1) \
    F(Text, firstBroadcastDate, 846, 8, 1) \
    F(I16, broadcastCount, 854, 2, 1) \
    F(Text, oldQuotaFlag, 856, 1, 1) \
    F(Text, hasSoundVersions, 857, 1, 1) \
    F(Text, unused858, 858, 3, 1) \
    F(Texts, classifications, 861, 30, 3) \
    F(Text, lastSaveDate, 891, 8, 1) \
    F(Text, subCategory, 899, 1, 1)

VL_RECORD(RecordMorceau, 900, VL_LAYOUT_RecordMorceau);

// File 23 and 24: 100 bytes.
#define VL_LAYOUT_RecordPile(F) \
    F(Text, songCode, 0, 8, 1) \
    F(Text, listCode, 8, 5, 1) \
    F(Text, position, 13, 6, 1) \
    F(Text, zone19, 19, 6, 1) \
    F(Text, artistNames, 25, 25, 1) \
    F(Text, titleSongVersion, 50, 30, 1) \
    F(Text, durationLow, 80, 4, 1) \
    F(Text, zone84, 84, 8, 1) \
    F(Text, zone92, 92, 2, 1) \
    F(Text, durationHigh, 94, 2, 1) \
    F(Text, zone96, 96, 4, 1)

VL_RECORD(RecordPile, 100, VL_LAYOUT_RecordPile);

// File 25: 250 bytes.
#define VL_LAYOUT_RecordPriorite(F) \
    F(Text, kind, 0, 4, 1) \
    F(Text, code, 4, 5, 1) \
    F(Text, keyDigit, 9, 1, 1) \
    F(Texts, ruleValues, 10, 150, 75) \
    F(Text, reserve, 160, 90, 1)

VL_RECORD(RecordPriorite, 250, VL_LAYOUT_RecordPriorite);

// File 26: 150 bytes.
#define VL_LAYOUT_RecordMagnetophone(F) \
    F(Text, soundCode, 0, 8, 1) \
    F(Text, natureLetter, 8, 1, 1) \
    F(Text, artistOrClientCode, 9, 10, 1) \
    F(Text, soundCode2, 19, 8, 1) \
    F(Text, natureLetter2, 27, 1, 1) \
    F(Text, categoryCode, 28, 5, 1) \
    F(Text, soundCode3, 33, 8, 1) \
    F(Text, natureLetter3, 41, 1, 1) \
    F(Text, title, 42, 30, 1) \
    F(Text, soundCode4, 72, 8, 1) \
    F(Text, artistOrClientName, 80, 30, 1) \
    F(Text, zone110, 110, 1, 1) \
    F(Text, zone111, 111, 1, 1) \
    F(Text, soundLongerThan1s, 112, 1, 1) \
    F(Gap, gap113, 113, 3, 1) \
    F(I32, durationMs, 116, 4, 1) \
    F(Text, zone120, 120, 1, 1) \
    F(Text, formatCode, 121, 3, 1) \
    F(Text, titleEnd, 124, 10, 1) \
    F(Text, schedulingText, 134, 15, 1) \
    F(Text, zone149, 149, 1, 1)

VL_RECORD(RecordMagnetophone, 150, VL_LAYOUT_RecordMagnetophone);

// File 27: 50 bytes.
#define VL_LAYOUT_RecordConducteurPub(F) \
    F(Text, date, 0, 8, 1) \
    F(Text, hour, 8, 2, 1) \
    F(Text, minute, 10, 2, 1) \
    F(Text, keyEnd, 12, 2, 1) \
    F(Text, soundCode, 14, 8, 1) \
    F(Text, unused22, 22, 6, 1) \
    F(Text, unused28, 28, 4, 1) \
    F(Text, unused32, 32, 1, 1) \
    F(Text, unused33, 33, 8, 1) \
    F(Text, unused41, 41, 1, 1) \
    F(Text, unused42, 42, 4, 1) \
    F(Text, unused46, 46, 4, 1)

VL_RECORD(RecordConducteurPub, 50, VL_LAYOUT_RecordConducteurPub);

// File 28: 150 bytes.
#define VL_LAYOUT_RecordEvenementDiffuse(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 2, 1) \
    F(Text, unused10, 10, 2, 1) \
    F(Text, unused12, 12, 2, 1) \
    F(Text, unused14, 14, 2, 1) \
    F(Text, unused16, 16, 40, 1) \
    F(Text, unused56, 56, 40, 1) \
    F(Text, unused96, 96, 8, 1) \
    F(Text, unused104, 104, 1, 1) \
    F(Text, unused105, 105, 1, 1) \
    F(Text, unused106, 106, 2, 1) \
    F(Text, unused108, 108, 8, 1) \
    F(Text, unused116, 116, 2, 1) \
    F(Text, unused118, 118, 2, 1) \
    F(Text, unused120, 120, 2, 1) \
    F(Text, unused122, 122, 4, 1) \
    F(Text, unused126, 126, 15, 1) \
    F(Text, unused141, 141, 8, 1) \
    F(Text, unused149, 149, 1, 1)

VL_RECORD(RecordEvenementDiffuse, 150, VL_LAYOUT_RecordEvenementDiffuse);

// File 29: 100 bytes.
#define VL_LAYOUT_RecordCleMorceau(F) \
    F(Text, attributeKind, 0, 5, 1) \
    F(Text, attributeValue, 5, 5, 1) \
    F(Text, songCode, 10, 8, 1) \
    F(Text, title, 18, 40, 1) \
    F(Text, reserve, 58, 42, 1)

VL_RECORD(RecordCleMorceau, 100, VL_LAYOUT_RecordCleMorceau);

// File 30: 250 bytes.
#define VL_LAYOUT_RecordSquelette(F) \
    F(Text, SqueletteId, 0, 5, 1) \
    F(Text, NoLigneSquelette, 5, 3, 1) \
    F(I16, SousCategories, 8, 2, 1) \
    F(Text, Reserve, 10, 8, 1) \
    F(Text, DureeTexte, 18, 6, 1) \
    F(Text, TypeLigne, 24, 3, 1) \
    F(Text, SousTypeLigne, 27, 3, 1) \
    F(Text, TypeCode, 30, 8, 1) \
    F(Text, CodeLigne, 38, 10, 1) \
    F(Text, IdSon, 48, 13, 1) \
    F(Text, NoPeripherique, 61, 2, 1) \
    F(Text, EcartMaximum, 63, 2, 1) \
    F(Text, TimingTexte, 65, 6, 1) \
    F(Text, ModeLigne, 71, 1, 1) \
    F(Text, LibelleLigne, 72, 50, 1) \
    F(Text, SujetAutorise, 122, 5, 1) \
    F(Text, SonoritesAutorisees, 127, 5, 1) \
    F(Text, VoixAutorisees, 132, 5, 1) \
    F(Text, Couleurs, 137, 10, 1) \
    F(Text, Puissances, 147, 10, 1) \
    F(Text, Styles, 157, 10, 1) \
    F(Text, Types, 167, 10, 1) \
    F(Text, Tempos, 177, 10, 1) \
    F(Text, BPMSouhaite, 187, 3, 1) \
    F(Text, CategorieComblage, 190, 5, 1) \
    F(Text, Drapeau26, 195, 1, 1) \
    F(Text, Liste1Autorisee, 196, 5, 1) \
    F(Text, Liste2Autorisee, 201, 5, 1) \
    F(Text, Liste3Autorisee, 206, 5, 1) \
    F(Text, OpenAir, 211, 1, 1) \
    F(Text, Live, 212, 1, 1) \
    F(Texts, ArtistesAutorises, 213, 25, 5) \
    F(Text, Drapeau33, 238, 1, 1) \
    F(Text, Drapeau34, 239, 1, 1) \
    F(Text, Recycling, 240, 1, 1) \
    F(Text, Drapeau36, 241, 1, 1) \
    F(Text, Bed, 242, 1, 1) \
    F(Text, Drapeau38, 243, 1, 1) \
    F(Text, Drapeau39, 244, 1, 1) \
    F(Text, DureeSouhaitee, 245, 1, 1) \
    F(I16, DureeMinimum, 246, 2, 1) \
    F(I16, DureeMaximum, 248, 2, 1)

VL_RECORD(RecordSquelette, 250, VL_LAYOUT_RecordSquelette);

// File 31: 50 bytes.
#define VL_LAYOUT_RecordPointeur(F) \
    F(Text, SongId, 0, 8, 1) \
    F(Text, TypePointeur, 8, 1, 1) \
    F(Text, NoOrdre, 9, 2, 1) \
    F(Text, Valeur1, 11, 10, 1) \
    F(Text, Valeur2, 21, 10, 1) \
    F(Text, Complement, 31, 2, 1) \
    F(Text, IndicateurFadeIn, 33, 1, 1) \
    F(Text, Valeur3, 34, 10, 1) \
    F(Text, Reserve, 44, 6, 1)

VL_RECORD(RecordPointeur, 50, VL_LAYOUT_RecordPointeur);

// File 32: 250 bytes.
#define VL_LAYOUT_RecordRenseignement(F) \
    F(Text, owner, 0, 8, 1) \
    F(Text, kind, 8, 2, 1) \
    F(Text, text, 10, 240, 1)

VL_RECORD(RecordRenseignement, 250, VL_LAYOUT_RecordRenseignement);

// File 33: 100 bytes.
#define VL_LAYOUT_RecordHistoArtiste(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 6, 1) \
    F(Text, unused14, 14, 1, 1) \
    F(Text, unused15, 15, 1, 1) \
    F(Text, unused16, 16, 5, 1) \
    F(Text, unused21, 21, 8, 1) \
    F(Text, unused29, 29, 6, 1) \
    F(Text, unused35, 35, 5, 1) \
    F(Text, unused40, 40, 8, 1) \
    F(Text, unused48, 48, 6, 1) \
    F(Text, unused54, 54, 8, 1) \
    F(Text, unused62, 62, 38, 1)

VL_RECORD(RecordHistoArtiste, 100, VL_LAYOUT_RecordHistoArtiste);

// File 34: 200 bytes.
#define VL_LAYOUT_RecordHistoMorceau(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 8, 1) \
    F(Text, unused16, 16, 6, 1) \
    F(Text, unused22, 22, 40, 1) \
    F(Text, unused62, 62, 8, 1) \
    F(Text, unused70, 70, 6, 1) \
    F(Text, unused76, 76, 5, 1) \
    F(Text, unused81, 81, 8, 1) \
    F(Text, unused89, 89, 6, 1) \
    F(Text, unused95, 95, 5, 1) \
    F(Text, unused100, 100, 8, 1) \
    F(Text, unused108, 108, 6, 1) \
    F(Text, unused114, 114, 8, 1) \
    F(Text, unused122, 122, 6, 1) \
    F(Text, unused128, 128, 6, 1) \
    F(Text, unused134, 134, 1, 1) \
    F(Text, unused135, 135, 65, 1)

VL_RECORD(RecordHistoMorceau, 200, VL_LAYOUT_RecordHistoMorceau);

// File 35: 400 bytes.
#define VL_LAYOUT_RecordHistoEvenement(F) \
    F(Text, date, 0, 8, 1) \
    F(Text, hour, 8, 2, 1) \
    F(Text, unused10, 10, 3, 1) \
    F(Text, minute, 13, 2, 1) \
    F(Text, second, 15, 2, 1) \
    F(Text, unused17, 17, 2, 1) \
    F(Text, unused19, 19, 5, 1) \
    F(Text, unused24, 24, 1, 1) \
    F(Text, unused25, 25, 6, 1) \
    F(Text, eventType, 31, 3, 1) \
    F(Text, eventSubType, 34, 3, 1) \
    F(Text, codeKind, 37, 8, 1) \
    F(Text, itemCode, 45, 10, 1) \
    F(Text, noteId, 55, 13, 1) \
    F(Text, unused68, 68, 2, 1) \
    F(Text, unused70, 70, 2, 1) \
    F(Text, unused72, 72, 6, 1) \
    F(Text, unused78, 78, 1, 1) \
    F(Text, unused79, 79, 40, 1) \
    F(Text, unused119, 119, 60, 1) \
    F(Text, unused179, 179, 3, 1) \
    F(Text, unused182, 182, 5, 1) \
    F(Text, unused187, 187, 5, 1) \
    F(Text, unused192, 192, 5, 1) \
    F(Text, unused197, 197, 10, 1) \
    F(Text, unused207, 207, 10, 1) \
    F(Text, unused217, 217, 10, 1) \
    F(Text, unused227, 227, 10, 1) \
    F(Text, unused237, 237, 10, 1) \
    F(Text, unused247, 247, 5, 1) \
    F(Text, unused252, 252, 6, 1) \
    F(Text, unused258, 258, 6, 1) \
    F(Text, unused264, 264, 1, 1) \
    F(Text, unused265, 265, 1, 1) \
    F(I16, unused266, 266, 2, 1) \
    F(Text, unused268, 268, 1, 1) \
    F(Text, unused269, 269, 1, 1) \
    F(Text, unused270, 270, 1, 1) \
    F(Gap, gap271, 271, 1, 1) \
    F(I16, unused272, 272, 2, 1) \
    F(I16, unused274, 274, 2, 1) \
    F(Text, unused276, 276, 1, 1) \
    F(Text, unused277, 277, 1, 1) \
    F(Text, unused278, 278, 1, 1) \
    F(Text, unused279, 279, 1, 1) \
    F(Text, unused280, 280, 1, 1) \
    F(Text, unused281, 281, 8, 1) \
    F(Text, unused289, 289, 5, 1) \
    F(Text, unused294, 294, 5, 1) \
    F(Text, unused299, 299, 1, 1) \
    F(Text, unused300, 300, 1, 1) \
    F(Text, unused301, 301, 1, 1) \
    F(Text, unused302, 302, 1, 1) \
    F(Text, unused303, 303, 1, 1) \
    F(Text, unused304, 304, 1, 1) \
    F(Text, unused305, 305, 1, 1) \
    F(Text, unused306, 306, 1, 1) \
    F(Text, unused307, 307, 8, 1) \
    F(Text, unused315, 315, 8, 1) \
    F(Text, unused323, 323, 1, 1) \
    F(Text, unused324, 324, 1, 1) \
    F(Text, unused325, 325, 1, 1) \
    F(Text, unused326, 326, 2, 1) \
    F(Text, unused328, 328, 1, 1) \
    F(Text, zone329, 329, 1, 1) \
    F(Gap, gap330, 330, 2, 1) \
    F(I32, zone332, 332, 4, 1) \
    F(I32, zone336, 336, 4, 1) \
    F(I32, zone340, 340, 4, 1) \
    F(Text, zone344, 344, 1, 1) \
    F(Gap, gap345, 345, 3, 1) \
    F(I32, zone348, 348, 4, 1) \
    F(I32, zone352, 352, 4, 1) \
    F(I32, zone356, 356, 4, 1) \
    F(I32, zone360, 360, 4, 1) \
    F(Text, unused364, 364, 5, 1) \
    F(Text, unused369, 369, 5, 1) \
    F(Text, unused374, 374, 5, 1) \
    F(Text, unused379, 379, 1, 1) \
    F(Text, unused380, 380, 1, 1) \
    F(Text, unused381, 381, 19, 1)

VL_RECORD(RecordHistoEvenement, 400, VL_LAYOUT_RecordHistoEvenement);

// File 36: 100 bytes.
#define VL_LAYOUT_RecordSponsor(F) \
    F(Text, sponsorCode, 0, 5, 1) \
    F(Text, detailId, 5, 5, 1) \
    F(Text, songCode, 10, 8, 1) \
    F(Text, startDate, 18, 8, 1) \
    F(Text, endDate, 26, 8, 1) \
    F(Text, reserve, 34, 66, 1)

VL_RECORD(RecordSponsor, 100, VL_LAYOUT_RecordSponsor);

// File 37: 500 bytes.
#define VL_LAYOUT_RecordInfoSon(F) \
    F(Text, soundCode, 0, 8, 1) \
    F(Text, fileDateTime, 8, 12, 1) \
    F(Text, fileDateTime2, 20, 12, 1) \
    F(Text, unused32, 32, 100, 1) \
    F(I32, fileSize, 132, 4, 1) \
    F(I32, duration, 136, 4, 1) \
    F(Text, zone140, 140, 1, 1) \
    F(Gap, gap141, 141, 3, 1) \
    F(I32, zone144, 144, 4, 1) \
    F(I32, zone148, 148, 4, 1) \
    F(I32, zone152, 152, 4, 1) \
    F(I32, zone156, 156, 4, 1) \
    F(I32, zone160, 160, 4, 1) \
    F(I32, zone164, 164, 4, 1) \
    F(I32, zone168, 168, 4, 1) \
    F(I32, zone172, 172, 4, 1) \
    F(I32, zone176, 176, 4, 1) \
    F(I32, zone180, 180, 4, 1) \
    F(I32, zone184, 184, 4, 1) \
    F(I16, zone188, 188, 2, 1) \
    F(Gap, gap190, 190, 2, 1) \
    F(I32, zone192, 192, 4, 1) \
    F(Text, zone196, 196, 1, 1) \
    F(Gap, gap197, 197, 3, 1) \
    F(I32, zone200, 200, 4, 1) \
    F(I32, zone204, 204, 4, 1) \
    F(I32, zone208, 208, 4, 1) \
    F(I32, zone212, 212, 4, 1) \
    F(I32, zone216, 216, 4, 1) \
    F(I32, zone220, 220, 4, 1) \
    F(Text, zone224, 224, 1, 1) \
    F(Text, zone225, 225, 8, 1) \
    F(Text, zone233, 233, 6, 1) \
    F(Text, zone239, 239, 12, 1) \
    F(Text, reserve, 251, 249, 1)

VL_RECORD(RecordInfoSon, 500, VL_LAYOUT_RecordInfoSon);

// File 40: 900 bytes.
#define VL_LAYOUT_RecordMorceauNonDiffuse(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 8, 1) \
    F(Text, unused16, 16, 6, 1) \
    F(Text, unused22, 22, 2, 1) \
    F(Text, unused24, 24, 250, 1) \
    F(Text, unused274, 274, 8, 1) \
    F(Text, unused282, 282, 6, 1) \
    F(Text, unused288, 288, 612, 1)

VL_RECORD(RecordMorceauNonDiffuse, 900, VL_LAYOUT_RecordMorceauNonDiffuse);

// File 41: 900 bytes.
#define VL_LAYOUT_RecordConvertEntete(F) \
    F(Text, unused0, 0, 10, 1) \
    F(Text, unused10, 10, 50, 1) \
    F(Text, unused60, 60, 14, 1) \
    F(Text, unused74, 74, 14, 1) \
    F(Text, unused88, 88, 10, 1) \
    F(Text, unused98, 98, 1, 1) \
    F(Text, unused99, 99, 50, 1) \
    F(Text, unused149, 149, 255, 1) \
    F(Text, unused404, 404, 255, 1) \
    F(Text, unused659, 659, 1, 1) \
    F(Text, unused660, 660, 240, 1)

VL_RECORD(RecordConvertEntete, 900, VL_LAYOUT_RecordConvertEntete);

// File 42: 900 bytes.
#define VL_LAYOUT_RecordConvertDetail(F) \
    F(Text, unused0, 0, 10, 1) \
    F(Text, unused10, 10, 10, 1) \
    F(Text, unused20, 20, 14, 1) \
    F(Text, unused34, 34, 10, 1) \
    F(Text, unused44, 44, 14, 1) \
    F(Text, unused58, 58, 14, 1) \
    F(Text, unused72, 72, 1, 1) \
    F(Text, unused73, 73, 100, 1) \
    F(Text, unused173, 173, 727, 1)

VL_RECORD(RecordConvertDetail, 900, VL_LAYOUT_RecordConvertDetail);

// File 43: 4000 bytes.
#define VL_LAYOUT_RecordPodcastEmission(F) \
    F(Text, code, 0, 8, 1) \
    F(Text, title, 8, 60, 1) \
    F(Text, subject, 68, 100, 1) \
    F(Text, active, 168, 1, 1) \
    F(Text, description, 169, 1536, 1) \
    F(Text, summary, 1705, 512, 1) \
    F(Text, link, 2217, 255, 1) \
    F(Text, zone2472, 2472, 8, 1) \
    F(Text, zone2480, 2480, 6, 1) \
    F(Text, ftpServer, 2486, 100, 1) \
    F(Text, ftpUser, 2586, 20, 1) \
    F(Text, ftpPassword, 2606, 20, 1) \
    F(Text, ftpFolder, 2626, 100, 1) \
    F(I16, zone2726, 2726, 2, 1) \
    F(Text, webmaster, 2728, 40, 1) \
    F(Text, copyright, 2768, 40, 1) \
    F(Text, publisher, 2808, 40, 1) \
    F(Text, category, 2848, 80, 1) \
    F(I16, zone2928, 2928, 2, 1) \
    F(I16, zone2930, 2930, 2, 1) \
    F(Text, author, 2932, 40, 1) \
    F(Text, zone2972, 2972, 1, 1) \
    F(Text, sourceXmlFile, 2973, 255, 1) \
    F(Text, zone3228, 3228, 1, 1) \
    F(Text, ftpFileName, 3229, 255, 1) \
    F(Text, ftpPort, 3484, 5, 1) \
    F(Text, type, 3489, 5, 1) \
    F(Text, zone3494, 3494, 1, 1) \
    F(Text, ftpConnectionActive, 3495, 1, 1) \
    F(Text, ftpTries, 3496, 5, 1) \
    F(Text, ftpTimeout, 3501, 5, 1) \
    F(Text, ftpSecure, 3506, 1, 1) \
    F(Text, nature, 3507, 1, 1) \
    F(Text, stationsActive, 3508, 10, 1) \
    F(Text, typeXmlFile, 3518, 2, 1) \
    F(Text, soundFileNaming, 3520, 1, 1) \
    F(Text, keywords, 3521, 100, 1) \
    F(Text, explicitContent, 3621, 1, 1) \
    F(Text, reserve, 3622, 378, 1)

VL_RECORD(RecordPodcastEmission, 4000, VL_LAYOUT_RecordPodcastEmission);

// File 44: 4000 bytes.
#define VL_LAYOUT_RecordPodcastArticle(F) \
    F(Text, code, 0, 8, 1) \
    F(Text, showId, 8, 8, 1) \
    F(Text, orderNumber, 16, 5, 1) \
    F(Text, songCode, 21, 8, 1) \
    F(Text, label, 29, 60, 1) \
    F(Text, subject, 89, 100, 1) \
    F(Text, description, 189, 1536, 1) \
    F(Text, summary, 1725, 512, 1) \
    F(Text, link, 2237, 255, 1) \
    F(Text, publicationDate, 2492, 8, 1) \
    F(Text, zone2500, 2500, 6, 1) \
    F(Text, ftpFileName, 2506, 255, 1) \
    F(Text, localXmlFile, 2761, 255, 1) \
    F(I16, type, 3016, 2, 1) \
    F(Text, zone3018, 3018, 4, 1) \
    F(Gap, gap3022, 3022, 2, 1) \
    F(I32, sampleRate, 3024, 4, 1) \
    F(I16, bitRate, 3028, 2, 1) \
    F(Text, author, 3030, 40, 1) \
    F(Text, zone3070, 3070, 100, 1) \
    F(Text, fileName, 3170, 100, 1) \
    F(Text, zone3270, 3270, 40, 1) \
    F(Text, zone3310, 3310, 40, 1) \
    F(Text, domain, 3350, 40, 1) \
    F(I16, zone3390, 3390, 2, 1) \
    F(Text, guid, 3392, 40, 1) \
    F(Text, journalist, 3432, 40, 1) \
    F(Text, zone3472, 3472, 1, 1) \
    F(Gap, gap3473, 3473, 3, 1) \
    F(I32, zone3476, 3476, 4, 1) \
    F(Text, zone3480, 3480, 1, 1) \
    F(Text, generatedFile, 3481, 255, 1) \
    F(Text, publicationMode, 3736, 1, 1) \
    F(Text, scheduledDate, 3737, 8, 1) \
    F(Text, scheduledTime, 3745, 6, 1) \
    F(Text, zone3751, 3751, 14, 1) \
    F(Text, zone3765, 3765, 14, 1) \
    F(Text, published, 3779, 1, 1) \
    F(Text, preSignatureSongCode, 3780, 8, 1) \
    F(Text, postSignatureSongCode, 3788, 8, 1) \
    F(Text, bedSongCode, 3796, 8, 1) \
    F(Text, trigger, 3804, 1, 1) \
    F(Text, bedLevel, 3805, 1, 1) \
    F(I16, levelCorrection, 3806, 2, 1) \
    F(Text, typeXmlFile, 3808, 2, 1) \
    F(Text, keywords, 3810, 100, 1) \
    F(Text, explicitContent, 3910, 1, 1) \
    F(Text, blockFlag, 3911, 1, 1) \
    F(I16, itemNumber, 3912, 2, 1) \
    F(Text, fileType, 3914, 1, 1) \
    F(Text, groupingCode, 3915, 20, 1) \
    F(Text, reserve, 3935, 65, 1)

VL_RECORD(RecordPodcastArticle, 4000, VL_LAYOUT_RecordPodcastArticle);

// File 45: 4000 bytes.
#define VL_LAYOUT_RecordPodcastImage(F) \
    F(Text, ownerId, 0, 8, 1) \
    F(Text, zone8, 8, 60, 1) \
    F(Text, zone68, 68, 2048, 1) \
    F(Text, zone2116, 2116, 255, 1) \
    F(Text, pictureFile, 2371, 255, 1) \
    F(Text, link, 2626, 255, 1) \
    F(Gap, gap2881, 2881, 1, 1) \
    F(I16, zone2882, 2882, 2, 1) \
    F(I16, zone2884, 2884, 2, 1) \
    F(I16, zone2886, 2886, 2, 1) \
    F(I16, zone2888, 2888, 2, 1) \
    F(Text, zone2890, 2890, 1, 1) \
    F(Gap, gap2891, 2891, 1, 1) \
    F(I32, zone2892, 2892, 4, 1) \
    F(I32, zone2896, 2896, 4, 1) \
    F(Text, reserve, 2900, 1094, 1) \
    F(Gap, gap3994, 3994, 6, 1)

VL_RECORD(RecordPodcastImage, 4000, VL_LAYOUT_RecordPodcastImage);

// File 46: 512 bytes.
#define VL_LAYOUT_RecordEquivalence(F) \
    F(Text, code, 0, 5, 1) \
    F(Texts, unused5, 5, 130, 26) \
    F(Texts, songCodes, 135, 208, 26) \
    F(Text, unused343, 343, 1, 1) \
    F(Text, unused344, 344, 4, 1) \
    F(Text, unused348, 348, 1, 1) \
    F(Text, unused349, 349, 1, 1) \
    F(Text, unused350, 350, 1, 1) \
    F(Text, unused351, 351, 1, 1) \
    F(Text, unused352, 352, 1, 1) \
    F(Text, unused353, 353, 145, 1) \
    F(Gap, gap498, 498, 14, 1)

VL_RECORD(RecordEquivalence, 512, VL_LAYOUT_RecordEquivalence);

// File 47: 4082 bytes.
#define VL_LAYOUT_RecordHistoDiffusion(F) \
    F(Text, kind, 0, 1, 1) \
    F(Text, code, 1, 10, 1) \
    F(Text, displayFlag, 11, 1, 1) \
    F(Text, unused12, 12, 1, 1) \
    F(Gap, gap13, 13, 1, 1) \
    F(I16, stampCount, 14, 2, 1) \
    F(Text, history, 16, 4032, 1) \
    F(Text, unused4048, 4048, 34, 1)

VL_RECORD(RecordHistoDiffusion, 4082, VL_LAYOUT_RecordHistoDiffusion);

// File 48: 100 bytes.
#define VL_LAYOUT_RecordTitre(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 3, 1) \
    F(Text, unused11, 11, 40, 1) \
    F(Text, unused51, 51, 49, 1)

VL_RECORD(RecordTitre, 100, VL_LAYOUT_RecordTitre);

// File 52: 150 bytes.
#define VL_LAYOUT_RecordGSelectorEquivalence(F) \
    F(Text, kind, 0, 1, 1) \
    F(Text, localCode, 1, 8, 1) \
    F(Text, kind2, 9, 1, 1) \
    F(Text, unused10, 10, 1, 1) \
    F(Text, gSelectorId, 11, 8, 1) \
    F(Text, title, 19, 40, 1) \
    F(Text, artistName, 59, 40, 1) \
    F(Text, gSelectorGuid, 99, 36, 1) \
    F(Text, zone135, 135, 15, 1)

VL_RECORD(RecordGSelectorEquivalence, 150, VL_LAYOUT_RecordGSelectorEquivalence);

// File 53: 500 bytes.
#define VL_LAYOUT_RecordConducteurMusical(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 2, 1) \
    F(Text, unused10, 10, 2, 1) \
    F(Text, unused12, 12, 2, 1) \
    F(Text, unused14, 14, 2, 1) \
    F(Text, songCode, 16, 8, 1) \
    F(Text, unused24, 24, 3, 1) \
    F(Text, unused27, 27, 3, 1) \
    F(Text, unused30, 30, 8, 1) \
    F(Text, unused38, 38, 10, 1) \
    F(Text, unused48, 48, 13, 1) \
    F(Text, unused61, 61, 439, 1)

VL_RECORD(RecordConducteurMusical, 500, VL_LAYOUT_RecordConducteurMusical);

// File 54: 150 bytes.
#define VL_LAYOUT_RecordHistoTheorique(F) \
    F(Text, unused0, 0, 8, 1) \
    F(Text, unused8, 8, 2, 1) \
    F(Text, unused10, 10, 2, 1) \
    F(Text, unused12, 12, 2, 1) \
    F(Text, unused14, 14, 2, 1) \
    F(Text, unused16, 16, 1, 1) \
    F(Text, unused17, 17, 8, 1) \
    F(Text, unused25, 25, 8, 1) \
    F(Text, unused33, 33, 2, 1) \
    F(Text, unused35, 35, 2, 1) \
    F(Text, unused37, 37, 5, 1) \
    F(Text, unused42, 42, 5, 1) \
    F(Text, unused47, 47, 5, 1) \
    F(Text, unused52, 52, 5, 1) \
    F(Text, unused57, 57, 23, 1) \
    F(Gap, gap80, 80, 70, 1)

VL_RECORD(RecordHistoTheorique, 150, VL_LAYOUT_RecordHistoTheorique);

// File 60: 250 bytes.
#define VL_LAYOUT_RecordConsolidation(F) \
    F(Text, kind, 0, 1, 1) \
    F(Text, lineKind, 1, 2, 1) \
    F(Text, artistCode, 3, 8, 1) \
    F(Text, unused11, 11, 10, 1) \
    F(Text, unused21, 21, 8, 1) \
    F(Text, unused29, 29, 6, 1) \
    F(Text, unused35, 35, 8, 1) \
    F(Text, unused43, 43, 6, 1) \
    F(Text, unused49, 49, 201, 1)

VL_RECORD(RecordConsolidation, 250, VL_LAYOUT_RecordConsolidation);

// clang-format on

// Each record type is exactly its file's record length.
static_assert(RecordCommercial::kLength == catalogueLongueurEnreg(1));
static_assert(RecordSecteurActivite::kLength == catalogueLongueurEnreg(2));
static_assert(RecordClient::kLength == catalogueLongueurEnreg(3));
static_assert(RecordProduit::kLength == catalogueLongueurEnreg(4));
static_assert(RecordEnteteContrat::kLength == catalogueLongueurEnreg(5));
static_assert(RecordEnteteSpot::kLength == catalogueLongueurEnreg(6));
static_assert(RecordPassageSpot::kLength == catalogueLongueurEnreg(7));
static_assert(RecordJournalKWS::kLength == catalogueLongueurEnreg(8));
static_assert(RecordPubProgrammee::kLength == catalogueLongueurEnreg(10));
static_assert(RecordTiersCampagne::kLength == catalogueLongueurEnreg(12));
static_assert(RecordTiersSpot::kLength == catalogueLongueurEnreg(13));
static_assert(RecordTiersMessage::kLength == catalogueLongueurEnreg(14));
static_assert(RecordTiersProduit::kLength == catalogueLongueurEnreg(15));
static_assert(RecordTiersClient::kLength == catalogueLongueurEnreg(16));
static_assert(RecordPlanification::kLength == catalogueLongueurEnreg(17));
static_assert(RecordLogPub::kLength == catalogueLongueurEnreg(18));
static_assert(RecordTeleTiers::kLength == catalogueLongueurEnreg(19));
static_assert(RecordArtiste::kLength == catalogueLongueurEnreg(20));
static_assert(RecordCode::kLength == catalogueLongueurEnreg(21));
static_assert(RecordMorceau::kLength == catalogueLongueurEnreg(22));
static_assert(RecordPile::kLength == catalogueLongueurEnreg(23));
static_assert(RecordPile::kLength == catalogueLongueurEnreg(24));
static_assert(RecordPriorite::kLength == catalogueLongueurEnreg(25));
static_assert(RecordMagnetophone::kLength == catalogueLongueurEnreg(26));
static_assert(RecordConducteurPub::kLength == catalogueLongueurEnreg(27));
static_assert(RecordEvenementDiffuse::kLength == catalogueLongueurEnreg(28));
static_assert(RecordCleMorceau::kLength == catalogueLongueurEnreg(29));
static_assert(RecordSquelette::kLength == catalogueLongueurEnreg(30));
static_assert(RecordPointeur::kLength == catalogueLongueurEnreg(31));
static_assert(RecordRenseignement::kLength == catalogueLongueurEnreg(32));
static_assert(RecordHistoArtiste::kLength == catalogueLongueurEnreg(33));
static_assert(RecordHistoMorceau::kLength == catalogueLongueurEnreg(34));
static_assert(RecordHistoEvenement::kLength == catalogueLongueurEnreg(35));
static_assert(RecordSponsor::kLength == catalogueLongueurEnreg(36));
static_assert(RecordInfoSon::kLength == catalogueLongueurEnreg(37));
static_assert(RecordMorceauNonDiffuse::kLength == catalogueLongueurEnreg(40));
static_assert(RecordConvertEntete::kLength == catalogueLongueurEnreg(41));
static_assert(RecordConvertDetail::kLength == catalogueLongueurEnreg(42));
static_assert(RecordPodcastEmission::kLength == catalogueLongueurEnreg(43));
static_assert(RecordPodcastArticle::kLength == catalogueLongueurEnreg(44));
static_assert(RecordPodcastImage::kLength == catalogueLongueurEnreg(45));
static_assert(RecordEquivalence::kLength == catalogueLongueurEnreg(46));
static_assert(RecordHistoDiffusion::kLength == catalogueLongueurEnreg(47));
static_assert(RecordTitre::kLength == catalogueLongueurEnreg(48));
static_assert(RecordGSelectorEquivalence::kLength == catalogueLongueurEnreg(52));
static_assert(RecordConducteurMusical::kLength == catalogueLongueurEnreg(53));
static_assert(RecordHistoTheorique::kLength == catalogueLongueurEnreg(54));
static_assert(RecordConsolidation::kLength == catalogueLongueurEnreg(60));

// The record type of a file number (only the numbers that have a current record).
template <int Fichier>
struct RecordOfFile;
template <> struct RecordOfFile<1> { using type = RecordCommercial; };
template <> struct RecordOfFile<2> { using type = RecordSecteurActivite; };
template <> struct RecordOfFile<3> { using type = RecordClient; };
template <> struct RecordOfFile<4> { using type = RecordProduit; };
template <> struct RecordOfFile<5> { using type = RecordEnteteContrat; };
template <> struct RecordOfFile<6> { using type = RecordEnteteSpot; };
template <> struct RecordOfFile<7> { using type = RecordPassageSpot; };
template <> struct RecordOfFile<8> { using type = RecordJournalKWS; };
template <> struct RecordOfFile<10> { using type = RecordPubProgrammee; };
template <> struct RecordOfFile<12> { using type = RecordTiersCampagne; };
template <> struct RecordOfFile<13> { using type = RecordTiersSpot; };
template <> struct RecordOfFile<14> { using type = RecordTiersMessage; };
template <> struct RecordOfFile<15> { using type = RecordTiersProduit; };
template <> struct RecordOfFile<16> { using type = RecordTiersClient; };
template <> struct RecordOfFile<17> { using type = RecordPlanification; };
template <> struct RecordOfFile<18> { using type = RecordLogPub; };
template <> struct RecordOfFile<19> { using type = RecordTeleTiers; };
template <> struct RecordOfFile<20> { using type = RecordArtiste; };
template <> struct RecordOfFile<21> { using type = RecordCode; };
template <> struct RecordOfFile<22> { using type = RecordMorceau; };
template <> struct RecordOfFile<23> { using type = RecordPile; };
template <> struct RecordOfFile<24> { using type = RecordPile; };
template <> struct RecordOfFile<25> { using type = RecordPriorite; };
template <> struct RecordOfFile<26> { using type = RecordMagnetophone; };
template <> struct RecordOfFile<27> { using type = RecordConducteurPub; };
template <> struct RecordOfFile<28> { using type = RecordEvenementDiffuse; };
template <> struct RecordOfFile<29> { using type = RecordCleMorceau; };
template <> struct RecordOfFile<30> { using type = RecordSquelette; };
template <> struct RecordOfFile<31> { using type = RecordPointeur; };
template <> struct RecordOfFile<32> { using type = RecordRenseignement; };
template <> struct RecordOfFile<33> { using type = RecordHistoArtiste; };
template <> struct RecordOfFile<34> { using type = RecordHistoMorceau; };
template <> struct RecordOfFile<35> { using type = RecordHistoEvenement; };
template <> struct RecordOfFile<36> { using type = RecordSponsor; };
template <> struct RecordOfFile<37> { using type = RecordInfoSon; };
template <> struct RecordOfFile<40> { using type = RecordMorceauNonDiffuse; };
template <> struct RecordOfFile<41> { using type = RecordConvertEntete; };
template <> struct RecordOfFile<42> { using type = RecordConvertDetail; };
template <> struct RecordOfFile<43> { using type = RecordPodcastEmission; };
template <> struct RecordOfFile<44> { using type = RecordPodcastArticle; };
template <> struct RecordOfFile<45> { using type = RecordPodcastImage; };
template <> struct RecordOfFile<46> { using type = RecordEquivalence; };
template <> struct RecordOfFile<47> { using type = RecordHistoDiffusion; };
template <> struct RecordOfFile<48> { using type = RecordTitre; };
template <> struct RecordOfFile<52> { using type = RecordGSelectorEquivalence; };
template <> struct RecordOfFile<53> { using type = RecordConducteurMusical; };
template <> struct RecordOfFile<54> { using type = RecordHistoTheorique; };
template <> struct RecordOfFile<60> { using type = RecordConsolidation; };

// The current record of a file number, or nullptr for a number without one (0, 9, 11, 38,
// 39, 49, 50, 51, 55 to 59, and anything outside 0 to 60).
rec::RecordBuffer* CurrentRecordBuffer(int fichier);

// The current record of a file, typed: Current<22>() is the shared RecordMorceau.
template <int Fichier>
typename RecordOfFile<Fichier>::type& Current()
{
    return static_cast<typename RecordOfFile<Fichier>::type&>(*CurrentRecordBuffer(Fichier));
}

// Every current record back to empty (blanks and zeros), as at the start of a run.
void ResetCurrentRecords();

}  // namespace vl::core
