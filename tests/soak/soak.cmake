# The soak of the whole game (tools/soak.cpp) as test cases.
add_test(NAME Soak.CincuentaMilFrames
  COMMAND trusquelo-soak --frames 50000 --seed 1
  WORKING_DIRECTORY ${GAME_DIR})
# A summary that is never left must fail the soak, or a pass would prove nothing.
add_test(NAME Soak.PantallaAtascadaFalla
  COMMAND trusquelo-soak --frames 20000 --levels 2 --stuck-summary --max-screen-frames 600
  WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(Soak.PantallaAtascadaFalla PROPERTIES
  PASS_REGULAR_EXPRESSION "FAIL: screen \"resumen\" not left after 601 frames")
