# The module's translations (translations/suprimentos_<lang>.ts), compiled into the
# supr_module archive as Qt resources under ":/i18n/". Include it after supr_add_layer(module):
#   include(${CMAKE_CURRENT_SOURCE_DIR}/translations.cmake)
#
# lrelease and rcc run when CMake configures (and again whenever a .ts file changes), so the
# result is a plain source file of the archive that any directory may add to the target.
set(_supr_ts_dir ${CMAKE_CURRENT_LIST_DIR}/../translations)
file(GLOB _supr_ts CONFIGURE_DEPENDS ${_supr_ts_dir}/*.ts)
if(TARGET supr_module AND _supr_ts)
  get_target_property(_supr_lrelease Qt6::lrelease LOCATION)
  get_target_property(_supr_rcc Qt6::rcc LOCATION)
  set(_supr_out ${CMAKE_BINARY_DIR}/module-translations)
  file(MAKE_DIRECTORY ${_supr_out})
  set(_supr_qrc "<RCC><qresource prefix=\"/i18n\">\n")
  foreach(_ts ${_supr_ts})
    get_filename_component(_name ${_ts} NAME_WE)
    execute_process(COMMAND ${_supr_lrelease} -silent ${_ts} -qm ${_supr_out}/${_name}.qm
                    RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "lrelease failed on ${_ts}")
    endif()
    string(APPEND _supr_qrc "  <file>${_name}.qm</file>\n")
  endforeach()
  string(APPEND _supr_qrc "</qresource></RCC>\n")
  file(WRITE ${_supr_out}/suprimentos_translations.qrc "${_supr_qrc}")
  execute_process(COMMAND ${_supr_rcc} --name suprimentos_translations
                          -o ${_supr_out}/qrc_suprimentos_translations.cpp
                          ${_supr_out}/suprimentos_translations.qrc
                  RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "rcc failed on the module's translations")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_supr_ts})
  target_sources(supr_module PRIVATE ${_supr_out}/qrc_suprimentos_translations.cpp)
  set_source_files_properties(${_supr_out}/qrc_suprimentos_translations.cpp PROPERTIES SKIP_AUTOMOC ON)
  target_compile_definitions(supr_module PRIVATE SUPR_HAVE_TRANSLATIONS)
endif()
