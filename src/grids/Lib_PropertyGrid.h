#pragma once
#include <cstdint>
#include <functional>

namespace vl::propertygrid {
class PropertyGrid;
class PropertyItem;
} // namespace vl::propertygrid

#include "grids/Lib_PropertyGrid_Donnees.h"

// The property sheets of the main window's tabs and the defaults of new records.
namespace vl::grids {

// Sets up the property sheet(s) of a tab, kind 0 music (tab = NoTableur 0 to 29) or 1
// advertising (tab = NoTableurPub 0 to 8): the common look, then the tab's builder. Music
// tabs 4 and 26 to 28, advertising tabs outside 0 to 8 and other kinds: nothing.
void InitPropertyGrid(int16_t Nature, int16_t Onglet);
// The common look of every sheet of the main window, from the look settings.
void InitPropertyGridGeneral(vl::propertygrid::PropertyGrid& Grille);
// Builds the sheet of a music tab from its sheet record, with the builder of the tab's kind;
// a tab without a sheet does nothing.
void InitGeneralPropertyGridMusique(int16_t NoTableur);
// Builds the advertising sheet of a tab (0 to 8); tab 0 then builds the message sheet.
void InitGeneralPropertyGridPublicite(int16_t NoTableurPub);
// Paints the read-only items of a sheet, down to three levels below each category, in the
// read-only colours of the look; categories are never painted.
void ReadOnly2Grey(vl::propertygrid::PropertyGrid& Grille);
// Adds to a choice item "Nouvelle émission" (data 0) and then each podcast show of the base
// and station, in the order of their labels, with the show's number as data.
void PodcastLectureEmission(int16_t NoBase, int16_t NoStation, vl::propertygrid::PropertyItem& Item);

// The builders of the sheets register here, each for its tab; a tab whose builder has not
// registered shows an empty sheet with the common look. Each answers the builder it
// replaces (a test puts it back).
using SheetBuilder = std::function<void()>;
SheetBuilder setMusicSheetBuilder(int16_t NoTableur, SheetBuilder builder);
SheetBuilder setAdvertisingSheetBuilder(int16_t NoTableurPub, SheetBuilder builder);
// The campaign's message sheet, built after the campaign sheet of advertising tab 0.
SheetBuilder setCampaignMessageSheetBuilder(SheetBuilder builder);

// The frame of every builder: made before the first category, it remembers the sheet's
// first visible row and empties it; done() (or the end of its scope) puts the row back
// and greys the read-only items.
class SheetRebuild {
public:
    explicit SheetRebuild(vl::propertygrid::PropertyGrid& grid);
    ~SheetRebuild();
    SheetRebuild(const SheetRebuild&) = delete;
    SheetRebuild& operator=(const SheetRebuild&) = delete;
    void done();

private:
    vl::propertygrid::PropertyGrid& grid_;
    int top_ = 0;
    bool done_ = false;
};

} // namespace vl::grids
