// Until the real splash exists, start-up goes straight to the title.
#include "title/splash_screen.h"

void splash_screen() {}
