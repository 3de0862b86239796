# One mode played to its end on a fixed seed: title, mode menu, selection, loading, battle, result and back.
#   cmake -DSOAK=<program> -DASSETS=<assets folder> -DMODE=<0..7> -DSEED=<n> -DLIMIT=<seconds> -P mode.cmake
# Passes when the battle ended by towers, rebirths or the runner's limit, with a winner, no problem and nothing
# left alive in the menus.

if(NOT EXISTS ${ASSETS}/lua/main.lua)
    message(FATAL_ERROR "no game assets in ${ASSETS}: make them with the asset tool first")
endif()

execute_process(COMMAND ${SOAK} --mode ${MODE} --seed ${SEED} --limit ${LIMIT} --assets ${ASSETS}
                RESULT_VARIABLE status OUTPUT_VARIABLE line ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "mode ${MODE}, seed ${SEED} (exit status ${status}): ${line}")

string(JSON ended ERROR_VARIABLE bad GET "${line}" ended)
if(bad)
    message(FATAL_ERROR "the runner printed no battle line (${bad}): ${errors}")
endif()
string(JSON winner GET "${line}" winner)
string(JSON problem_count LENGTH "${line}" problems)
string(JSON leaked GET "${line}" leaked)

if(NOT ended MATCHES "^(towers|rebirths|limit)$")
    message(FATAL_ERROR "the battle did not end by towers, rebirths or the limit: ended ${ended}")
endif()
if(NOT winner MATCHES "^(left|right)$")
    message(FATAL_ERROR "the battle ended with no winner: ${winner}")
endif()
if(NOT problem_count EQUAL 0)
    string(JSON problems GET "${line}" problems)
    message(FATAL_ERROR "${problem_count} problem(s) in the battle: ${problems}")
endif()
if(NOT leaked EQUAL 0)
    message(FATAL_ERROR "${leaked} engine object(s) left alive back in the menus")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the runner failed (exit status ${status}): ${errors}")
endif()
