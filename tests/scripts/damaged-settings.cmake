# Start-up with a damaged packaged asset: the app must stop with a message naming the file, not
# run on with a blank screen or stop with a bare parser message. Each case damages one file of a
# copy of the assets; a case may name the entry the message must name after the file. Run with
# cmake -DAPP=... -DASSETS=... -DWORK=... -P.
set(cases
    "settings/page-animations.json|{\"overlayFade\": "
    "settings/hand-over.json|{\"openWithTimeLimitSeconds\": 1e400}"
    "settings/locales.json|{\"locales\": [\"English (en)\"], \"weight\": 1e400}"
    "settings/ads.json|{\"isTestAds\": true, \"interAdCoolDown\": 3601}|interAdCoolDown"
    "settings/catalogue-features.json|{\"Search\": 1}"
    "catalogue.json|{\"addons\": [], \"version\": 1e400}")
foreach(entry IN LISTS cases)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} damaged)
  math(EXPR contentStart "${bar} + 1")
  string(SUBSTRING "${entry}" ${contentStart} -1 content)
  set(named "error: ${WORK}/assets/${damaged}: ")
  set(named_entry "")
  string(FIND "${content}" "|" bar)
  if(bar GREATER_EQUAL 0)
    math(EXPR entryStart "${bar} + 1")
    string(SUBSTRING "${content}" ${entryStart} -1 named_entry)
    string(SUBSTRING "${content}" 0 ${bar} content)
    string(APPEND named "${named_entry}: ")
  endif()
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
  file(WRITE ${WORK}/assets/${damaged} "${content}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env CATALOGUE_ASSETS_DIR=${WORK}/assets
            ${APP} --headless --frames 30 --render-scale 0.05 --data-dir ${WORK}/data
    RESULT_VARIABLE exit_code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  file(REMOVE_RECURSE ${WORK})
  if(exit_code EQUAL 0)
    message(FATAL_ERROR "the app started on a damaged ${damaged}:\n${errors}")
  endif()
  # Stopped at start-up (not a run that went on and logged the failure of a page).
  string(FIND "${errors}" "${named}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "start-up did not stop naming the damaged ${damaged} ${named_entry}:\n${errors}")
  endif()
  message(STATUS "stopped as it should: ${errors}")
endforeach()

# A named pipe or a folder in a packaged file's place: refused at once naming the file, never
# waited on.
foreach(entry IN ITEMS "settings/ads.json|pipe" "settings/hand-over.json|folder"
                       "catalogue.json|pipe" "catalogue.json|folder")
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} damaged)
  math(EXPR kindStart "${bar} + 1")
  string(SUBSTRING "${entry}" ${kindStart} -1 kind)
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
  file(REMOVE ${WORK}/assets/${damaged})
  if(kind STREQUAL "pipe")
    execute_process(COMMAND mkfifo ${WORK}/assets/${damaged} COMMAND_ERROR_IS_FATAL ANY)
    set(named "error: ${WORK}/assets/${damaged}: cannot be read: a named pipe, not a regular file")
  else()
    file(MAKE_DIRECTORY ${WORK}/assets/${damaged})
    set(named "error: ${WORK}/assets/${damaged}: cannot be read: a folder, not a regular file")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env CATALOGUE_ASSETS_DIR=${WORK}/assets
            ${APP} --headless --frames 30 --render-scale 0.05 --data-dir ${WORK}/data
    TIMEOUT 60
    RESULT_VARIABLE exit_code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  file(REMOVE_RECURSE ${WORK})
  if(NOT exit_code MATCHES "^[0-9]+$" OR exit_code EQUAL 0)
    message(FATAL_ERROR "start-up with ${kind} ${damaged} did not stop (${exit_code}):\n${errors}")
  endif()
  string(FIND "${errors}" "${named}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "start-up did not refuse the ${kind} ${damaged} by name:\n${errors}")
  endif()
  message(STATUS "stopped as it should: ${errors}")
endforeach()
