# Start-up with a damaged packaged asset: the app must stop with a message naming the file, not
# run on with a blank screen or stop with a bare parser message. Each case damages one file of a
# copy of the assets. Run with cmake -DAPP=... -DASSETS=... -DWORK=... -P.
set(cases
    "settings/page-animations.json|{\"overlayFade\": "
    "settings/hand-over.json|{\"openWithTimeLimitSeconds\": 1e400}"
    "settings/locales.json|{\"locales\": [\"English (en)\"], \"weight\": 1e400}"
    "catalogue.json|{\"addons\": [], \"version\": 1e400}")
foreach(entry IN LISTS cases)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} damaged)
  math(EXPR contentStart "${bar} + 1")
  string(SUBSTRING "${entry}" ${contentStart} -1 content)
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
  string(FIND "${errors}" "error: ${WORK}/assets/${damaged}: " named)
  if(NOT named EQUAL 0)
    message(FATAL_ERROR "start-up did not stop naming the damaged ${damaged}:\n${errors}")
  endif()
  message(STATUS "stopped as it should: ${errors}")
endforeach()
