#include "window/form1.h"

// The story's handlers: each asks the session what the action does and shows it.

void Form1::ShowScene() { perform(game.showScene()); }

void Form1::Label1_Click() { perform(game.continueClick()); }

void Form1::Command1_Click() { perform(game.verb(story::Button::Command1)); }
void Form1::Command2_Click() { perform(game.verb(story::Button::Command2)); }
void Form1::Command3_Click() { perform(game.verb(story::Button::Command3)); }
void Form1::Command4_Click() { perform(game.verb(story::Button::Command4)); }

void Form1::Timer1_Timer() { perform(game.creditsTick(), Speech::AfterWhatIsSaid); }
