#pragma once

// The splash shown once at start-up.
void splash_screen();
