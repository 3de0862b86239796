# Runs the Java host test in a fresh writable folder; fails when the program does.
file(REMOVE_RECURSE ${writable})
file(MAKE_DIRECTORY ${writable})
execute_process(COMMAND ${java} -Djava.library.path=${libraries} -cp ${jar} org.tazmel.probe.JniHostTest ${assets}
                        ${writable}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the Java host test failed: ${result}")
endif()
