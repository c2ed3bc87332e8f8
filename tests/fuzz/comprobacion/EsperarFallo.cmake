# Runs PROGRAMA (with the arguments OPCION, LIMITE and ENTRADA when given) and passes
# only when it fails with the report PATRON (by default an undefined behaviour
# report).
if(NOT DEFINED PATRON)
  set(PATRON "runtime error: signed integer overflow")
endif()
execute_process(COMMAND ${PROGRAMA} ${OPCION} ${LIMITE} ${ENTRADA} RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(rc EQUAL 0)
  message(FATAL_ERROR "the run ended well despite the fault:\n${salida}${errores}")
endif()
if(NOT "${salida}${errores}" MATCHES "${PATRON}")
  message(FATAL_ERROR "the run failed without the report (${rc}):\n${salida}${errores}")
endif()
