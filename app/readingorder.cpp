#include "readingorder.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Tessaro {

namespace {

// A place of the window's reading order: a group, a panel or a control of its own, and the
// controls in it that take the focus, in their own order.
struct Place
{
    QRect rect;
    QList<QWidget *> controls;
};

// The editor inside a spin box or a drop-down takes the focus for it.
bool isInnerEditor(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent));
}

// The controls of a place that take the focus with Tab, in the order of its form, which follows
// its layouts.
QList<QWidget *> focusableIn(QWidget *place)
{
    QList<QWidget *> controls;
    if (place->focusPolicy() & Qt::TabFocus)
        controls << place;
    for (QWidget *widget : place->findChildren<QWidget *>()) {
        // A menu's popup is a window of its own.
        if ((widget->focusPolicy() & Qt::TabFocus) && !isInnerEditor(widget) && widget->window() == place->window())
            controls << widget;
    }
    return controls;
}

} // namespace

// Tab walks the window as it reads: the row above the picture from left to right (a pair of links
// one above the other counts as one place of the row), the column left
// of it, the picture, the column right of it from top to bottom, then what lies below it, row by
// row.
// Each group keeps the order of its own layout.
void setReadingTabOrder(QWidget *client, const QWidget *picturePart)
{
    const QRect picture = picturePart->geometry();
    std::vector<Place> places;
    auto add = [&](QWidget *place, QPoint offset) {
        places.push_back({place->geometry().translated(offset), focusableIn(place)});
    };
    for (QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        add(child, {});
    // Bands by the middle of each place: 0 above the picture, 1 left of it, 2 the picture itself,
    // 3 right of it, 4 below.
    auto band = [&](const QRect &r) {
        const QPoint middle = r.center();
        if (r == picture)
            return 2;
        if (middle.y() < picture.top())
            return 0;
        if (middle.y() > picture.bottom())
            return 4;
        return middle.x() < picture.left() ? 1 : 3;
    };
    // Below the picture, places side by side are one row: a row starts where a place begins under
    // the bottom of every place before it.
    std::stable_sort(places.begin(), places.end(), [&](const Place &a, const Place &b) {
        const int bandA = band(a.rect);
        const int bandB = band(b.rect);
        if (bandA != bandB)
            return bandA < bandB;
        if (bandA >= 1 && bandA <= 3)
            return a.rect.top() < b.rect.top();
        // Above the picture is one row, read from left to right: each corner's pair of links
        // stays together.
        if (bandA == 0)
            return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
        if (a.rect.bottom() < b.rect.top() || b.rect.bottom() < a.rect.top())
            return a.rect.top() < b.rect.top();
        return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
    });
    // Each form's chain already follows its layouts: only the steps from place to place are set.
    auto nextTakingTab = [](QWidget *widget) {
        QWidget *next = widget->nextInFocusChain();
        while (next != widget && !((next->focusPolicy() & Qt::TabFocus) && !isInnerEditor(next)))
            next = next->nextInFocusChain();
        return next;
    };
    QWidget *previous = nullptr;
    for (const Place &place : places) {
        for (QWidget *control : place.controls) {
            if (previous && nextTakingTab(previous) != control)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

} // namespace Tessaro
