/*
 * Hands control to arrancar and ends with status 0 once it returns.
 */
#include "core/arranque.h"

int main() { arrancar(); }
