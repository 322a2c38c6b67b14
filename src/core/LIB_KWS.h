#pragma once
#include <QString>
#include <cstdint>

// The change journal that a web service outside the programs reads (database file 8):
// one entry per mirrored record, saying whether it was created, modified or deleted.
namespace vl::core {

// Writes or updates the journal entry of the record held in the file's current record,
// before the caller's insert (2), update (3) or delete (4) of that record.
void CreateRecord(int16_t NoBase, int16_t NoStation, int16_t NoFichier, int16_t OP);
// The label of a web-sync state letter.
QString StatusLib(const QString& Lettre);

} // namespace vl::core
