# Language level, warnings and instrumentation, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Werror -Wno-missing-designated-field-initializers)
# std::stable_sort of libstdc++ 12 calls a deprecated function, and Clang 19 blames its caller.
add_compile_options(-Wno-deprecated-declarations)
# A replay must compute the same floats on every processor.
add_compile_options(-ffp-contract=off)
# Everywhere, because all targets share one precompiled header.
add_compile_options(-pthread)
# Lets ccache reuse what was compiled against a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(BUBBLE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(BUBBLE_SANITIZERS)
    add_compile_options(-fsanitize=${BUBBLE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BUBBLE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
endif()
