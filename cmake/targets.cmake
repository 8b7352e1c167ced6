# What every target gets: the include root and the header-only libraries.
add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)

# tessaly_precompile(<name> <header>...): a precompiled header for other targets to reuse.
function(tessaly_precompile name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE common)
    target_compile_options(${name} PRIVATE -pthread)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(STANDARD_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)
tessaly_precompile(standard_headers ${STANDARD_HEADERS})

# tessaly_sources(<variable> <folder>...): the source files below the folders.
function(tessaly_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(tessaly_configure target headers)
    target_link_libraries(${target} PUBLIC common)
    target_compile_options(${target} PRIVATE -pthread)
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# tessaly_library(<name> SOURCES <file>... [USES <library of ours>...] [PRIVATE <outside library>...])
# Whoever links <name> gets all its object files: components register themselves, so the linker
# must not drop a file that nothing refers to.
function(tessaly_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATE" ${ARGN})
    add_library(${name} OBJECT ${ARG_SOURCES} "${PROJECT_BINARY_DIR}/standard_headers.cpp")
    tessaly_configure(${name} standard_headers)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE} INTERFACE ${ARG_USES})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()
