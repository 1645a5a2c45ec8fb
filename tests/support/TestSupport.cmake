# The tests' shared main and helpers as a library: included by the tests, and by the benchmarks
# when the tests are not built (the benchmarks that drive the program's windows or build their
# data as the tests do use it).
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB BORLEX_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(borlex_test_support STATIC ${BORLEX_TEST_SUPPORT})
# The shared main stays an object of its own, so that programs with their own main (the benchmarks
# that use the support) never pull it in with a unity chunk of helpers they need.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/test_main.cpp PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON)
borlex_target_settings(borlex_test_support)
target_include_directories(borlex_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The support drives the program's own window (the shell in borlex_ui) through QtTest; the SQLite C
# API lets the tests count the commits of a connection.
find_package(SQLite3 REQUIRED)
target_link_libraries(borlex_test_support PUBLIC borlex_ui borlex_syslib Qt6::Widgets Qt6::Test GTest::gtest
  GTest::gmock SQLite::SQLite3)
target_compile_definitions(borlex_test_support PUBLIC
  BORLEX_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
  BORLEX_SCRIPTS_DIR="${CMAKE_SOURCE_DIR}/scripts")
target_compile_definitions(borlex_test_support PUBLIC BORLEX_UNITCONVERSION_FILE="${BORLEX_UNITCONVERSION_FILE}")
