#pragma once

class QWidget;

namespace Tessaro {

// Tab walks the window as it reads: the row above the picture from left to right, the column
// left of it, the picture, the column right of it from top to bottom, then what lies below it,
// row by row; each group keeps the order of its own layout. client: the area the parts sit in,
// each a place of the order; picture: the part the others stand round.
void setReadingTabOrder(QWidget *client, const QWidget *picture);

} // namespace Tessaro
