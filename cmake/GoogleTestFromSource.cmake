# GoogleTest compiled from its sources with this build's compiler (it names
# its targets GTest::gtest and GTest::gtest_main itself), for a cross build
# where no library for the target system is installed.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${PELORIX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
