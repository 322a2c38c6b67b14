#pragma once
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>

namespace vl::core {

// The trace lines of the run, in order, until the trace writes them to the day's file: the
// settings window's hidden list "ListeLog" once that window is loaded, before that the
// background form's "ListeLogTemp". Both windows show these two lists under those names.
QStringList& ListeLog();
QStringList& ListeLogTemp();

// The run's trace: stamped lines collected in memory and written to the day's file of
// the current base's log folder in batches. NoBase, Indice and SousIndice are -1 where
// they do not apply; -2 in both Indice and SousIndice makes a debug line. The seventh
// and ninth parameters are labels some callers pass; they are accepted and not used.
void TraceLog(int16_t NoBase, int16_t Indice, int16_t SousIndice, const QString& Texte, bool Incident = false,
              bool FiltreIncident = true, const QString& Libelle1 = {}, bool Ecrire = true,
              const QString& Libelle2 = {});

// Texte between two lines of the first character of Cadre, as long as Texte.
void TraceLogEncadre(int16_t NoBase, int16_t Indice, int16_t SousIndice, const QString& Texte,
                     const QString& Cadre, bool Incident);

// Appends Liste to the day's file (header block first when due), clears Liste, and
// purges old day files once a day. A blank NomFichier receives the date.
void TraceLogForce(QStringList& Liste, QString& NomFichier, bool Veille, bool NonUtilise,
                   const QString& Appelant);
// Convenience for the callers that only want the collected trace on disk now
// (the quit command, the database error report): writes ListeLog.
void TraceLogForce(const QString& Appelant);

// Lets the user pick a log file of Dossier and opens it in the text editor.
void LectureLog(const QString& Dossier, const QString& Prefixe);

// The number the caller's next numbered file would use.
int16_t CheckFreeFile(const QString& Appelant, bool& Tracer);
// The table of numbered files (1 to 511): the lowest free number, taken until released.
int16_t FreeFile();
bool ReserverNumeroFichier(int16_t Numero);
void LibererNumeroFichier(int16_t Numero);

} // namespace vl::core

namespace vl::core {

// The trace's own state for the run (private to the trace and the error reporter).
struct EtatTraceLog {
    bool TraceLogEnCours = false;
    uint64_t DernierTopMs = 0;
    int32_t CompteurFichierOccupe = 0;
    QString JourDerniereEntete;
    QString JourDernierePurge;
    bool TraceErreurEnCours = false;
    // Lines of ListeLog kept after a failed write: the next batch waits for 200 more,
    // so that a folder that cannot be written does not bring a box for every line.
    qsizetype LignesNonEcrites = 0;
};
EtatTraceLog& etatTraceLog();
// A new run: clears the trace state (tests).
void resetTraceLog();

// The prefix of a trace line at `heure` with the given gap field ("    :", "  37:", "xxxx:").
QString PrefixeTraceLog(const QTime& heure, int16_t NoBase, int16_t Indice, int16_t SousIndice,
                        const QString& Ecart);
// The header block written before the first batch of a run and of each day.
QStringList EnteteTraceLog();
// "2 D 3 H 17 Min 5 Sec" for a tick count in milliseconds.
QString DureeDepuisDemarrage(uint64_t ms);

// The values of a new run, as start-up finds them.
struct LibPublicTraceState {
    // The lines of ListeLog and ListeLogTemp (see above).
    QStringList ListeLog;
    QStringList ListeLogTemp;
    // Versions of the sound components, stored when the sound input and output are set up.
    float PbFVersionAsrecmms = 0.0f;
    float PbFVersionAmp3dj = 0.0f;
};
extern LibPublicTraceState libPublicTraceState;

inline float& PbFVersionAsrecmms = libPublicTraceState.PbFVersionAsrecmms;
inline float& PbFVersionAmp3dj = libPublicTraceState.PbFVersionAmp3dj;

// Most lines kept in memory when the day's file cannot be written.
inline constexpr int kLignesTraceGardeesMax = 20000;

} // namespace vl::core
