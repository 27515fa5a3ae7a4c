# The rules and their tests alone, on the parts of the engine and the services that they reach: the build for a
# processor for which the libraries of drawing, text, sound and physics cannot all be had. The engine and the services are
# archives, so that only what the rules call is linked.
add_layer(engine STATIC src/engine EXCEPT "src/engine/(text|audio|physics)/")
add_layer(services STATIC src/services)
add_layer(rules src/game/core src/game/tables src/game/state)

add_program(rules-game tools/rules_game)
add_program(rule-tests tests/game/core tests/game/tables tests/game/state tests/support/EngineTest.cpp
            tests/support/RulesTest.cpp LIBRARIES GTest::gmock GTest::gtest_main PRECOMPILE <gmock/gmock.h> <gtest/gtest.h>)
add_custom_target(tested)
add_dependencies(tested rules-game rule-tests)

# bin/emulate PROGRAM ARGUMENT... runs one of these programs on this machine.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  file(CONFIGURE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/emulate CONTENT "#!/bin/sh\nexec ${emulator} \"$@\"\n")
  file(CHMOD ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/emulate PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
