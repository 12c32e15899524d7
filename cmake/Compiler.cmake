set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout of the project share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers -Wno-restrict $<$<BOOL:${HEARTHSIDE_WERROR}>:-Werror>)

add_library(build_flags INTERFACE)
target_include_directories(build_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(build_flags INTERFACE -fpch-preprocess)
if(HEARTHSIDE_SANITIZE)
    # GCC's "undefined" leaves out the check of a number too large for the integer that it is converted to.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(build_flags INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(build_flags INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(build_flags INTERFACE ${sanitizers})
endif()

# The library headers that nearly every file needs are compiled once.
set(HEARTHSIDE_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp>
    <glm/mat3x2.hpp> <glm/common.hpp> <glm/geometric.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE build_flags)
target_precompile_headers(common_headers PRIVATE ${HEARTHSIDE_COMMON_HEADERS})

# One library from the sources of a folder, a main.cpp aside. It is linked whole, because a component
# registers itself for the templates and nothing else refers to its file.
function(hearthside_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC build_flags ${ARGN} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# A program in bin/, which finds the baked content beside it.
function(hearthside_program name source layer)
    add_executable(${name} ${source})
    # Linked directly, a layer would bring its objects twice.
    add_library(${name}_layers INTERFACE)
    target_link_libraries(${name}_layers INTERFACE ${layer})
    target_link_libraries(${name} PRIVATE ${name}_layers)
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(${name} content)
endfunction()
