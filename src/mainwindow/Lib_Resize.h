#pragma once
#include <QString>
#include <cstdint>

// The main window's layout: one pass places and sizes the controls of the current main
// tab, sub-tabs and window size, in twips, and shows at most one of the category and
// subject windows over the category and subject page.
namespace vl::mainwindow {

// How far under the bottom of the category or subject list the window laid over it
// starts, beyond the sum of the containers' tops. The timer that keeps the window
// docked when the main window moves must add the same offset, or the window jumps by
// 30 twips between a move and the next resize.
inline constexpr int32_t kDecalageHautFenetreRegles = 670;
// The same beyond the sum of the containers' lefts.
inline constexpr int32_t kDecalageGaucheFenetreRegles = 30;

// The layout pass. bResize is -1 only from the main window's resize handler;
// iEtatFenetre is the window state before that resize (0 normal, 1 minimised,
// 2 maximised); sSub is the caller's "Module:Procedure". It does nothing before the
// main window and the settings window are loaded, nor while the program quits; every
// failing statement is reported and skipped.
void ResizeCurrentOngletMain(int16_t bResize, int32_t iEtatFenetre, const QString& sSub);

// The column widths of the cue-point grid from its width: a seventeenth each, columns 11
// and 12 a seventeenth divided by 1.6, the last one what is left less two units.
void LargeurColsfpSpreadPointeurs();

}  // namespace vl::mainwindow
