#pragma once

namespace vl::mainwindow {

class ControlesPages;

// The switches of the main window's tab controls whose pages the layout pass arranges:
// each lays the page out again, so that the controls of the new page are placed (the
// pass places only the controls of the pages current when it runs). A tab control that
// already has its own switch handler keeps it.
void BrancherOngletsPages(ControlesPages& c);

} // namespace vl::mainwindow
