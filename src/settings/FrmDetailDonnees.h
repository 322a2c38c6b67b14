#pragma once
#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vl::settings {

// ---- Advertising reference data, for every base ------------------------------------------------
inline constexpr int kNbBasesPlan = 10;
inline constexpr int kNbVoix = 30;

// One break slot of the break plan: the choice numbers of the six break grids.
struct StructureEcran {
    int16_t Position = 0;
    float Duree = 0.0f; // above 0: the break exists
    int16_t Ordre = 0;
    int32_t Nature = 0;
    int32_t Comblage = 0;
    int32_t Saisie = 0;
};
// [base 0..9][weekday 1..7][hour 0..23][slot 1..8]; index 0 of weekday and slot unused.
using PlanEcrans = std::array<std::array<std::array<std::array<StructureEcran, 9>, 24>, 8>, kNbBasesPlan>;

// The values of a new run, as start-up finds them.
struct FrmDetailDonneesState {
    // Entry 0 "Aucune", entries 1 to 30 the advertising voice labels.
    std::array<QString, kNbVoix + 1> PbSLibVoix;
    PlanEcrans PbTPlanEcrans;
    std::array<std::array<int16_t, 8>, kNbBasesPlan> PbINbEcransJour{};
    std::array<std::array<std::array<int16_t, 18>, 8>, kNbBasesPlan> PbINbEcransTranche{};
    std::array<std::array<std::array<int16_t, 24>, 8>, kNbBasesPlan> PbINbEcransHeure{};
    std::array<std::array<std::array<std::array<int16_t, 2>, 24>, 8>, kNbBasesPlan> PbINbEcransDemiHeure{};
    std::array<std::array<int16_t, 24>, kNbBasesPlan> PbINbEcransMaxHeure{};
};
extern FrmDetailDonneesState frmDetailDonneesState;

inline auto& PbSLibVoix = frmDetailDonneesState.PbSLibVoix;
inline PlanEcrans& PbTPlanEcrans = frmDetailDonneesState.PbTPlanEcrans;
inline auto& PbINbEcransJour = frmDetailDonneesState.PbINbEcransJour;
inline auto& PbINbEcransTranche = frmDetailDonneesState.PbINbEcransTranche;
inline auto& PbINbEcransHeure = frmDetailDonneesState.PbINbEcransHeure;
inline auto& PbINbEcransDemiHeure = frmDetailDonneesState.PbINbEcransDemiHeure;
inline auto& PbINbEcransMaxHeure = frmDetailDonneesState.PbINbEcransMaxHeure;

// The hidden reference-list window: its load reads the music and advertising reference
// lists of the base's shared settings files into the settings window and shared tables.
class FrmDetailDonnees : public vl::ui::Form {
public:
    static FrmDetailDonnees& instance();
    static void resetInstance();

    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void InitGeneralMus();
    void InitGeneralPub();
    // The cue points of a song and its play length: from the end point (start of the next
    // item, else the fade-out, when inside the sound, else the sound's end) minus the end
    // of the fade-in, never below 0. The loop and hook come back as a start and an end.
    void MorceauChargerPointeur(int16_t NoBase, int16_t NoStation, const QString& SongId,
                                int32_t SoundDuration, int32_t& FadeInPosition, int32_t& FadeInDuration,
                                int32_t& IntroPosition, int32_t& FadeOutPosition, int32_t& FadeOutDuration,
                                int32_t& StartNextPosition, int32_t& LoopStart, int32_t& LoopEnd,
                                int32_t& HookStart, int32_t& HookEnd, int32_t& PlayDuration, float& Level,
                                int16_t& NoPeriph, int32_t& SendOnPosition, int32_t& Pitch,
                                int32_t& StartEquiPosition);
    // The link-rule clamp: "03" to "15", two digits.
    static QString PrioritesLiaisonMinMax(const QString& Texte);

private:
    FrmDetailDonnees();
};

} // namespace vl::settings
