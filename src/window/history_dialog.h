#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The texts of this run in a list, the newest last and chosen, so that a
// screen reader reads it first and the arrows go back through the others.
// Escape or the one button closes it.
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    HistoryDialog(const QString &title, const QStringList &lines, const QString &closeCaption, QWidget *parent);

    QListWidget *list() const { return lines; }

protected:
    bool event(QEvent *event) override;

private:
    void tellChosenLine();

    QListWidget *lines;
};
