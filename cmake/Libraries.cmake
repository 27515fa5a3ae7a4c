find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# Playing needs neither of these.
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)
set(rule_libraries sdl2 SDL2_image libzstd sqlite3 pugixml tomlplusplus libcurl openssl libzip fmt)
if(TORVANAX_RULES_ONLY)
  pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET ${rule_libraries})
else()
  pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    ${rule_libraries} vorbisfile glesv2 freetype2 harfbuzz libunibreak box2d)
endif()

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
