find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# Playing needs neither of these.
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image libpng vorbisfile glesv2 freetype2 harfbuzz libunibreak
  sqlite3 pugixml tomlplusplus libcurl openssl libzip fmt box2d)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
