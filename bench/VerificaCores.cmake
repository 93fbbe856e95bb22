# Runs a benchmark program once per value of --benchmark_color in CORES (comma-separated), its report
# read through a pipe as CTest reads it, and fails unless the report has escape sequences exactly
# when COM_CORES is true.
#   cmake -DPROGRAMA=<program> -DFILTRO=<regex> -DCORES=<v,...> -DCOM_CORES=<bool> -P VerificaCores.cmake
string(ASCII 27 escape)
string(REPLACE "," ";" cores "${CORES}")
foreach(cor IN LISTS cores)
  execute_process(COMMAND "${PROGRAMA}" --benchmark_color=${cor} --benchmark_min_time=0.001
    "--benchmark_filter=${FILTRO}" OUTPUT_VARIABLE saida ERROR_VARIABLE erros RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "--benchmark_color=${cor}: the program ended with ${resultado}\n${saida}${erros}")
  endif()
  string(FIND "${saida}" "${escape}[" sequencia)
  if(COM_CORES AND sequencia EQUAL -1)
    message(FATAL_ERROR "--benchmark_color=${cor}: no colour in the report\n${saida}")
  elseif(NOT COM_CORES AND NOT sequencia EQUAL -1)
    message(FATAL_ERROR "--benchmark_color=${cor}: escape sequences in the report\n${saida}")
  endif()
endforeach()
