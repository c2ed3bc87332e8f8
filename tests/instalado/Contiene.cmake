# contiene(<text> <what it is> <part>...): stops the script, naming what the
# text is, where the text lacks one of the parts (each as it is, no pattern).
function(contiene texto donde)
  foreach(parte ${ARGN})
    string(FIND "${texto}" "${parte}" i)
    if(i LESS 0)
      message(FATAL_ERROR "${donde} lacks: ${parte}")
    endif()
  endforeach()
endfunction()
