# Runs PROGRAMA (with the arguments OPCION and ENTRADA when given) and passes
# only when it fails with an undefined behaviour report.
execute_process(COMMAND ${PROGRAMA} ${OPCION} ${ENTRADA} RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(rc EQUAL 0)
  message(FATAL_ERROR "the run ended well despite the overflow:\n${salida}${errores}")
endif()
if(NOT "${salida}${errores}" MATCHES "runtime error: signed integer overflow")
  message(FATAL_ERROR "the run failed without the report (${rc}):\n${salida}${errores}")
endif()
