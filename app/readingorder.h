#pragma once

class QWidget;

namespace Tessaro {

// Tab walks the window as it reads: the row above the picture from left to right, the column
// left of it, the picture, the column right of it from top to bottom, then what lies below it,
// row by row; each group keeps the order of its own layout. client: the area the parts sit in;
// picture: the part the others stand round; form: the settings form, whose groups are places of
// their own.
void setReadingTabOrder(QWidget *client, const QWidget *picture, QWidget *form);

} // namespace Tessaro
