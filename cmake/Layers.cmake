# Each folder of the module is a static archive of its own (supr_<folder>) that links the
# layers it uses; the shared library wraps them all behind three exports, and tests link
# them directly to reach the internals. suprimentos_core stands for all of them.
add_library(suprimentos_core INTERFACE)
set(SUPR_LAYERS "" CACHE INTERNAL "")

set(SUPR_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network Qt6::PrintSupport)

# supr_add_layer(<name> [USES <layer>...] [EXCLUDE <file>...])
# The archive supr_<name> of the calling folder's sources (EXCLUDE: files kept out of it).
# USES names the layers whose headers it includes, and a source that includes a header of
# another layer stops the configuration, so the graph stays the one written here.
function(supr_add_layer name)
  cmake_parse_arguments(L "" "" "USES;EXCLUDE" ${ARGN})
  supr_glob(_src ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(f ${L_EXCLUDE})
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  set(_uses "")
  foreach(u ${L_USES})
    if(NOT TARGET supr_${u})
      message(FATAL_ERROR "${name} uses ${u}, which is not a layer defined before it")
    endif()
    list(APPEND _uses supr_${u})
  endforeach()
  foreach(f ${_src})
    file(STRINGS ${f} _inc REGEX "^#include \"[a-z_-]+/")
    foreach(i ${_inc})
      string(REGEX REPLACE "^#include \"([a-z_-]+)/.*" "\\1" l "${i}")
      if(NOT l STREQUAL name AND NOT l IN_LIST L_USES
         AND EXISTS ${PROJECT_SOURCE_DIR}/${l}/CMakeLists.txt)
        message(FATAL_ERROR "${f} includes a header of ${l}: add it to USES of ${name}")
      endif()
    endforeach()
  endforeach()
  add_library(supr_${name} STATIC ${_src})
  target_include_directories(supr_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(supr_${name} PUBLIC ${_uses} ${SUPR_QT_LIBS} nlohmann_json::nlohmann_json)
  target_compile_options(supr_${name} PRIVATE -Wall -Wextra)
  supr_use_pch(supr_${name})
  target_link_libraries(suprimentos_core INTERFACE supr_${name})
  set(SUPR_LAYERS ${SUPR_LAYERS} supr_${name} CACHE INTERNAL "")
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    # The layer's tests reach no higher than the layer: supr_glob_tests checks their includes.
    set(SUPR_TESTS_REACH ${name} ${L_USES})
    add_subdirectory(tests)
  endif()
endfunction()

# Precompiled Qt headers: built once, for supr_platform, and reused by every other layer,
# test program and benchmark. A precompiled header is only valid for the same flags, so
# the programs that reuse it are compiled as position-independent code (-fPIC) like the
# archives, instead of the executables' -fPIE; QtTest stays out of it, since each test
# folder defines its own QT_TESTCASE_BUILDDIR.
option(SUPRIMENTOS_PCH "Precompile the common Qt headers" ON)
function(supr_use_pch target)
  if(NOT SUPRIMENTOS_PCH)
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "EXECUTABLE")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
  if(target STREQUAL "supr_platform")
    target_precompile_headers(supr_platform PRIVATE
      <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList>
      <QtCore/QHash> <QtCore/QDateTime> <QtCore/QPointer> <QtCore/QTimer>
      <QtCore/QRegularExpression> <QtGui/QAction> <QtGui/QKeyEvent> <QtWidgets/QApplication>
      <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLineEdit> <QtWidgets/QPlainTextEdit>
      <QtWidgets/QComboBox> <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QMenu>
      <QtWidgets/QToolBar> <QtWidgets/QBoxLayout> <QtWidgets/QMessageBox>
      <QtWidgets/QTableView> <QtWidgets/QHeaderView> <QtSql/QSqlDatabase> <QtSql/QSqlQuery>
      <QtSql/QSqlError> <functional> <memory> <optional> <vector>)
  else()
    target_precompile_headers(${target} REUSE_FROM supr_platform)
  endif()
endfunction()
