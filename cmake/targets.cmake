# How a folder becomes a library, a program or a set of tests.

add_compile_definitions(GLM_FORCE_CTOR_INIT _REENTRANT)
include_directories(${PROJECT_SOURCE_DIR}/src)

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)

# bubble_library(name folder [dependencies...]) compiles every source under the folder.
# Components enter the type registry from static initialisers, which a linker would drop from an
# archive, so whoever links the library gets all of its objects.
function(bubble_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_sources(${name} INTERFACE
                   $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# bubble_program(name SOURCES files... LIBRARIES libraries...)
function(bubble_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# bubble_tests(name folder [libraries...]) makes test_<name> from the sources under the folder.
# The game's managers are process-wide, so ctest gives each test a process of its own, and then runs the program
# whole once more, in an order of its own each time, so that a test that leaves the process changed shows.
function(bubble_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    bubble_program(test_${name} SOURCES ${sources} LIBRARIES test_support GTest::gtest_main GTest::gmock ${ARGN})
    bubble_fixtures(${name} ${folder})
    set(options DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT 300)
    gtest_discover_tests(test_${name} TEST_FILTER -*InAWindow ${options})
    bubble_command_test(${name}.Whole ${name} 600 test_${name} --gtest_shuffle --gtest_filter=-*InAWindow)
endfunction()

# bubble_command_test(name label seconds command...) is a test that runs the command, for at most that long.
function(bubble_command_test name label seconds)
    add_test(NAME ${name} COMMAND ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${seconds})
endfunction()

# bubble_window_tests(name) runs the tests of test_<name> that are named "...InAWindow" under a virtual display.
function(bubble_window_tests name)
    bubble_command_test(${name}.InAWindow ${name} 300
                        ${PROJECT_SOURCE_DIR}/tests/with-display $<TARGET_FILE:test_${name}> --gtest_filter=*InAWindow)
endfunction()
