# tesk_add_test_run(<name> <command...>)
#
# Registers <command> as the CTest test <name>, started in a fresh folder of
# its own: <binary dir>/run/<name>/data, the build's artwork beside it as
# "../resources", where the engine finds it. Programs save files where they
# run (settings, text caches); with a folder each, what one saves is never
# read by another running at the same time, nor by a later run of itself.
function(tesk_add_test_run name)
    add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/run-in-own-folder ${CMAKE_CURRENT_BINARY_DIR}/run/${name}
                ${CMAKE_BINARY_DIR}/resources ${ARGN})
endfunction()

# tesk_add_test(<name> SOURCES <files...> [GUI] [FLOODS | ALONE]
#               [TIMEOUT <seconds>] [LIBRARIES <libs...>] [DEPENDS <targets...>])
#
# TIMEOUT is what the test may take on an idle machine (60 s unless given).
# CTest stops it only after three times that, and QtTest any one test
# function no sooner: the timeout is there to end a hung test, and a
# sanitized suite beside a build or a busy loop per core runs its tests five
# to seven times slower than each alone.
# FLOODS marks a test whose engine and emulator trade tens of thousands of
# events: such tests take turns, since side by side on a machine of a few
# cores they starve one another past the waits of their roads.
# ALONE marks a test that runs several engines at once and reports how long
# it took: it runs with no other test beside it, so its figure is its own
# and comparable from run to run.
# DEPENDS names the programs a test starts (the engine, the stand-ins), so
# building the test builds them too.
# One QtTest executable, registered with CTest. Every test runs in the
# offscreen platform with UTC as the time zone, so host settings never matter,
# and on a session bus of its own, so tests that own service names (the
# host-services stand-in, a test's own services, an engine's front panel) can
# run side by side; in a folder of its own (tesk_add_test_run).
function(tesk_add_test name)
    cmake_parse_arguments(ARG "GUI;FLOODS;ALONE" "TIMEOUT" "SOURCES;LIBRARIES;DEPENDS" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tesk_add_test(${name}): unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    math(EXPR timeout "${ARG_TIMEOUT} * 3")
    add_executable(${name} ${ARG_SOURCES})
    # A test is one source (its shared helpers are in tesktestsupport), so a
    # unity batch would save nothing and only hide its file in compile errors.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE tesktestsupport ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM tesktestsupport)
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    tesk_add_test_run(${name} dbus-run-session -- $<TARGET_FILE:${name}>)
    set(labels unit)
    if(ARG_GUI)
        set(labels gui)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${timeout}
        LABELS "${labels}"
        ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;TZ=UTC;TESK_BUILD_DIR=${CMAKE_BINARY_DIR};QTEST_FUNCTION_TIMEOUT=${timeout}000")
    if(ARG_ALONE)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    elseif(ARG_FLOODS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK engine-floods)
    endif()
endfunction()

# tesk_add_benchmark(<name> SOURCES <files...>)
#
# A Google Benchmark program. CTest runs it once, briefly, as a smoke check;
# its numbers are read by people, never compared against a threshold. It runs
# in a folder of its own, as a test does.
function(tesk_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE teskcore benchmark::benchmark)
    tesk_add_test_run(${name} $<TARGET_FILE:${name}> --benchmark_min_time=0.001)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 900 LABELS bench
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC")
endfunction()

# tesk_add_fuzzer(<name> SOURCES <files...>)
#
# A libFuzzer target; its seed corpus lives in fuzz/corpus/<name>/. Its test
# (label fuzz) runs it once over that corpus, with the leak check on.
function(tesk_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE teskcore)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name} COMMAND ${name} -runs=0 ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300 LABELS fuzz
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp;TZ=UTC")
endfunction()
