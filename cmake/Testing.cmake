# supr_add_test(NAME name SOURCES a.cpp ... [LIBS ...] [DB])
# Builds a Qt Test program against the archives named in LIBS (supr_platform, ...) and registers it with CTest under
# Qt's offscreen platform. DB marks programs that need the suite database: they get a
# database of their own, cloned from the template by the test support library, and carry
# the `db` label (ctest -LE db runs the rest without a cluster).
function(supr_add_test)
  cmake_parse_arguments(T "DB" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} supr_testsupport Qt6::Test)
  supr_use_pch(${T_NAME})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env "QT_QPA_PLATFORM=offscreen")
  if(T_DB)
    set_tests_properties(${T_NAME} PROPERTIES LABELS db)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# supr_check_test_includes(<file>): a layer's test source includes headers of that layer, of
# the layers it uses (SUPR_TESTS_REACH, set by supr_add_layer) and of tests/support; a header
# of a layer above it would make the test depend on what it does not test.
function(supr_check_test_includes f)
  file(STRINGS ${f} _inc REGEX "^#include \"[a-z_-]+/")
  foreach(i ${_inc})
    string(REGEX REPLACE "^#include \"([a-z_-]+)/.*" "\\1" l "${i}")
    if(NOT l STREQUAL "tests" AND NOT l IN_LIST SUPR_TESTS_REACH
       AND EXISTS ${PROJECT_SOURCE_DIR}/${l}/CMakeLists.txt)
      message(FATAL_ERROR "${f} includes a header of ${l}, a layer above its own")
    endif()
  endforeach()
endfunction()

# supr_glob_tests(<prefix> LIBS <lib>... [NODB <name>...])
# Every tst_<name>.cpp in the calling folder becomes the test program <prefix>_<name>,
# linked with LIBS. Programs use the suite database unless NODB names them (by <name>);
# a NODB program may not include TestDatabase.h. Helpers shared by several programs of the
# folder go in files named *_support.cpp, compiled into each of them.
function(supr_glob_tests prefix)
  cmake_parse_arguments(G "" "" "LIBS;NODB" ${ARGN})
  supr_glob(_tests ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  supr_glob(_support ${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_support.h)
  if(DEFINED SUPR_TESTS_REACH)
    foreach(f ${_tests} ${_support})
      supr_check_test_includes(${f})
    endforeach()
  endif()
  set(_names "")
  foreach(t ${_tests})
    get_filename_component(n ${t} NAME_WE)
    string(REGEX REPLACE "^tst_" "" n ${n})
    list(APPEND _names ${n})
    if(n IN_LIST G_NODB)
      file(STRINGS ${t} _db REGEX "#include.*TestDatabase\\.h")
      if(_db)
        message(FATAL_ERROR "${t} clones the suite database but NODB names it")
      endif()
      supr_add_test(NAME ${prefix}_${n} SOURCES ${t} ${_support} LIBS ${G_LIBS})
    else()
      supr_add_test(NAME ${prefix}_${n} SOURCES ${t} ${_support} LIBS ${G_LIBS} DB)
    endif()
  endforeach()
  foreach(n ${G_NODB})
    if(NOT n IN_LIST _names)
      message(FATAL_ERROR "NODB names ${n}, but ${CMAKE_CURRENT_SOURCE_DIR} has no tst_${n}.cpp")
    endif()
  endforeach()
endfunction()
