# cmake -DPROGRAM=<velmora-cli> -DOUTPUT=<file> -P WriteCompletion.cmake
# Writes the bash completion the program prints from its own command table, so the installed
# script names exactly the commands and options of this build.
execute_process(COMMAND ${PROGRAM} --completion bash
  OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
