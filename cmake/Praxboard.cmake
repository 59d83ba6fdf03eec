# Shared build helpers for the project's own targets.

# Warnings on and fatal for code of ours.
function(praxboard_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                         -Wno-error=deprecated-declarations)
  # g++ 12 reports std::string concatenation inlined at -O2/-O3 as overlapping or out-of-bounds
  # copies (GCC bug 105329 and relatives); those warnings stay warnings, not errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=array-bounds)
  endif()
endfunction()

# praxboard_test(NAME SOURCES a.cpp b.cpp LIBS lib...)
# One GoogleTest executable whose cases CTest discovers one by one. A parameterised case is
# named by its suite's name generator alone (".../practice_stats"), without the parameter's bytes
# that GoogleTest would print after it.
function(praxboard_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  praxboard_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()

# praxboard_tailwind(OUTPUT out.css INPUT in.css SOURCES_DIR dir)
# Builds a Tailwind style sheet from the classes used in the C++ sources under SOURCES_DIR.
function(praxboard_tailwind)
  cmake_parse_arguments(ARG "" "OUTPUT;INPUT;SOURCES_DIR" "" ${ARGN})
  set(tailwind ${PROJECT_SOURCE_DIR}/node_modules/.bin/tailwindcss)
  if(NOT EXISTS ${tailwind})
    message(FATAL_ERROR "Tailwind CSS is missing: run scripts/setup first")
  endif()
  file(GLOB_RECURSE scanned CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp ${ARG_SOURCES_DIR}/*.h)
  add_custom_command(
    OUTPUT ${ARG_OUTPUT}
    COMMAND ${tailwind} --input ${ARG_INPUT} --output ${ARG_OUTPUT} --minify
    DEPENDS ${ARG_INPUT} ${PROJECT_SOURCE_DIR}/cmake/theme.css ${scanned}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building style sheet ${ARG_OUTPUT}"
    VERBATIM)
endfunction()
