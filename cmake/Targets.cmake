set(BAKED_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

# Sets VARIABLE to every .cpp file in and below the given folders.
function(flightless_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The tests in tests/NAME, as the program NAME_tests. Does nothing while that folder has none.
function(flightless_tests name)
    flightless_sources(sources ${PROJECT_SOURCE_DIR}/tests/${name})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock_main)
    target_compile_options(${name}_tests PRIVATE -O0) # they compile three times as fast, and the work is elsewhere
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
endfunction()
