# cmake -DINPUT=<file> -DOUTPUT=<file.gz> -P GzipFile.cmake
# Compresses at the highest level without the name and time stamp gzip would otherwise store,
# so the same input gives the same bytes in every build.
execute_process(COMMAND gzip -9 --no-name --stdout ${INPUT}
  OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
