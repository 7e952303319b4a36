# Read as soon as the compiler is known, before any of the build's flags is tried on it: every flag and the linker
# are Clang 19's, and GCC 12 destroys the temporaries of a co_await expression twice.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Clang 19 is needed, and ${CMAKE_CXX_COMPILER} is ${CMAKE_CXX_COMPILER_ID} "
                        "${CMAKE_CXX_COMPILER_VERSION}. Configure with: cmake --preset release")
endif()
