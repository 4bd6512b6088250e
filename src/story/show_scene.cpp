/*
 * Presents the current scene in the Qt window and moves the story on when the text is clicked.
 * ShowScene looks up the row, hands the resolved screen to present, and only then applies the
 * scene's own effects. present also raises WaitClick, which Label1_Click needs before it advances.
 */
#include "window/form1.h"

#include "story/scene_table.h"
#include "window/picture_view.h"
#include "window/text_label.h"

#include <QPushButton>
#include <QTimer>

void Form1::ShowScene()
{
    const quint8 scene = state.Scene;
    if (scene == 21) {
        ShowGameOver();
        return;
    }
    const SceneRow *row = findScene(scene);
    if (!row)
        return;
    // The screen is resolved before the switch changes any flag, so scene 12 is still shown with
    // the old KaqMoved.
    present(resolveScreen(*row, state));
    switch (scene) {
    case 12: // KaQ weeps and the game stays at his place without presenting it again.
        state.KaqMoved = 1;
        state.Scene = 10;
        break;
    case 22: // Kanbar gives the flute, likewise.
        state.GotFlute = 1;
        state.Scene = 20;
        break;
    case 47:
        state.CreditStep = 0;
        Timer1->start();
        break;
    default:
        break;
    }
}

void Form1::ShowGameOver() { present(kGameOverScreen); }

void Form1::Label1_Click()
{
    if (state.WaitClick != 1)
        return;
    ++state.Scene;
    // This must come before ShowScene, which sets WaitClick again if the next text waits too.
    state.WaitClick = 0;
    ShowScene();
}

void Form1::present(const Screen &screen)
{
    const std::array<QPushButton *, 4> buttons = verbButtons();
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        if (screen.buttons[i].caption)
            buttons[i]->setText(QString::fromUtf16(screen.buttons[i].caption));
    }
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        if (screen.buttons[i].state != Switch::Kept)
            buttons[i]->setEnabled(screen.buttons[i].state == Switch::On);
    }
    if (screen.picture)
        SetPicture(QString::fromLatin1(screen.picture));
    if (screen.text)
        Label1->setText(QString::fromUtf16(screen.text));
    if (screen.waits)
        state.WaitClick = 1;
}
