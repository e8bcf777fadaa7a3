/*
 * Reads the layout's percent fields once through readFloat and keeps each result, failed or not,
 * so that the user of a field decides when to report it.
 */
#include "layoutfields.h"

#include "decimal.h"

namespace Tessaro {

namespace {

// Compares the text, not the number: "0.0" and " 0" do not count.
bool isPlainZero(const QString &text)
{
    return text.isEmpty() || text == QStringLiteral("0");
}

} // namespace

LayoutFields::LayoutFields(const Settings &s)
    : borderMarginLeftRight(readFloat(s.borderMarginLeftRight, s.decimalSeparator)),
      borderMarginTopBottom(readFloat(s.borderMarginTopBottom, s.decimalSeparator)),
      cornerPaddingColumns(readFloat(s.cornerPaddingColumns, s.decimalSeparator)),
      cornerPaddingRows(readFloat(s.cornerPaddingRows, s.decimalSeparator)),
      depthColumns(readFloat(s.depthColumns, s.decimalSeparator)),
      depthRows(readFloat(s.depthRows, s.decimalSeparator)),
      marginLeftRightIsPlainZero(isPlainZero(s.borderMarginLeftRight)),
      marginTopBottomIsPlainZero(isPlainZero(s.borderMarginTopBottom))
{
}

} // namespace Tessaro
