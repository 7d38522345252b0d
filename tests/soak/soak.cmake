# The soak of the whole game (tools/soak.cpp) as test cases. The long run plays in the start-up's
# window, where a frame is copied to the display unscaled, so that it stays within minutes under
# the sanitizers; a shorter one plays full screen.
add_test(NAME Soak.CincuentaMilFrames
  COMMAND trusquelo-soak --frames 50000 --seed 1 --window
  WORKING_DIRECTORY ${GAME_DIR})
add_test(NAME Soak.PantallaCompleta
  COMMAND trusquelo-soak --frames 5000 --seed 2 --levels 1-12,99
  WORKING_DIRECTORY ${GAME_DIR})
# A summary that is never left must fail the soak, or a pass would prove nothing.
add_test(NAME Soak.PantallaAtascadaFalla
  COMMAND trusquelo-soak --frames 20000 --levels 2 --stuck-summary --max-screen-frames 600 --window
  WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(Soak.PantallaAtascadaFalla PROPERTIES
  PASS_REGULAR_EXPRESSION "FAIL: screen \"resumen\" not left after 601 frames")
