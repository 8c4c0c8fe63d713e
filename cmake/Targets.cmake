# How a folder declares its target: its files listed one by one, its dependencies stated, so
# the build files show what each library is made of and what it stands on.

# Headers are included by their path from the top of the tree ("engine/core/World.h"); an
# installed package keeps that layout under <prefix>/include/casualkit (cmake/Package.cmake).
# The headers are C++20, so is whatever includes them.
function(facesculpt_include_root name scope)
    target_include_directories(${name} ${scope}
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:include/casualkit>)
    target_compile_features(${name} ${scope} cxx_std_20)
endfunction()

# The library of the current folder, from the sources listed after SOURCES (none: headers
# only) and linking what follows DEPS.
function(facesculpt_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_SOURCES)
        add_library(${name} INTERFACE)
        facesculpt_include_root(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    facesculpt_include_root(${name} PUBLIC)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# The test executable of the current folder of tests/, registered case by case with CTest.
function(facesculpt_tests name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        FACESCULPT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        FACESCULPT_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    # Cases are named by their suites' name generators; printed parameter values (byte dumps
    # with addresses) never become part of a test's name. No case reads or writes the store of
    # the user who runs the tests (one there would change where a run starts): the default
    # store lives in the build folder, and a case that needs a store of its own names it.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home")
endfunction()
