/*
 * Carries out a click on a verb button: a move is looked up first, then an action in place, and
 * with neither the click changes nothing. A move sets the scene and presents it, while an action
 * alters the text, picture, buttons and flags directly.
 */
#include "window/form1.h"

#include "story/lines.h"
#include "story/verb_table.h"
#include "window/text_label.h"

#include <QPushButton>

void Form1::Command1_Click() { clickVerb(1); }
void Form1::Command2_Click() { clickVerb(2); }
void Form1::Command3_Click() { clickVerb(3); }
void Form1::Command4_Click() { clickVerb(4); }

void Form1::clickVerb(int button)
{
    // The scene and flags are read once; what the branch changes leads
    // into no other branch.
    const GameState now = state;
    if (const TravelRow *travel = findTravel(button, now)) {
        state.Scene = travel->to;
        ShowScene();
    } else if (const ActionRow *action = findAction(button, now)) {
        act(*action);
    }
}

void Form1::act(const ActionRow &action)
{
    const std::array<QPushButton *, 4> buttons = verbButtons();
    Label1->setText(joinLines(action.line1, action.line2));
    if (action.raises)
        state.*action.raises = 1;
    if (action.picture)
        SetPicture(QString::fromLatin1(action.picture));
    if (action.effects & kWaits) {
        for (QPushButton *button : buttons)
            button->setEnabled(false);
    }
    if (action.effects & kCommand3Off)
        Command3->setEnabled(false);
    if (action.effects & kBlankCaptions) {
        for (QPushButton *button : buttons)
            button->setText(QString());
    }
    // Only the number changes: ShowScene is not called, so the text just set stays up while later
    // lookups use the new scene.
    if (action.nextScene)
        state.Scene = *action.nextScene;
    if (action.effects & kWaits)
        state.WaitClick = 1;
}
