#include "window/history_dialog.h"

#include "window/game_font.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Room for a few texts at a time, each wrapped as on the game screen.
constexpr QSize kSize{320, 240};

} // namespace

HistoryDialog::HistoryDialog(const QString &title, const QStringList &texts, const QString &closeCaption,
                             QWidget *parent)
    : QDialog(parent), lines(new QListWidget(this))
{
    setObjectName(QStringLiteral("history"));
    setWindowTitle(title);
    setFont(gameFont());
    lines->setObjectName(QStringLiteral("historyLines"));
    lines->setAccessibleName(title);
    lines->setWordWrap(true);
    // A text of two lines must not look like two texts.
    lines->setAlternatingRowColors(true);
    lines->setSpacing(2);
    lines->setTextElideMode(Qt::ElideNone);
    lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lines->addItems(texts);
    lines->setCurrentRow(int(texts.size()) - 1);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(closeCaption, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    resize(kSize);
    lines->setFocus(Qt::OtherFocusReason);
}

bool HistoryDialog::event(QEvent *event)
{
    // The list takes the focus as the dialog becomes the active window, and a
    // screen reader then reads the list but not its chosen line: tell it once
    // the activation is done, as the list tells it when the line changes.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &HistoryDialog::tellChosenLine);
    return QDialog::event(event);
}

void HistoryDialog::tellChosenLine()
{
    if (!lines->hasFocus() || lines->currentRow() < 0)
        return;
    QAccessibleEvent focus(lines, QAccessible::Focus);
    focus.setChild(lines->currentRow());
    QAccessible::updateAccessibility(&focus);
}
