#include "window/form1.h"

#include "story/story.h"

// The story's handlers: each asks the story what the action does and shows it.

void Form1::ShowScene() { apply(story::ShowScene(state)); }

void Form1::Label1_Click() { apply(story::continueClick(state)); }

void Form1::Command1_Click() { apply(story::verbClick(state, story::Button::Command1)); }
void Form1::Command2_Click() { apply(story::verbClick(state, story::Button::Command2)); }
void Form1::Command3_Click() { apply(story::verbClick(state, story::Button::Command3)); }
void Form1::Command4_Click() { apply(story::verbClick(state, story::Button::Command4)); }

void Form1::Timer1_Timer() { apply(story::creditsTick(state)); }
