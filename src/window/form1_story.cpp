#include "window/form1.h"

// The story's handlers: each gives the session its input and shows the answer.

void Form1::ShowScene() { perform(game.showScene()); }

void Form1::Label1_Click() { take(story::Input::ReadOn); }

void Form1::Command1_Click() { take(story::Input::Command1); }
void Form1::Command2_Click() { take(story::Input::Command2); }
void Form1::Command3_Click() { take(story::Input::Command3); }
void Form1::Command4_Click() { take(story::Input::Command4); }

void Form1::Timer1_Timer() { perform(game.take(story::Input::CreditsTick), Speech::AfterWhatIsSaid); }

void Form1::take(story::Input input) { perform(game.take(input, [this] { return LoadProgress(); })); }
