#pragma once

#include <QLabel>

// The text area: holds its lines exactly, wraps them within its width, cuts
// off what does not fit, and reports a click anywhere on it. A double-click is
// one click.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The release that ends a double-click: its first click has been reported.
    bool releaseEndsDoubleClick = false;
};
