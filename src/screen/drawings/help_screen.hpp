#pragma once

class TextScreen;

// Draws the help box on the help page and waits for a key, which is dropped.
void drawHelpScreen(TextScreen& screen);
