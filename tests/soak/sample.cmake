# A short fixed-seed battle, run twice.
#   cmake -DSOAK=<program> -DASSETS=<assets folder> -DSCRIPTS=<game scripts> -DWORK=<scratch folder>
#         -DCHECK=same-line|clean -P sample.cmake
# same-line: both runs print the same line, apart from the speed (wall time) and the resident memory.
# clean: both runs end without a problem or a leak.

# The asset tool copies the game's scripts into the assets; until a build has done so, a scratch folder stands in
# that links every asset and the scripts' own folder.
set(assets ${ASSETS})
if(NOT EXISTS ${ASSETS}/lua/main.lua)
    set(assets ${WORK}/assets)
    file(REMOVE_RECURSE ${assets})
    file(MAKE_DIRECTORY ${assets})
    file(GLOB entries ${ASSETS}/*)
    foreach(entry IN LISTS entries)
        get_filename_component(name ${entry} NAME)
        file(CREATE_LINK ${entry} ${assets}/${name} SYMBOLIC)
    endforeach()
    file(CREATE_LINK ${SCRIPTS} ${assets}/lua SYMBOLIC)
endif()

# Ten fighters, creeps and random touches: enough going on that any drift shows in the digest.
set(args --mode 6 --seed 7 --limit 60 --monkey --assets ${assets})
foreach(run first second)
    execute_process(COMMAND ${SOAK} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE line ERROR_VARIABLE errors
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "${run} run (${status}): ${line}")
    # The line is JSON with every field of a battle.
    foreach(field seed mode map player left right seconds ended winner kills problems leaked digest speed)
        string(JSON kind ERROR_VARIABLE bad TYPE "${line}" ${field})
        if(bad)
            message(FATAL_ERROR "the ${run} run printed no battle line with `${field}` (${bad}): ${errors}")
        endif()
    endforeach()
    string(JSON digest GET "${line}" digest)
    if(NOT digest MATCHES "^[0-9a-f]+$")
        message(FATAL_ERROR "the ${run} run played no battle: ${line}")
    endif()
    if(CHECK STREQUAL "clean" AND NOT status EQUAL 0)
        message(FATAL_ERROR "the ${run} run had problems (exit status ${status})")
    endif()
    string(REGEX REPLACE ",\"(speed|rss_mb)\":[^,}]*" "" line_${run} "${line}")
endforeach()
if(CHECK STREQUAL "same-line" AND NOT line_first STREQUAL line_second)
    message(FATAL_ERROR "one seed gave two battles:\n${line_first}\n${line_second}")
endif()
