# The soak of the whole game (tools/soak.cpp) as test cases. The long run plays full screen on a
# 640x400 display, where a frame costs a fifth less than on SDL's own 1024x768 dummy display, so
# that it stays within minutes under the sanitizers; a shorter one plays on the dummy display.
add_test(NAME Soak.CincuentaMilFrames
  COMMAND trusquelo-soak --frames 50000 --seed 1 --display 640x400
  WORKING_DIRECTORY ${GAME_DIR})
add_test(NAME Soak.PantallaDelSistema
  COMMAND trusquelo-soak --frames 5000 --seed 2 --levels 1-3,99,300,4-12
  WORKING_DIRECTORY ${GAME_DIR})
# A summary that is never left must fail the soak, or a pass would prove nothing.
add_test(NAME Soak.PantallaAtascadaFalla
  COMMAND trusquelo-soak --frames 20000 --levels 2 --stuck-summary --max-screen-frames 600 --display 640x400
  WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(Soak.PantallaAtascadaFalla PROPERTIES
  PASS_REGULAR_EXPRESSION "FAIL: screen \"resumen\" not left after 601 frames")
# Memory kept at every frame must fail it too.
add_test(NAME Soak.MemoriaQueCreceFalla
  COMMAND trusquelo-soak --frames 6000 --levels 1 --leak-kb 32 --max-growth-mb 50 --display 640x400
  WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(Soak.MemoriaQueCreceFalla PROPERTIES
  PASS_REGULAR_EXPRESSION "FAIL: memory in use grew by [0-9]+ MB between level-1 starts")
