# Writes OUTPUT, a gzip file without a name or time stamp inside (so that builds are the same),
# from the file INPUT or from what PROGRAM prints when run with ARGUMENT.
if(DEFINED PROGRAM)
  set(INPUT "${OUTPUT}.text")
  execute_process(COMMAND "${PROGRAM}" "${ARGUMENT}" OUTPUT_FILE "${INPUT}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} failed: ${result}")
  endif()
endif()
execute_process(COMMAND gzip -n -9 -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot compress ${INPUT} into ${OUTPUT}: ${result}")
endif()
