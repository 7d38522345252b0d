#pragma once
// The two sounds of the hunt, kept apart from the rabbit's walk.
// The bang of a kill, once, on any free channel.
void sonar_pum();
// The hunt is over: clear the whistle's run flag and halt its channel.
void detener_silbido();
