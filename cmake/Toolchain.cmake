set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# No contraction into fused multiply-adds: a seed must give the same game on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -ffp-contract=off)
# ./check, and so CI, stops at any warning. A player's build does not: a newer compiler than ours warns of more.
option(FLIGHTLESS_WARNINGS_AS_ERRORS "Stop the build at any compiler warning" OFF)
# The compiler reads the setting from a file, so that switching it changes no compile command: what compiled with
# warnings as errors is the same without. What compiled without may have warned, so switching them on compiles
# everything again (from the compiler cache, where it has them).
set(warnings_file ${PROJECT_BINARY_DIR}/warnings-as-errors)
set(warnings_option "")
if(FLIGHTLESS_WARNINGS_AS_ERRORS)
    set(warnings_option -Werror)
    if(EXISTS ${warnings_file})
        file(READ ${warnings_file} previous_option)
        if(NOT previous_option)
            file(GLOB_RECURSE objects ${PROJECT_BINARY_DIR}/*.o)
            file(REMOVE ${objects})
        endif()
    endif()
endif()
file(CONFIGURE OUTPUT ${warnings_file} CONTENT "${warnings_option}")
add_compile_options(@${warnings_file})
# Records are initialised by naming only the members that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports impossible overlaps and bounds inside its own std::string once that is inlined.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()

option(FLIGHTLESS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(FLIGHTLESS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
