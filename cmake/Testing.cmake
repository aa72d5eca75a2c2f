# supr_add_test(NAME name SOURCES a.cpp ... [LIBS ...] [DB])
# Builds a Qt Test program against the archives named in LIBS (supr_platform, ...) and registers it with CTest under
# Qt's offscreen platform. DB marks programs that need the suite database: they get a
# database of their own, cloned from the template by the test support library.
function(supr_add_test)
  cmake_parse_arguments(T "DB" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} supr_testsupport Qt6::Test)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env "QT_QPA_PLATFORM=offscreen")
  if(T_DB)
    set_tests_properties(${T_NAME} PROPERTIES LABELS db)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# Every tst_<name>.cpp in the calling folder becomes the test program <prefix>_<name>,
# linked with LIBS. Helpers shared by several programs of the folder go in files named
# *_support.cpp, compiled into each of them.
function(supr_glob_tests prefix)
  cmake_parse_arguments(G "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_support.h)
  foreach(t ${_tests})
    get_filename_component(n ${t} NAME_WE)
    string(REGEX REPLACE "^tst_" "" n ${n})
    supr_add_test(NAME ${prefix}_${n} SOURCES ${t} ${_support} LIBS ${G_LIBS} DB)
  endforeach()
endfunction()
