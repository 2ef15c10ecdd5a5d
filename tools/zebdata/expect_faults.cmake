# Runs `zebdata draw` once and checks that its report names every fault of
# FAULTS (regular expressions joined by "@@", each matched against one line)
# and that it fails.
execute_process(COMMAND ${ZEBDATA} draw --theatre ${THEATRE} --campaigns ${CAMPAIGNS}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(SEND_ERROR "zebdata draw passed")
endif()
string(REPLACE "@@" ";" faults "${FAULTS}")
foreach(f IN LISTS faults)
  if(NOT out MATCHES "FAULT: ${f}\n")
    message(SEND_ERROR "not named: ${f}")
  endif()
endforeach()
