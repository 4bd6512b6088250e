#pragma once

// Gives the application's menus and message boxes the game's look: the
// game's Japanese font, and a warning sign that stays sharp at any scale.
// Safe to call more than once.
void useGameLookForMenusAndBoxes();
