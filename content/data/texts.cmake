# Text tables: content/text/Localization_<language>.xml copied to <data>/Localization/, also under the
# language's system name where that differs ("French" for "France"), and the base table Localization.xml
# (English) for any other language.
include(${CMAKE_CURRENT_LIST_DIR}/../tables/tables.cmake)

set(_text_src ${CMAKE_CURRENT_LIST_DIR}/../text)
set(_text_dst ${VROOM_DATA_DIR}/Localization)
set(_text_outputs)
function(_vroom_copy_table src dst)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_text_dst}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst}
    DEPENDS ${src} VERBATIM)
endfunction()
foreach(lang ${VROOM_LANGUAGES})
  set(_src ${_text_src}/Localization_${lang}.xml)
  _vroom_copy_table(${_src} ${_text_dst}/Localization_${lang}.xml)
  list(APPEND _text_outputs ${_text_dst}/Localization_${lang}.xml)
  if(DEFINED VROOM_ALIAS_${lang})
    _vroom_copy_table(${_src} ${_text_dst}/Localization_${VROOM_ALIAS_${lang}}.xml)
    list(APPEND _text_outputs ${_text_dst}/Localization_${VROOM_ALIAS_${lang}}.xml)
  endif()
endforeach()
_vroom_copy_table(${_text_src}/Localization_English.xml ${_text_dst}/Localization.xml)
list(APPEND _text_outputs ${_text_dst}/Localization.xml)

add_custom_target(vroom_texts DEPENDS ${_text_outputs})
add_dependencies(vroom_data vroom_texts)
