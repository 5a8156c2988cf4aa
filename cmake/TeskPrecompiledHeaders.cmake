# tesk_precompile_qt_headers(<target> <headers...>)
#
# Precompiles the given headers for the target and writes a checksum file
# beside the precompiled header. The compiler's precompiled header differs
# byte for byte between two builds of the same headers, so ccache, which
# would hash it, could never serve one build tree's objects to another (a
# fresh clone in CI compiled everything again). With
# CCACHE_PCH_EXTERNAL_CHECKSUM set, ccache hashes this file instead: it names
# everything the precompiled header is made from (compiler, Qt, the header
# list, build type and flags), and each object's own command line and
# sources are hashed as always.
function(tesk_precompile_qt_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    set(identity
        "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}"
        "Qt ${Qt5Core_VERSION}"
        "${ARGN}"
        "${CMAKE_BUILD_TYPE} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}"
        "${definitions}")
    get_directory_property(options COMPILE_OPTIONS)
    list(APPEND identity "${options}")
    string(SHA256 checksum "${identity}")
    set(pch_base ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
    # GCC names the precompiled header .gch, clang .pch.
    foreach(suffix gch pch)
        file(CONFIGURE OUTPUT ${pch_base}.${suffix}.sum CONTENT "${checksum}\n")
    endforeach()
endfunction()
