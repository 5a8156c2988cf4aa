# cmake -DSOURCE_DIR=<root> -P CheckIncludeDirection.cmake
#
# The engine's folders form floors: a folder may include its own floor and
# the floors below it, never one above. This script reads every engine
# source, finds each include of another engine folder and fails when it
# reaches upwards, unless the include is one of the few listed in
# IncludeDirectionExceptions.cmake. An exception that no longer happens fails
# too, so the list only ever shrinks. -DEXCEPTIONS_OVERRIDE=<list> replaces
# that list, for the check's own tests on small trees.

include(${CMAKE_CURRENT_LIST_DIR}/IncludeDirection.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/IncludeDirectionExceptions.cmake)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckIncludeDirection: pass -DSOURCE_DIR=<source root>")
endif()

set(allowed_left ${TESK_INCLUDE_EXCEPTIONS})
if(DEFINED EXCEPTIONS_OVERRIDE)
    set(allowed_left ${EXCEPTIONS_OVERRIDE})
endif()

# The floor of a path: the longest floor that is a folder of it, so a
# subfolder listed as a floor of its own (screens/popups) is not its
# parent's floor.
function(floor_rank path out)
    set(best_rank -1)
    set(best_length 0)
    foreach(floor IN LISTS TESK_FLOORS)
        string(LENGTH "${floor}/" length)
        string(SUBSTRING "${path}" 0 ${length} head)
        if(head STREQUAL "${floor}/" AND length GREATER best_length)
            list(FIND TESK_FLOORS ${floor} best_rank)
            set(best_length ${length})
        endif()
    endforeach()
    set(${out} ${best_rank} PARENT_SCOPE)
endfunction()

set(violations "")
tesk_floor_sources(${SOURCE_DIR} sources)
foreach(source IN LISTS sources)
    floor_rank("${source}" own_rank)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
        floor_rank("${included}" included_rank)
        if(included_rank GREATER own_rank)
            tesk_sort_finding("${source} -> ${included}" allowed_left violations)
        endif()
    endforeach()
endforeach()

set(failed FALSE)
if(violations)
    list(LENGTH violations count)
    list(JOIN violations "\n  " text)
    string(REPLACE ";" " < " order "${TESK_FLOORS}")
    message("${count} include(s) reach a higher folder (floors: ${order}):\n  ${text}")
    set(failed TRUE)
endif()
if(allowed_left)
    list(JOIN allowed_left "\n  " text)
    message("These allowed exceptions no longer happen; strike them from IncludeDirectionExceptions.cmake:\n  ${text}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "include direction broken")
endif()
message(STATUS "every include keeps the floors' direction")
