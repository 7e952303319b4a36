# How content folders become packages. See docs/content.md.

find_program(PYTHON python3 REQUIRED)

# bubble_package(target file arguments...) builds the file in the build folder; the arguments go to the content build.
# The command always runs, and finds out by itself when nothing has changed.
function(bubble_package target file)
    add_custom_target(${target} ALL
                      COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/content/build.py package
                              --tools ${PROJECT_BINARY_DIR} --out ${PROJECT_BINARY_DIR}/${file} ${ARGN}
                      BYPRODUCTS ${PROJECT_BINARY_DIR}/${file}
                      COMMENT "Building ${file}" VERBATIM)
    add_dependencies(${target} bubble-pack bubble-atlas)
endfunction()

# bubble_fixtures(name folder) builds the content that a folder of tests has, before test_<name>.
function(bubble_fixtures name folder)
    file(GLOB fixtures CONFIGURE_DEPENDS LIST_DIRECTORIES true ${folder}/content ${folder}/content-alone)
    foreach(fixture IN LISTS fixtures)
        if(fixture MATCHES "-alone$")
            set(package ${name}-alone)
            set(base --resources ${PROJECT_SOURCE_DIR}/content/resources/fonts)
        else()
            set(package ${name})
            set(base ${PROJECT_SOURCE_DIR}/content)
        endif()
        bubble_package(content-${package} ${package}.apk ${base} ${fixture})
        add_dependencies(test_${name} content-${package})
    endforeach()
endfunction()
