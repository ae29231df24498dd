# Start-up with a damaged packaged settings asset: the app must stop with a message naming the
# file, not run on with a blank screen. Run with cmake -DAPP=... -DASSETS=... -DWORK=... -P.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(WRITE ${WORK}/assets/settings/page-animations.json "{\"overlayFade\": ")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env CATALOGUE_ASSETS_DIR=${WORK}/assets
          ${APP} --headless --frames 30 --render-scale 0.05 --data-dir ${WORK}/data
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${WORK})
if(exit_code EQUAL 0)
  message(FATAL_ERROR "the app started on a damaged settings file:\n${errors}")
endif()
# Stopped at start-up (not a run that went on and logged the failure of a page).
string(FIND "${errors}" "error: ${WORK}/assets/settings/page-animations.json: " named)
if(NOT named EQUAL 0)
  message(FATAL_ERROR "start-up did not stop naming the damaged file:\n${errors}")
endif()
message(STATUS "stopped as it should: ${errors}")
