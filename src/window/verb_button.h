#pragma once

#include <QPushButton>

// A verb button drawn as a graphical-style command button of the classic
// desktop: a flat face in the button's own colour (QPalette::Button) inside a
// raised 3D edge, sunken while pressed, a dotted focus rectangle, and a
// disabled caption engraved in grey. Return and Enter press it as Space does.
class VerbButton : public QPushButton {
    Q_OBJECT

public:
    explicit VerbButton(const QString &caption, QWidget *parent = nullptr);

    // The room a caption has inside the dotted focus rectangle, which a
    // caption of any language must fit.
    QRect captionRoom() const { return rect().adjusted(5, 5, -5, -5); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
