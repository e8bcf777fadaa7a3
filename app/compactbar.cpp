#include "compactbar.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace Tessaro {

namespace {

// A tool button's icon in the bar: the size of a line of text, not the design's.
constexpr QSize BarIconSize{24, 24};

} // namespace

CompactBar::CompactBar(QWidget *parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("compactBar"));
    m_row->setContentsMargins(12, 4, 12, 4);
    m_row->addStretch();
    hide();
}

void CompactBar::take(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        auto *button = qobject_cast<QToolButton *>(widget);
        m_taken.append({widget, widget->geometry(), button ? int(button->toolButtonStyle()) : -1,
                        button ? button->iconSize() : QSize()});
        const bool last = widget == widgets.back();
        if (button) {
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setIconSize(BarIconSize);
        } else {
            widget->setFixedSize(widget->size()); // a count keeps the width its digits were fitted to
        }
        // Before the stretch, or after it at the right end.
        m_row->insertWidget(last ? m_row->count() : m_row->count() - 1, widget);
    }
    show();
}

void CompactBar::giveBack(QWidget *design)
{
    hide();
    for (const Taken &taken : std::as_const(m_taken)) {
        m_row->removeWidget(taken.widget);
        taken.widget->setParent(design);
        taken.widget->setMinimumSize(0, 0);
        taken.widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (auto *button = qobject_cast<QToolButton *>(taken.widget)) {
            button->setToolButtonStyle(Qt::ToolButtonStyle(taken.toolButtonStyle));
            button->setIconSize(taken.iconSize);
        }
        taken.widget->setGeometry(taken.place);
        taken.widget->show();
    }
    m_taken.clear();
}

} // namespace Tessaro
