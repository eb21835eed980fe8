# cmake -DPROGRAM=... [-DARGUMENT=...] -DINPUT=FILE -DOUTPUT=FILE -P Filter.cmake
# Runs PROGRAM [ARGUMENT] with INPUT on its standard input and its standard output into OUTPUT,
# for tools such as scdoc and gzip that read and write only the standard streams. A failed run
# leaves no half-written OUTPUT behind.
execute_process(COMMAND ${PROGRAM} ${ARGUMENT}
    INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${PROGRAM} failed on ${INPUT}: ${result}")
endif()
