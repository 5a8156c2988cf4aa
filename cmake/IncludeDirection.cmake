# The engine's folders from the bottom floor to the top. A folder includes
# its own floor and those below it; the start-up in app/ wires the floors
# together through signals and the hooks the lower floors declare.
set(TESK_FLOORS
    core
    eventlog
    link
    paneldata
    pointmodels
    widgets
    frontpanel
    session
    listscreens
    screens/popups
    reports
    screens
    app)

# The engine's headers and sources below root, relative to it.
function(tesk_floor_sources root out)
    set(patterns "")
    foreach(floor IN LISTS TESK_FLOORS)
        list(APPEND patterns ${root}/${floor}/*.h ${root}/${floor}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources RELATIVE ${root} ${patterns})
    list(REMOVE_DUPLICATES sources)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A check's finding: one the check allows is struck from the allowed list,
# so that what is left there no longer happens; any other is a violation.
macro(tesk_sort_finding finding allowed_list violation_list)
    list(FIND ${allowed_list} "${finding}" tesk_allowed_at)
    if(tesk_allowed_at EQUAL -1)
        list(APPEND ${violation_list} "${finding}")
    else()
        list(REMOVE_ITEM ${allowed_list} "${finding}")
    endif()
endmacro()
