# The overlay's sources compiled as a release build compiles them define
# nothing of ours (a sanitizer build still adds its own constructor to an
# empty file), and the app library holds the overlay's classes exactly when
# this build carries the overlay (so the probe would see them if the gate
# leaked).
set(pattern "Velmo::Debug::(DebugMenu|LogText|FpsMeasure)|VelmoDebugGameSample")
foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND ${NM} -C --defined-only ${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${object}")
  endif()
  if(symbols MATCHES "Velmo|VELMO")
    message(FATAL_ERROR "${object} compiled for release defines symbols:\n${symbols}")
  endif()
endforeach()
execute_process(COMMAND ${NM} -C --defined-only ${APP_LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${APP_LIBRARY}")
endif()
if(symbols MATCHES "${pattern}")
  set(found TRUE)
else()
  set(found FALSE)
endif()
if(MENU_IN_APP AND NOT found)
  message(FATAL_ERROR "the app library of this development build lacks the debug menu")
elseif(NOT MENU_IN_APP AND found)
  message(FATAL_ERROR "the app library of this release build holds debug menu code")
endif()
