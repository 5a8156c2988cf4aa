# cmake -DSOURCE_DIR=<root> [-DALLOWED_OVERRIDE=<list>] -P CheckNestedEventLoops.cmake
#
# The screen thread never lets pending events run inside its own work: a key,
# a touch or a packet taken there would start its work again inside the work
# in progress, as a fires list built inside the building of another. What
# such a loop was for is had another way: a popup is painted at once
# (PageStack::drawNow), a list is laid out at once, a wait becomes a signal.
# This script fails on every engine source that runs a nested event loop,
# but for the one listed, which no key, touch or packet of the engine
# reaches; a listed loop that is gone fails too, so the list only shrinks.

include(${CMAKE_CURRENT_LIST_DIR}/IncludeDirection.cmake)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckNestedEventLoops: pass -DSOURCE_DIR=<source root>")
endif()

# The point-value wait, whose model role no screen asks for.
set(allowed_left pointmodels/ExtPointInfoModelItem.cpp)
if(DEFINED ALLOWED_OVERRIDE)
    set(allowed_left ${ALLOWED_OVERRIDE})
endif()

tesk_floor_sources(${SOURCE_DIR} sources)
set(violations "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} loops REGEX "processEvents|QEventLoop[ \t]+[A-Za-z_]")
    if(loops)
        tesk_sort_finding("${source}" allowed_left violations)
    endif()
endforeach()

set(failed FALSE)
if(violations)
    list(LENGTH violations count)
    list(JOIN violations "\n  " text)
    message("${count} source(s) let pending events run inside their own work:\n  ${text}")
    set(failed TRUE)
endif()
if(allowed_left)
    list(JOIN allowed_left "\n  " text)
    message("These allowed loops no longer happen; strike them from CheckNestedEventLoops.cmake:\n  ${text}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "nested event loop found")
endif()
message(STATUS "no engine source runs a nested event loop")
