# Puts the template made from the sources into po/, unless only its date
# changed, and merges it into every translation.
#   cmake -DPOT=built.pot -DPO_DIR=po -DCODES=en;de -DMSGMERGE=msgmerge -P update_po.cmake
function(without_date path out)
  file(READ "${path}" _text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" _text "${_text}")
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

set(_kept "${PO_DIR}/morketta.pot")
set(_same FALSE)
if(EXISTS "${_kept}")
  without_date("${POT}" _built)
  without_date("${_kept}" _old)
  if(_built STREQUAL _old)
    set(_same TRUE)
  endif()
endif()
if(NOT _same)
  file(COPY_FILE "${POT}" "${_kept}")
endif()
foreach(_code IN LISTS CODES)
  execute_process(
    COMMAND "${MSGMERGE}" --quiet --update --backup=none --previous "${PO_DIR}/${_code}.po" "${_kept}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
