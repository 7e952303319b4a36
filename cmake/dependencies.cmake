# The installed libraries; tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(SdlTtf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# The C++ build of Lua raises its errors as exceptions, so destructors run.
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1-c++)
find_library(LUA_CJSON lua5.1-cjson REQUIRED)
find_library(LUA_SOCKET lua5.1-socket REQUIRED)

# The mixer passes on feature macros of a library behind it, which contradict those of the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
