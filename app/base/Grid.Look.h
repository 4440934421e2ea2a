#pragma once
// The look every unit and table grid of the program shares: the display font, read-only cells in
// the read-only colour, the focus colour while the grid has the focus, and a row height that fits
// the font. The conversions module's unit grids and the tools' tables use these.

#include "Qel.VCL.Colors.h"

class QAbstractScrollArea;
class QTableView;
class TQelUICtrl;

// The background of a list or grid's cells in a colour value ("none" and "default": the style's).
void SetCellColor(QAbstractScrollArea* View, TColor Color);

// Parent's colour behind the grid, display font and size for cells and header, read-only cells in
// the read-only colour of UICtrl, default row height max(22, text height + 8 x border height).
void ApplyGridLook(QTableView* Grid, const TQelUICtrl* UICtrl);
// Cells in the focus colour (on entering the grid).
void ShowGridFocused(QTableView* Grid, const TQelUICtrl* UICtrl);
// Cells in the read-only colour again (on leaving the grid).
void ShowGridUnfocused(QTableView* Grid, const TQelUICtrl* UICtrl);
// Installs focus tracking on Grid: focused colours while it has the focus, unfocused otherwise.
void TrackGridFocus(QTableView* Grid, const TQelUICtrl* UICtrl);
