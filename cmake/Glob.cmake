# supr_glob(<var> <pattern>...): the files of the patterns, found again at every build
# (CONFIGURE_DEPENDS), so that a new or removed file re-runs CMake.
#
# That alone leaves AUTOMOC behind: its step re-runs only when a file it read last time, or
# a CMake file of the directory, changes, so a new Q_OBJECT header got no moc and the link
# failed on its vtable. The list found is therefore written to a CMake file of the
# directory (rewritten only when the list changes) and included, which makes it one of
# the files AUTOMOC's step depends on.
function(supr_glob var)
  file(GLOB _found CONFIGURE_DEPENDS ${ARGN})
  string(MD5 _key "${ARGN}")
  string(SUBSTRING ${_key} 0 12 _key)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/supr_glob_${_key}.cmake)
  list(JOIN _found "\n#   " _text)
  file(CONFIGURE OUTPUT ${_list} CONTENT "# Found by supr_glob(${var}):\n#   ${_text}\n")
  include(${_list})
  set(${var} ${_found} PARENT_SCOPE)
endfunction()
